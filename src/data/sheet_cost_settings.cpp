/*
 * Supplies the single row of contract, levelling and chemistry settings. The sheet holds a pointer
 * to the builder, and Settings() hands out row 0 of what it returns.
 */
#include "data/sheet_cost_settings.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetCostSettings::Rows BuildRows()
{
    // The two extension lists pair by position: 10 matches take the factor 1.5, so silver costs
    // 10000 * 1.5 = 15000. A wait of 0.1666667 hours is ten minutes.
    const CostSettings settings{
        .id = "Settings",
        .contractExtenderBronze = 5000,
        .contractExtenderSilver = 10000,
        .contractExtenderGold = 25000,
        .contractExtenderLuminar = 50000,
        .contractExtenderLegend = 75000,
        .contractExtendMatches = {5, 10, 25},
        .contractExtendCostMultiplier = {1.0f, 1.5f, 2.5f},
        .hoursContractRenewBronze = 0.1666667f,
        .hoursContractRenewSilver = 1,
        .hoursContractRenewGold = 4,
        .hoursContractRenewLuminar = 8,
        .hoursContractRenewLegend = 10,
        .contractRenewEntireSquadCostMultiplier = 1,
        .cricketerLevellingMultiplier = 0.05f,
        .cricketerLevellingPassiveMultiplier = 0,
        .levelToUnlockQuickMatches = 3,
        .initialContractLength = 5,
        .chemNationality = 2,
        .chemBattingOrderTop = 3,
        .chemBattingOrderMid = 2,
        .chemBattingOrderLow = 2,
        .chemCardType = 1,
    };
    return {settings};
}

} // namespace

constinit const SheetCostSettings ZBData::costSettings{BuildRows};

} // namespace luminars
