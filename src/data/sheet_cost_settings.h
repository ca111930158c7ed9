#pragma once

#include "core/zb_data.h"

#include <string>
#include <vector>

namespace luminars::ZBDataTypes {

// Contract prices and waiting times by card tier, and the weights of team chemistry.
struct CostSettings {
    std::string id;

    // The base cash price of a contract extension.
    int contractExtenderBronze = 0;
    int contractExtenderSilver = 0;
    int contractExtenderGold = 0;
    int contractExtenderLuminar = 0;
    int contractExtenderLegend = 0;

    // The extensions on offer: the matches each adds, and its factor on the base price.
    std::vector<int> contractExtendMatches;
    std::vector<float> contractExtendCostMultiplier;

    // The wait from the end of a contract to its free renewal.
    float hoursContractRenewBronze = 0;
    float hoursContractRenewSilver = 0;
    float hoursContractRenewGold = 0;
    float hoursContractRenewLuminar = 0;
    float hoursContractRenewLegend = 0;

    float contractRenewEntireSquadCostMultiplier = 0;
    float cricketerLevellingMultiplier = 0;
    float cricketerLevellingPassiveMultiplier = 0;
    int levelToUnlockQuickMatches = 0;
    int initialContractLength = 0;

    // Chemistry for each neighbour of the same nation or tier, and for batting in the right part of the order.
    int chemNationality = 0;
    int chemBattingOrderTop = 0;
    int chemBattingOrderMid = 0;
    int chemBattingOrderLow = 0;
    int chemCardType = 0;
};

class SheetCostSettings : public Sheet<CostSettings> {
public:
    using Sheet::Sheet;

    const CostSettings& Settings() const { return (*this)[0]; }
};

} // namespace luminars::ZBDataTypes
