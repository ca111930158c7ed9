/*
 * Keeps one entry per team id, as CollectShard adds to a held entry and stores a new one only when
 * FindShard finds none. The other lookups by id go through FindShard too.
 */
#include "meta/zb_team_shard_progress_data.h"

#include "core/zb_main_data.h"
#include "data/sheet_team.h"
#include "data/sheet_team_collections.h"
#include "meta/find_pointer.h"
#include "services/zb_backend.h"

#include <algorithm>

namespace luminars {

void ZBTeamShardProgressData::CollectShard(const ZBTeamShard& shard)
{
    ZBProgressData& progress = ZBMainData::file->progressData;
    if (const auto held = FindShard(shard.teamID)) {
        held->count = SaturatingAdd(held->count, shard.count);
        progress.IncrementQuestProgress("teams_teamShardIncrease", 1);
        // This quest gets the total held after the addition, while the one above counts pickups,
        // one per call however many shards came.
        progress.SetQuestProgress("teams_maxTeamShardCount", held->count);
    } else {
        shardsCollected.push_back(std::make_shared<ZBTeamShard>(shard));
        progress.IncrementQuestProgress("teams_newTeamShard", 1);
    }
}

std::shared_ptr<ZBTeamShard> ZBTeamShardProgressData::FindShard(std::string_view teamId) const
{
    return FindPointer(shardsCollected, [teamId](const ZBTeamShard& shard) { return shard.teamID == teamId; });
}

bool ZBTeamShardProgressData::HasTeam(const ZBTeam& team) const
{
    return FindShard(team.id) != nullptr;
}

std::vector<std::shared_ptr<ZBTeamShard>> ZBTeamShardProgressData::GetSortedTeams() const
{
    auto shards = shardsCollected;
    // Only the copied list shrinks, though its entries are shared with the collection. This
    // precedes the sort, whose key reads each team's row.
    std::erase_if(shards, [](const auto& shard) { return !ZBData::team.ContainsKey(shard->teamID); });
    std::ranges::stable_sort(shards, {}, [](const auto& shard) {
        const ZBTeam& team = ZBData::team.Get(shard->teamID);
        const auto* collection = ZBData::teamCollections.Find(team.collection);
        const int collectionIndex = collection ? collection->index : -1;
        // Tuples sort ascending, so negated numbers put the higher first: collection index 4 gives
        // -4 and precedes index 2 with -2. An unknown collection has index -1, which gives 1 and
        // lands behind them. The name settles equal strength.
        return std::tuple(-collectionIndex, team.collection, -team.GetOvr(shard->upgradeLevel), team.GetName());
    });
    return shards;
}

bool ZBTeamShardProgressData::CanTeamBeUpgraded() const
{
    // A team that the list does not show cannot be upgraded from it.
    return std::ranges::any_of(shardsCollected, [](const auto& shard) {
        return shard->CanUpgrade() && ZBData::team.ContainsKey(shard->teamID);
    });
}

std::shared_ptr<ZBTeam> ZBTeamShardProgressData::GetTeam(const std::string& teamId) const
{
    const auto shard = FindShard(teamId);
    // Falls through to the plain team when no shard is held, and also when the shard's id is not
    // in the team table.
    if (auto upgraded = shard ? shard->GetUpgradedTeam() : nullptr)
        return upgraded;
    const ZBTeam* plain = ZBBackend::GetTeam(teamId);
    return plain ? plain->Copy() : nullptr;
}

} // namespace luminars
