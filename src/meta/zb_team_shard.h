#pragma once

#include "engine/base/fields.h"

#include <memory>
#include <string>

namespace luminars {

struct ZBTeam;

// The shards that the player holds of one built-in team, and the upgrades bought with them.
struct ZBTeamShard {
    std::string teamID;
    int count = 0;
    int upgradeLevel = 0;

    // A new team, or null when the team table does not know the id.
    std::shared_ptr<ZBTeam> GetTeam() const;
    std::shared_ptr<ZBTeam> GetUpgradedTeam() const;
    int GetUpgradedOvr() const;

    bool IsFullyUpgraded() const;
    // Both are 0 for a fully upgraded team.
    int GetShardsToUpgrade() const;
    int GetUpgradeCost() const;
    bool HasEnoughShardsToUpgrade() const;
    // There are enough shards, and the player has the cash.
    bool CanUpgrade() const;
    // Spends the shards. The caller takes the cash.
    void UpgradeNow();

    std::string ToString() const;

    FIELDS(ZBTeamShard, teamID, count, upgradeLevel)
};

} // namespace luminars
