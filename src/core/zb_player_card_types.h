#pragma once

#include "engine/base/fields.h"

#include <string>
#include <vector>

namespace luminars {

// A card tier, built in or sent by the backend.
struct ZBPlayerCardTypes {
    std::string id;
    std::string name;
    // The tier's rank; higher is better.
    int _value = 0;
    // The band of overall ratings that its cards carry.
    int threshold = 0;
    int maxValue = 0;
    std::string assetName;
    // The art of cards rated below lowOvrThreshold, if they have their own.
    std::string assetNameLow;
    int lowOvrThreshold = 0;
    std::string colorText;
    std::string colorName;
    // The cash price of one contract match.
    int contractExtensionMultiplier = 0;
    bool useParticles = false;
    // Further tiers that its cards count as in squad criteria.
    std::vector<std::string> canCountAsOtherCardType;

    FIELDS(ZBPlayerCardTypes, id, name, _value, threshold, maxValue, assetName, assetNameLow, lowOvrThreshold,
           colorText, colorName, contractExtensionMultiplier, useParticles, canCountAsOtherCardType)
};

} // namespace luminars
