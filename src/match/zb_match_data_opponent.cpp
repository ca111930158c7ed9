/*
 * Finds or makes the side that a match is played against. GetOpponentTeam does this once and keeps
 * the result in `createdOpponentTeam`, while MakeOpponentTeam chooses the route from
 * `opponentTeamID`: a named team, a generated one, an uncollected one or a random team from the
 * table. Table teams are copied before they are changed, so a rating set for one match does not
 * reach the table. Ratings depend on the difficulty and on the player's league at the moment the
 * side is made.
 */
#include "match/zb_match_data.h"

#include "core/master_cricketer_list.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "data/sheet_cities.h"
#include "data/sheet_names.h"
#include "data/sheet_team.h"
#include "data/sheet_trophies.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "match/zb_batting_team.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

// A made-up side.
constexpr int sideBatters = 5;
constexpr int sideBowlers = 5;
// Brings the side to 5 + 5 + 1 = 11 players.
constexpr int sideKeepers = 1;
constexpr float cityNameChance = 0.7f;

// With fewer uncollected teams than this, collected ones are drawn too.
constexpr int minUncollectedTeams = 3;

std::shared_ptr<ZBTeam> RandomTableTeam()
{
    // Copied so that the caller can change the rating or level without touching the table.
    return ZBData::team.Random().Copy();
}

template <class Row>
std::string PickID(const std::vector<const Row*>& rows, std::string_view what)
{
    // With nothing to choose from, the error is logged and the id stays empty, and the caller
    // carries on.
    if (!rows.empty())
        return Random::Pick(rows)->id;
    Log::Error("There is no {} for a generated opponent", what);
    return {};
}

// `kind` points to the flag a word must have, so the same search serves both halves of a team
// name.
std::string RandomNameWord(bool ZBName::*kind)
{
    std::vector<const ZBName*> words;
    for (const ZBName& word : ZBData::names) {
        if (word.*kind)
            words.push_back(&word);
    }
    return PickID(words, "name word");
}

template <class Row>
std::string RandomLeagueCosmetic(std::vector<const Row*> rows, std::string_view what)
{
    // `rows` is taken by value because this erases from it; the caller's list stays whole.
    std::erase_if(rows, [](const Row* row) { return !ContainsText(row->id, "TrophyLeague"); });
    return PickID(rows, what);
}

std::shared_ptr<ZBTeam> MakeOpponentTeam(const ZBMatchData& match)
{
    if (match.opponentTeamID.empty())
        return RandomTableTeam();

    // A real team is looked up before the special values are compared, so a team with one of those
    // as its id would win.
    if (const ZBTeam* named = ZBBackend::GetTeam(match.opponentTeamID)) {
        const auto team = named->Copy();
        // A rating of 0 leaves the named team with its own rating and level.
        if (const int overall = match.GetOpponentOverallByDifficulty(); overall != 0) {
            team->SetOverallOverride(overall);
            team->level = 0;
            Log::Info("Get opponentTeam: {} : override overall: {}", match.opponentTeamID, overall);
        }
        return team;
    }
    if (match.opponentTeamID == ZBMatchData::randomOpponent) {
        Log::Info("Get Random {}", match.opponentOverall);
        return match.GetRandomlyGeneratedTeam();
    }
    if (match.opponentTeamID == ZBMatchData::uncollectedOpponent) {
        const auto team = match.GetOpponentTeamNotMe();
        team->SetOverallOverride(match.opponentOverall);
        return team;
    }
    return RandomTableTeam();
}

} // namespace

int ZBMatchData::GetOpponentOverallByDifficulty() const
{
    const auto& league = ZBData::trophies.Clamped(ZBMainData::file->progressData.trophiesProgress.Level());
    switch (difficulty) {
    case Difficulty::Easy:
        return opponentOverall + league.overallIncreaseEasy;
    case Difficulty::Medium:
        return opponentOverall + league.overallIncreaseMedium;
    // Harder has no increase of its own and shares Hard's: a base of 70 with an increase of 5
    // gives 75 for both.
    case Difficulty::Hard:
    case Difficulty::Harder:
        return opponentOverall + league.overallIncreaseHard;
    }
    return opponentOverall;
}

