#pragma once

#include "meta/zb_team_shard.h"

#include <string_view>
#include <vector>

namespace luminars {

// The player's collection of teams.
struct ZBTeamShardProgressData {
    std::vector<std::shared_ptr<ZBTeamShard>> shardsCollected;

    void CollectShard(const ZBTeamShard& shard);
    // Null when the player has no shard of the team.
    std::shared_ptr<ZBTeamShard> FindShard(std::string_view teamId) const;
    bool HasTeam(const ZBTeam& team) const;
    // The newest collection first, and the strongest team first within one. Shards of unknown teams are left out.
    std::vector<std::shared_ptr<ZBTeamShard>> GetSortedTeams() const;
    bool CanTeamBeUpgraded() const;
    // A new team with the player's upgrades, if there are any. Null for an unknown id.
    std::shared_ptr<ZBTeam> GetTeam(const std::string& teamId) const;

    void AfterLoad() { std::erase(shardsCollected, nullptr); }
    FIELDS(ZBTeamShardProgressData, shardsCollected)
};

} // namespace luminars
