/*
 * Runs the checks and hands out the rewards that concern the player's state as a whole, passing
 * the work to the part that holds the data. GiveReward chooses that part by the reward's type.
 */
#include "core/save_file.h"

#include "core/master_cricketer_list.h"
#include "core/save_repair.h"
#include "engine/base/log.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_team_shard.h"

namespace luminars {

void SaveFile::DoChecks()
{
    // The counters are brought into range first, so the level check works on repaired values.
    RepairCounters(*this);
    userData.CheckMetaLevelXP(mySquad);
}

void SaveFile::GiveReward(const ZBReward& reward)
{
    using enum ZBReward::eRewardType;
    switch (reward.rewardType) {
    case currency:
        if (const auto type = reward.CastCurrencyType())
            userData.AddCurrency(*type, reward.value);
        else
            Log::Warning("A reward names the unknown currency \"{}\"", reward.rewardSubtype);
        break;
    case cricketer:
        // For a cricketer the reward's value is an id, where for a currency it is an amount. An id
        // missing from the roster is logged and changes nothing.
        if (const Cricketer* granted = MasterCricketerList::GetCricketer(reward.value); !granted)
            Log::Warning("A reward names cricketer {}, who is not in the roster", reward.value);
        else if (reward.rewardSubtype == ZBReward::loanSubtype)
            mySquad.AddCricketerLoan(*granted, reward.rewardSubtypeValue);
        else
            mySquad.AddCricketer(*granted);
        break;
    case team:
        progressData.teamShardProgress.CollectShard({.teamID = reward.rewardSubtype, .count = reward.value});
        break;
    case kit:
    case logo:
    case xp:
        userData.inventory.AddItem(reward);
        break;
    case battlepass:
        // An empty subtype means the current season. If no season is found, the reward changes
        // nothing and logs nothing.
        if (const auto season = reward.rewardSubtype.empty() ? progressData.GetCurrentBattlepass()
                                                             : progressData.battlepass.GetPass(reward.rewardSubtype))
            season->hasPremium = true;
        break;
    case pack:
    case cricketerModified:
    case tournament:
        break;
    }
}

bool SaveFile::DoesSquadNeedAttention() const
{
    return mySquad.IsAnyFirstTeamUpgradeable() || userData.inventory.HasNewItems();
}

} // namespace luminars
