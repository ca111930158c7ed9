#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/fields.h"

#include <map>
#include <optional>
#include <string>

namespace luminars {

// The balances and counters of the profile. The names are also the backend's currency codes.
enum class CurrencyType {
    XP,
    Level, // counted from 0
    CR,    // cash
    GD,    // gold
    MR,    // match energy
    RM,
    Trophies,
    MetaXP, // towards the next player level
    MatchXP,
    QuestXP,
    EE, // event currency
    EC, // event tokens
    None,
    RunsPoints,
};
NAMED_ENUM(CurrencyType, XP, Level, CR, GD, MR, RM, Trophies, MetaXP, MatchXP, QuestXP, EE, EC, None, RunsPoints)

// An amount of one currency.
struct ZBCurrency {
    CurrencyType currency = CurrencyType::XP;
    int amount = 0;
    std::string id;

    bool operator==(const ZBCurrency&) const = default;
    FIELDS(ZBCurrency, currency, amount, id)
};

// How the event tokens are recharging.
struct EnergyData {
    int energyLeft = 0;
    int energyMax = 0;
    DateTime timeNextFreeEnergy;

    bool IsFull() const { return energyLeft >= energyMax; }
    // Negative once the time has passed.
    TimeSpan TimeToNextEnergy() const;

    FIELDS(EnergyData, energyLeft, energyMax, timeNextFreeEnergy)
};

// The balances that came with an inventory load.
struct ZBCurrenciesData {
    std::map<CurrencyType, int> dict;
    std::optional<EnergyData> challengeEnergyData;
};

} // namespace luminars
