/*
 * Chooses teams from the team sheet and turns them into shards, in two ways. GetTeamFromGacha
 * reads the tags of one drop into tests and picks among the teams that pass. GetTeamsFromPack
 * builds a pool from fragments of team ids, rolls a rarity for each draw and adds up the shards by
 * team. The team lists hold pointers into `ZBData::team`, so they are valid only while that table
 * stays unchanged.
 */
#include "meta/zb_gacha.h"

#include "data/sheet_team.h"
#include "data/sheet_team_gacha.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "meta/zb_pack.h"

#include <algorithm>

namespace luminars {

namespace {

using TeamList = ZBGacha::TeamList;

constexpr int lowestRarity = 1;
constexpr int highestRarity = 5;

// The tags of a team entry, read once.
struct TeamQuery {
    // A team must pass all of them. An entry with no such tag leaves the list empty, and then
    // every team passes.
    std::vector<std::function<bool(const ZBTeam&)>> tests;
    // Apart from the other tests, because it can give way.
    std::optional<int> rarity;
    // Turns the rarity from an exact demand into a wish for the nearest one.
    bool namesCollection = false;
    int count = 1;

    // False for a tag that cannot be read, or whose key is unknown.
    bool AddTag(const std::string& tag)
    {
        const auto pieces = Split(tag, ':');
        if (pieces.size() < 2)
            return false;
        const std::string& key = pieces[0];
        const std::string& value = pieces[1];
        // Empty for text that is no number. The numeric keys then match no branch, and the tag is
        // refused.
        const auto number = ParseInt(value);

        if (key == "Collection") {
            namesCollection = true;
            // The tests outlive this call, so they capture the value by copy; `value` refers into
            // the local `pieces`.
            tests.push_back([value](const ZBTeam& team) { return team.collection == value; });
        } else if (key == "Nationality") {
            tests.push_back([value](const ZBTeam& team) { return team.nationality == value; });
        } else if (key == "Id") {
            tests.push_back([value](const ZBTeam& team) { return team.id == value; });
        } else if (key == "MinOvr" && number) {
            tests.push_back([least = *number](const ZBTeam& team) { return team.GetOvr() >= least; });
        } else if (key == "MaxOvr" && number) {
            tests.push_back([most = *number](const ZBTeam& team) { return team.GetOvr() <= most; });
        } else if (key == "Rarity" && number) {
            rarity = number;
        } else if (key == "Count" && number > 0) {
            // An empty optional compares as less than 0, so the condition above has already ruled
            // it out.
            count = *number;
        } else {
            return false;
        }
        return true;
    }
};

TeamList OfRarity(TeamList teams, int rarity)
{
    std::erase_if(teams, [rarity](const ZBTeam* team) { return team->rarity != rarity; });
    return teams;
}

// Of two that are equally near, the commoner.
int NearestRarity(const TeamList& teams, int rarity)
{
    const auto distance = [rarity](const ZBTeam* team) {
        // Pairs compare by distance first and by rarity second. For a wanted 3 and teams of 2 and
        // 4, (1, 2) comes before (1, 4), so 2 wins. The 64-bit subtraction cannot overflow,
        // whatever number the tag gave.
        return std::pair(std::abs(int64_t{team->rarity} - rarity), team->rarity);
    };
    // The list must not be empty, which GetTeamFromGacha checks before it calls.
    return std::ranges::min(teams, {}, distance)->rarity;
}

// The pool's teams of that rarity, else of a commoner one, else of a rarer one.
TeamList CandidatesForDraw(const TeamList& pool, int rarity, int draw)
{
    TeamList candidates = OfRarity(pool, rarity);
    // A roll of 3 on a pool that holds only rarity 5 tries 3, 2 and 1 here, then climbs from 1
    // through 2, 3 and 4 to 5 in the second loop.
    while (candidates.empty() && rarity > lowestRarity) {
        Log::Warning("{}: rarity: {} REDUCE RARITY AS NO ITEMS AVAILABLE", draw, rarity);
        candidates = OfRarity(pool, --rarity);
    }
    while (candidates.empty() && rarity < highestRarity) {
        Log::Info("{}: rarity: {} INCREASE RARITY AS NO ITEMS AVAILABLE", draw, rarity);
        candidates = OfRarity(pool, ++rarity);
    }
    return candidates;
}

} // namespace

std::optional<ZBTeamShard> ZBGacha::GetTeamFromGacha(const ZBGachaItem& item)
{
    TeamQuery query;
    // One unreadable tag voids the whole drop. Skipping just the tag would widen the choice to
    // teams that the entry meant to exclude.
    for (const std::string& tag : item.tags) {
        if (!query.AddTag(tag)) {
            Log::Warning("The tag \"{}\" of the drop \"{}\" selects no team", tag, item.name);
            return std::nullopt;
        }
    }

    TeamList teams;
    for (const ZBTeam& team : ZBData::team) {
        if (std::ranges::all_of(query.tests, [&](const auto& test) { return test(team); }))
            teams.push_back(&team);
    }
    // Rarity comes last, so that the nearest one is sought among teams that pass the other tests.
    // With "Rarity:4" and teams of 2 and 3 left, a named collection gives a team of 3, and
    // otherwise there is no shard.
    if (query.rarity && !teams.empty())
        teams = OfRarity(teams, query.namesCollection ? NearestRarity(teams, *query.rarity) : *query.rarity);
    if (teams.empty())
        return std::nullopt;
    // The count is the number of shards of this one team, not a number of draws.
    return ZBTeamShard{Random::Pick(teams)->id, query.count};
}

TeamList ZBGacha::IfThisThenThat(TeamList& pool, TeamList* picked, bool allowDups, int& value,
                                 const std::function<bool(const ZBTeam&)>& thenThat)
{
    if (value <= 0)
        return {};
    // A copy, so the returned list still contains the chosen team after it has left the pool.
    TeamList matching = pool;
    std::erase_if(matching, [&](const ZBTeam* team) { return !thenThat(*team); });
    // Nothing is counted down here, so a caller that loops until `value` is 0 must also stop on an
    // empty answer.
    if (matching.empty())
        return {};

    const ZBTeam* chosen = Random::Pick(matching);
    if (picked)
        picked->push_back(chosen);
    // Removes one occurrence. A team that the pool lists twice can still be drawn again.
    if (!allowDups)
        pool.erase(std::ranges::find(pool, chosen));
    --value;
    return matching;
}

TeamList ZBGacha::FindTeamsContains(std::string_view fragment)
{
    TeamList teams;
    for (const ZBTeam& team : ZBData::team) {
        if (ContainsText(team.id, fragment))
            teams.push_back(&team);
    }
    return teams;
}

int ZBGacha::GetRarity()
{
    const float roll = Random::Value();
    int rarity = lowestRarity;
    // The same roll is held against each row in turn, and the first row whose `reverseChance` is
    // not above it ends the climb. If rows 1 and 2 held 0.5 and 0.2, a roll of 0.3 would give
    // rarity 2. The highest row's chance is not read.
    while (rarity < highestRarity && roll < ZBData::teamGacha.ForRarity(rarity).reverseChance)
        ++rarity;
    return rarity;
}

std::vector<ZBTeamShard> ZBGacha::GetTeamsFromPack(const ZBPack& pack)
{
    if (pack.specificShards.empty()) {
        Log::Info("No team shards in pack");
        return {};
    }

    // A team that several fragments name is that much more likely.
    TeamList pool;
    for (const std::string& fragment : pack.specificShards)
        std::ranges::copy(FindTeamsContains(fragment), std::back_inserter(pool));

    std::vector<ZBTeamShard> shards;
    for (int draw = 0; draw < pack.gachaCount; ++draw) {
        const TeamList candidates = CandidatesForDraw(pool, GetRarity(), draw);
        if (candidates.empty())
            continue;
        const ZBTeam& team = *Random::Pick(candidates);
        // The drawn team's own rarity sets the number of shards, since the rolled one may have
        // given way to another.
        const auto& rarity = ZBData::teamGacha.ForRarity(team.rarity);
        if (team.rarity > lowestRarity)
            Log::Warning("{}", rarity.rarityName);

        // Keeps one entry for each team: two draws of a team at 10 shards a pull end as a single
        // entry of 20.
        if (const auto held = std::ranges::find(shards, team.id, &ZBTeamShard::teamID); held != shards.end()) {
            held->count += rarity.itemsPerGachaPull;
            Log::Info("Pulled DUPLICATE : {}", team.id);
        } else {
            shards.push_back({team.id, rarity.itemsPerGachaPull});
            Log::Info("Pulled : {}", team.id);
        }
    }
    return shards;
}

} // namespace luminars
