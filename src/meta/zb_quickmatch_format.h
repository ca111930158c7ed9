#pragma once

#include "engine/base/fields.h"
#include "match/zb_match_data.h"

#include <memory>
#include <string>
#include <vector>

namespace luminars {

struct ZBSpecialEvent;

// What one match of an event asks of the squad, and whom it is played against.
struct ZBQuickmatchTierSettingsCriteria {
    // Key, value, key, value and so on.
    std::vector<std::string> list;

    // Unknown keys are ignored. A value that should be a number and is not is logged and skipped.
    void ApplyTo(ZBMatchData& match, int squadOverall) const;

    FIELDS(ZBQuickmatchTierSettingsCriteria, list)
};

// One tier of an event: a run of matches that ends in a pack.
struct ZBQuickmatchTierSettings {
    // The row of the match table that each match is copied from.
    std::string matchid;
    int matchcount = 0;
    int balls = 0;
    int target = 0;
    int targetVariation = 0;
    int opponentTrophiesMin = 0;
    int opponentTrophiesMax = 0;
    int opponentMinUpgrades = 0;
    int opponentMaxUpgrades = 0;
    std::string rewardPack;
    // Event tokens per match.
    int energyCost = 0;
    // One for each match of the tier.
    std::vector<ZBQuickmatchTierSettingsCriteria> criteria;

    int RollTarget() const;
    int RollOpponentTrophies(int playerTrophies) const;

    FIELDS(ZBQuickmatchTierSettings, matchid, matchcount, balls, target, targetVariation, opponentTrophiesMin,
           opponentTrophiesMax, opponentMinUpgrades, opponentMaxUpgrades, rewardPack, energyCost, criteria)
};

// The ladder of an event. A tournament event has one tier for each stage, which sets its price.
struct ZBQuickmatchFormat {
    ZBMatchData::eMatchType matchType{};
    std::vector<ZBQuickmatchTierSettings> tiers;

    // The matches of this tier and of all before it.
    int MatchCountThrough(int tier) const;

    FIELDS(ZBQuickmatchFormat, matchType, tiers)
};

// A tier as its widget shows it.
struct ZBQuickmatchTier {
    std::shared_ptr<const ZBSpecialEvent> evt;
    int matchCount = 0;
    std::string rewardPack;
    int energyCost = 0;
};

// The quick-match session that the hubs last worked out.
struct ZBQuickmatch {
    static inline int64_t sessionNumber = 0;
};

} // namespace luminars
