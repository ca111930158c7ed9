/*
 * Takes a fixture from match settings to a booked result. CreateMatchData adapts a template for
 * the number of overs, PrepareMatch makes a match of it, and CompleteMatch translates the outcome
 * back into team A, team B or a tie. Simulated fixtures take the same path, with autoplay in the
 * middle. Everything ends in Book, which accepts one result per fixture of the current stage and
 * then brings the order of the group and the player's position up to date.
 */
#include "meta/tournament_progress_data.h"

#include "core/zb_team.h"
#include "data/sheet_match.h"
#include "engine/base/log.h"
#include "match/download_match_data.h"
#include "match/zb_autoplay_game_control.h"
#include "match/zb_match.h"

namespace luminars {

namespace {

using Result = ZBMatchData::ZBMatchResult;

// How far a fixture's target may lie from its template's.
constexpr float targetVariation = 0.3f;

// Any number of overs without a case of its own, such as 7, gets the five-over template.
const ZBMatchData& TemplateFor(int overs)
{
    switch (overs) {
    case 2:
        return ZBData::match.Tournament_2();
    case 10:
        return ZBData::match.Tournament_10();
    case 20:
        return ZBData::match.Tournament_20();
    case 50:
        return ZBData::match.Tournament_50();
    default:
        return ZBData::match.Tournament_5();
    }
}

int VaryTarget(int target)
{
    const float variation = targetVariation * target;
    // A template target of 50 varies by 15, and so lies roughly between 35 and 65.
    return Random::Range(ToInt(target - variation), ToInt(variation + target));
}

// Empty when the team has no best player, or that player has no cricketer.
std::string BestPlayerName(const ZBTeam& team)
{
    const auto best = team.GetBestPlayer();
    const Cricketer* cricketer = best ? best->GetCricketer() : nullptr;
    return cricketer ? cricketer->PrefName() : "";
}

// A template, since batters and bowlers arrive as different types; both must offer GetCricketer
// and GetStatString. Without a cricketer the name is left as it was, but the statistic is still
// filled in.
template <class Player>
void NamePlayerOfMatch(ZBMatchResult& summary, const Player& player)
{
    if (const Cricketer* cricketer = player.GetCricketer())
        summary.playerOfMatchName = cricketer->FullName();
    summary.playerOfMatchStat = player.GetStatString();
}

} // namespace

std::shared_ptr<ZBMatchData> TournamentProgressData::CreateMatchData(const TournamentMatchData& fixture) const
{
    // Team A takes the player's place in a fixture of two other teams.
    const bool isMine = IsMyMatch(fixture);
    // True when the player's own team is team B, whichever side bats. IsMyMatch is false without a
    // player's team, so `isMine` also guards the dereference.
    const bool isTeamBBatting = isMine && fixture.teamB.IsTeam(*playerTeam);

    const auto data = DownloadMatchData::MakeCopyOfMatchData(TemplateFor(overs));
    data->id = fixture.id;
    data->seriesID = setup.id;
    data->opponentOverall = 0;
    // The two ids mirror each other: if the player leads B, the opponent is A and the own side is
    // B. Otherwise the opponent is B and the own side is A.
    data->opponentTeamID = (isTeamBBatting ? fixture.teamA : fixture.teamB).teamId;
    data->overrideMyTeamID = (isTeamBBatting ? fixture.teamB : fixture.teamA).teamId;
    data->overrideTeamCollection = isMine;
    data->useConfidence = difficulty != ZBMatchData::Difficulty::Easy;
    // The target still holds the template's value here, and the variation is applied to that.
    data->target = VaryTarget(data->target);
    data->rewardCash = setup.matchPrizeCashWin;
    data->rewardCashLose = setup.matchPrizeCashLose;
    data->rewardBattlepassXPForWin = setup.xpForWin;
    data->rewardPack = "matchrewardpack";
    return data;
}

std::shared_ptr<ZBMatch> TournamentProgressData::PrepareMatch(const TournamentMatchData& fixture) const
{
    return DownloadMatchData::GetMatchFromSheet(*CreateMatchData(fixture));
}

void TournamentProgressData::CompleteMatch(TournamentMatchData& fixture, const ZBMatch& match)
{
    // Any outcome other than a win for one of the two sides is booked as a tie.
    auto result = TournamentMatchWinner::Tie;
    if (match.matchResult == Result::BattingTeamWon || match.matchResult == Result::BowlingTeamWon) {
        const bool didTeamABat = fixture.teamA.IsTeam(*match.GetBattingTeam());
        const bool didBattingTeamWin = match.matchResult == Result::BattingTeamWon;
        // Team A wins if it batted and the batting side won, or if it bowled and the bowling side
        // won. If A batted and the bowling side won, the two flags differ and B is the winner.
        result = didTeamABat == didBattingTeamWin ? TournamentMatchWinner::TeamA : TournamentMatchWinner::TeamB;
    }
    Book(fixture, result, GetMatchResultFromMatch(match));
}

void TournamentProgressData::SimulateCompletedMatch(TournamentMatchData& fixture)
{
    if (const auto match = PrepareMatch(fixture))
        return CompleteMatch(fixture, ZBAutoplayGameControl::SimulateMatch(*match));

    // The stage must be able to end, even without a scorecard.
    Book(fixture, TournamentMatchWinner::Tie,
         {.id = fixture.id, .teamA = fixture.teamB.teamId, .teamB = fixture.teamA.teamId, .result = Result::Tie});
}

bool TournamentProgressData::SimulateAllCurrentGroups()
{
    // This fixture is left alone even if two other teams play it. Once the player is out it is
    // null, so nothing is held back and the whole stage is simulated.
    const Fixture next = GetNextMatch();
    bool didSimulate = false;
    for (const auto& group : currentGroups) {
        for (const Fixture& fixture : group->matches) {
            if (fixture == next || fixture->IsDecided() || IsMyMatch(*fixture))
                continue;
            // Booking changes the summaries, the team order and the position, but not the lists
            // being looped over.
            SimulateCompletedMatch(*fixture);
            didSimulate = true;
        }
    }
    return didSimulate;
}

ZBMatchResult TournamentProgressData::GetMatchResultFromMatch(const ZBMatch& match)
{
    // In the summary team A is the winner and team B the loser, whatever their places in the
    // fixture. A side that the match does not name keeps its default values.
    ZBMatchResult summary{.id = match.id, .result = match.matchResult};
    if (const auto winner = match.GetWinningTeam()) {
        summary.teamA = winner->id;
        summary.teamAPlayer = BestPlayerName(*winner);
    }
    if (const auto loser = match.GetLosingTeam()) {
        summary.teamB = loser->id;
        summary.teamBPlayer = BestPlayerName(*loser);
    }

    // The variant holds a batter or a bowler, and get_if gives null for the kind it does not hold.
    // With neither, the summary names no player of the match.
    const auto playerOfMatch = match.GetPlayerOfTheMatch();
    if (const auto* batter = std::get_if<const ZBBatter*>(&playerOfMatch))
        NamePlayerOfMatch(summary, **batter);
    else if (const auto* bowler = std::get_if<const ZBBowler*>(&playerOfMatch))
        NamePlayerOfMatch(summary, **bowler);
    return summary;
}

void TournamentProgressData::Book(TournamentMatchData& fixture, TournamentMatchWinner result, ZBMatchResult summary)
{
    // The group is found by the address of the fixture, so a copy, or a fixture of an earlier
    // stage, is turned away here.
    const auto group = GetMyGroup(fixture);
    if (!group || fixture.IsDecided()) {
        Log::Warning("The fixture {} of {} is not waiting for a result", fixture.id, setup.id);
        return;
    }

    // The result has to be set first, because GetWinner, the sorting and the position below all
    // read it.
    fixture.result = result;
    // After a tie the summary too names first the team that the fixture counts as its winner.
    if (fixture.GetWinner().IsTeam(summary.teamB)) {
        // In a tie of X as team A and Y as team B, GetWinner gives Y, so a summary of X and Y is
        // turned round. After a win the winner already stands first.
        std::swap(summary.teamA, summary.teamB);
        std::swap(summary.teamAPlayer, summary.teamBPlayer);
    }
    group->matchDatas.push_back(std::move(summary));
    SortGroupByPoints(*group);
    UpdateMatchIndex();
}

} // namespace luminars
