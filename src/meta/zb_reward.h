#pragma once

#include "core/currency_type.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/fields.h"

#include <memory>
#include <optional>
#include <string>

namespace luminars {

class CricketerModified;
struct ZBPack;
struct ZBRewardData;
struct ZBTournamentData;

// Anything that the game hands to the player.
struct ZBReward {
    enum class eRewardType {
        currency,
        pack,
        cricketer,
        team,
        kit,
        logo,
        xp,
        cricketerModified,
        battlepass,
        tournament
    };
    NESTED_ENUM(eRewardType, currency, pack, cricketer, team, kit, logo, xp, cricketerModified, battlepass, tournament)

    // The subtype of a cricketer who comes on loan.
    static constexpr const char* loanSubtype = "loan";

    ZBReward() = default;
    ZBReward(eRewardType type, int value, std::string subtype);
    ZBReward(const ZBPack& pack, std::string displayName, std::string instanceId, std::string reason);
    ZBReward(const ZBTournamentData& tournament, std::string displayName, std::string instanceId, std::string reason);
    ZBReward(const ZBCurrency& currency, std::string displayName, std::string instanceId, std::string reason);

    // Nothing when the subtype names no currency.
    std::optional<CurrencyType> CastCurrencyType() const;
    // The object that the reward stands for. Include zb_reward_data.h to use it.
    ZBRewardData GetData() const;
    // The name shown to the player.
    std::string GetName() const;
    // For logs and analytics.
    std::string ToString() const;

    bool operator==(const ZBReward&) const = default;

    eRewardType rewardType = eRewardType::currency;
    // An amount, or the roster id of a cricketer.
    int value = 0;
    // A currency code, or the id of a pack, team, kit, logo, season or tournament.
    std::string rewardSubtype = "CR";
    // The length of a loan, in matches.
    int rewardSubtypeValue = 0;
    std::shared_ptr<CricketerModified> valueObject;
    std::string id;
    DateTime timeAcquired;
    // Replaces the generated name.
    std::string displayName;
    std::string reason;
    // The backend's inventory item that the reward came from.
    std::string instanceId;

    FIELDS(ZBReward, rewardType, value, rewardSubtype, rewardSubtypeValue, valueObject, id, timeAcquired, displayName,
           reason, instanceId)
};

} // namespace luminars