std::shared_ptr<ZBTeam> ZBMatchData::GetOpponentTeam() const
{
    // Changes to the difficulty or `opponentTeamID` after the first call do not alter the side
    // already made.
    if (!createdOpponentTeam)
        createdOpponentTeam = MakeOpponentTeam(*this);
    return createdOpponentTeam;
}

std::shared_ptr<ZBTeam> ZBMatchData::GetRandomlyGeneratedTeam() const
{
    const int overall = GetOpponentOverallByDifficulty();
    if (overall == 0) {
        Log::Error("ERROR COULDN'T FIND ZBData.Team with ID {} in Match {}", opponentTeamID, id);
        return RandomTableTeam();
    }

    const std::string title = RandomNameWord(&ZBName::isTeamTitle);
    const std::string secondWord = RandomNameWord(&ZBName::isSubtitle);
    // A city is used for about 70% of sides, and also when no title word was found, so that the
    // name does not start empty. A draw of 0.9 uses the title if there is one.
    const bool usesCity = Random::Value() < cityNameChance || title.empty();
    const std::string& city = ZBData::cities.Random().id;

    std::vector<int> players;
    CricketerList cards;
    for (const Cricketer* cricketer : MasterCricketerList::GetCricketersForTeamByOverall(
             overall, sideBatters + sideBowlers + sideKeepers, sideBatters, sideBowlers, sideKeepers)) {
        // The ids and the cards are filled in step, so the same index means the same cricketer in
        // both.
        players.push_back(cricketer->intID);
        cards.push_back(std::make_shared<CricketerModified>(*cricketer));
        // The upper bound is excluded: levels 2 to 5 give 2, 3 or 4.
        cards.back()->HardSetStaminaLevel(Random::Range(opponentMinUpgrades, opponentMaxUpgrades));
    }
    // The roster may return fewer cricketers than asked for, and an innings cannot be played
    // without enough batters.
    if (Count(cards) < ZBBattingTeam::minBatters) {
        Log::Warning("The roster has no side rated {} for match {}; a built-in team plays instead", overall, id);
        return RandomTableTeam();
    }

    const auto team = ZBTeam::Create(usesCity ? city : title, secondWord, std::move(players), std::move(cards));
    team->kitID = RandomLeagueCosmetic(ZBBackend::GetKits(), "kit");
    team->logoTexture = RandomLeagueCosmetic(ZBBackend::GetLogos(), "logo");
    return team;
}

std::shared_ptr<ZBTeam> ZBMatchData::GetOpponentTeamNotMe() const
{
    const auto collections = Split(requiredTeams, ',');
    std::vector<const ZBTeam*> all;
    std::vector<const ZBTeam*> uncollected;
    for (const ZBTeam& team : ZBData::team) {
        if (!Contains(collections, team.collection))
            continue;
        all.push_back(&team);
        // A team counts as collected once the player's shard progress has an entry for it.
        if (!ZBMainData::file->progressData.teamShardProgress.FindShard(team.id))
            uncollected.push_back(&team);
    }

    // With 2 uncollected teams out of 8, the draw is from all 8; with 3 uncollected, it is from
    // those 3 alone.
    const auto& candidates = Count(uncollected) >= minUncollectedTeams ? uncollected : all;
    if (candidates.empty())
        Log::Error("Match {} finds no team in the collections \"{}\"", id, requiredTeams);
    // The table team used when the collections match nothing may come from any collection.
    const auto team = candidates.empty() ? RandomTableTeam() : Random::Pick(candidates)->Copy();
    team->overallRating = GetOpponentOverallByDifficulty();
    return team;
}

} // namespace luminars
