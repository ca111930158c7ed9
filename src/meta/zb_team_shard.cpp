/*
 * Answers what a shard's team is and what its next upgrade takes, from the team table and the
 * gacha row that follows the current level. The checks build on one another: without a next row
 * the team is fully upgraded, and then it never counts as having enough shards or being
 * upgradable.
 */
#include "meta/zb_team_shard.h"

#include "core/zb_main_data.h"
#include "data/sheet_team.h"
#include "data/sheet_team_gacha.h"

#include <fmt/format.h>

namespace luminars {

std::shared_ptr<ZBTeam> ZBTeamShard::GetTeam() const
{
    const ZBTeam* row = ZBData::team.Find(teamID);
    return row ? row->Copy() : nullptr;
}

std::shared_ptr<ZBTeam> ZBTeamShard::GetUpgradedTeam() const
{
    auto team = GetTeam();
    // The level goes on the copy, so the table's row keeps its own.
    if (team)
        team->level = upgradeLevel;
    return team;
}

int ZBTeamShard::GetUpgradedOvr() const
{
    const auto team = GetUpgradedTeam();
    return team ? team->GetOvr() : 0;
}

bool ZBTeamShard::IsFullyUpgraded() const
{
    return !ZBData::teamGacha.NextUpgrade(upgradeLevel);
}

int ZBTeamShard::GetShardsToUpgrade() const
{
    const auto* upgrade = ZBData::teamGacha.NextUpgrade(upgradeLevel);
    return upgrade ? upgrade->shardsRequired : 0;
}

int ZBTeamShard::GetUpgradeCost() const
{
    const auto* upgrade = ZBData::teamGacha.NextUpgrade(upgradeLevel);
    return upgrade ? upgrade->upgradeCost : 0;
}

bool ZBTeamShard::HasEnoughShardsToUpgrade() const
{
    // A fully upgraded team requires 0 shards, which a count of 0 would meet, hence the first
    // test.
    return !IsFullyUpgraded() && count >= GetShardsToUpgrade();
}

bool ZBTeamShard::CanUpgrade() const
{
    return HasEnoughShardsToUpgrade() && ZBMainData::file->userData.Has(CurrencyType::CR, GetUpgradeCost());
}

void ZBTeamShard::UpgradeNow()
{
    if (!HasEnoughShardsToUpgrade())
        return;
    // Paid before the level rises, because the price is looked up by the current level.
    count -= GetShardsToUpgrade();
    ++upgradeLevel;
}

std::string ZBTeamShard::ToString() const
{
    return fmt::format("{}|{}|{}", teamID, count, upgradeLevel);
}

} // namespace luminars
