/*
 * Decides how a match ended and puts it into words. GetCurrentMatchResult works the result out
 * from the innings without storing it, IsMatchOver and ForfeitMatch store it in matchResult, and
 * the winner, loser and result texts are read from that field. A stored ending is not worked out
 * again here. Which results can occur depends on the match type: a chase is won by the batting or
 * the bowling team, a head-to-head by team 1 or team 2, and a slog fest is only completed or
 * forfeited.
 */
#include "match/zb_match.h"

#include "core/zb_team.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace luminars {

namespace {

std::string SlogfestSummary(const Inning& inning)
{
    const ZBBattingTeam& side = inning.battingTeam;
    return fmt::format("You scored {} in {}, with {} and {}", side.GetScoreWicketsText(),
                       Counted(Count(inning.ballsPlayed), "balls"), Counted(side.GetSixes(), "sixes"),
                       Counted(side.GetFours(), "fours"));
}

} // namespace

ZBMatch::Result ZBMatch::GetCurrentMatchResult() const
{
    const Inning& inning = GetInning();
    // Tested before the innings is known to be closed, because a chase can succeed with balls and
    // wickets left. Below zero counts too, for a last hit worth more than was needed.
    if (matchType == Type::aITargetChase && inning.runsLeft <= 0) {
        Log::Info("win -- chase complete");
        return Result::BattingTeamWon;
    }
    if (!inning.IsClosed())
        return Result::Unresolved;

    // The innings is closed with runs still needed, so the chase has failed. One run short means
    // level scores and is a loss as well: a chase has no tie.
    if (matchType == Type::aITargetChase) {
        Log::Info("lose -- chase failed");
        return Result::BowlingTeamWon;
    }
    if (matchType == Type::slogFest) {
        Log::Info("balls over or all out");
        return Result::SlogfestComplete;
    }
    if (IsHeadToHead()) {
        // Being all out loses, even when ahead.
        const int lead = inning.battingTeam.GetScore() - innings[1].battingTeam.GetScore();
        // With 45 against 40 the lead is 5 and team 1 wins, unless its side is all out, which
        // gives the match to team 2. For the same reason 40 against 40 is a tie only with wickets
        // left.
        if (lead < 0 || inning.battingTeam.AllOut())
            return Result::Team2Won;
        return lead > 0 ? Result::Team1Won : Result::Tie;
    }
    return Result::Unresolved;
}

// The result is worked out until it is settled and then kept. Each call after that invokes one of
// the two callbacks again, so a caller that wants them once must stop asking.
bool ZBMatch::IsMatchOver(const std::function<void()>& won, const std::function<void()>& lost)
{
    if (!IsMatchOver())
        matchResult = GetCurrentMatchResult();
    if (!IsMatchOver())
        return false;
    // A tie goes to the lost callback, since DidPlayerWinMatch is true only for a win.
    Invoke(DidPlayerWinMatch() ? won : lost);
    return true;
}

void ZBMatch::ForfeitMatch(bool isOpponentForfeitingInstead)
{
    // The deciding ball may have been saved without its result. In a head-to-head the opponent still has to answer it.
    if (!IsMatchOver() && !IsHeadToHead())
        matchResult = GetCurrentMatchResult();
    if (IsMatchOver())
        return;

    // A slog fest has no opponent to give up, so the flag is ignored. In a head-to-head, a player
    // who is team 1 and gives up yields Team1Forfeit, and with the flag set Team2Forfeit. A chase
    // has no forfeit result of its own: a batting player who gives up hands the win to the bowling
    // team.
    if (matchType == Type::slogFest)
        matchResult = Result::SlogfestForfeit;
    else if (IsHeadToHead())
        matchResult = IsPlayerTeam1() != isOpponentForfeitingInstead ? Result::Team1Forfeit : Result::Team2Forfeit;
    else if (matchType == Type::aITargetChase)
        matchResult = IsUserBatting() == isOpponentForfeitingInstead ? Result::BattingTeamWon : Result::BowlingTeamWon;
}

// Whoever bats in the first innings is team 1, which settles whose the Team1 and Team2 results
// are. There must be an innings to look at.
bool ZBMatch::IsPlayerTeam1() const
{
    return IsPlayerBattingIn(innings[0]);
}

// False while the result is unresolved and after a tie. Completing a slog fest counts as a win
// whatever the score.
bool ZBMatch::DidPlayerWinMatch() const
{
    if (matchType == Type::slogFest)
        return matchResult == Result::SlogfestComplete;
    if (matchType == Type::aITargetChase)
        return matchResult == (IsUserBatting() ? Result::BattingTeamWon : Result::BowlingTeamWon);
    if (!IsHeadToHead())
        return false;
    if (IsPlayerTeam1())
        return matchResult == Result::Team1Won || matchResult == Result::Team2Forfeit;
    return matchResult == Result::Team2Won || matchResult == Result::Team1Forfeit;
}

// Only a head-to-head can tell a forfeit from a defeat. A chase that was given up is stored as an
// ordinary loss and gives false here.
bool ZBMatch::DidPlayerForfeit() const
{
    return IsHeadToHead() && matchResult == (IsPlayerTeam1() ? Result::Team1Forfeit : Result::Team2Forfeit);
}

std::shared_ptr<ZBTeam> ZBMatch::GetWinningTeam() const
{
    switch (matchResult) {
    case Result::BattingTeamWon:
        return GetBattingTeam();
    case Result::BowlingTeamWon:
        return GetBowlingTeam();
    case Result::Team2Won:
    case Result::Team1Forfeit:
        return participants[1].team;
    case Result::SlogfestComplete:
    case Result::SlogfestForfeit:
        return GetMyTeam();
    // Covers a tie and an unresolved match besides the wins of team 1, so a team coming back does
    // not prove that anyone won. Check matchResult first.
    default:
        return participants[0].team;
    }
}

// Whichever participant is not the winning team, compared by pointer and not by id.
std::shared_ptr<ZBTeam> ZBMatch::GetLosingTeam() const
{
    return participants[participants[0].team == GetWinningTeam() ? 1 : 0].team;
}

// Picked from the winning side of a chase: its best batter if it batted, its best bowler if it
// bowled. All other results give an empty answer.
ZBMatch::PlayerOfTheMatch ZBMatch::GetPlayerOfTheMatch() const
{
    if (matchResult == Result::BattingTeamWon)
        return BattingTeam().GetBestBatter();
    if (matchResult == Result::BowlingTeamWon)
        return BowlingTeam().GetBestBowler();
    return {};
}

std::string ZBMatch::GetMatchResultText() const
{
    // The heading is the same for a completed and a forfeited slog fest, so it is chosen before
    // winning or losing is looked at.
    if (matchType == Type::slogFest)
        return "INNINGS OVER";
    if (DidPlayerWinMatch())
        return "VICTORY";
    return DidPlayerForfeit() ? "DISCONNECTED" : "DEFEAT";
}

std::string ZBMatch::GetCurrentMatchResultText() const
{
    const std::string winner = GetWinningTeam()->GetName();
    switch (matchResult) {
    case Result::BattingTeamWon:
        return fmt::format("{} won by {}", winner, Counted(BattingTeam().GetWicketsLeft(), "wickets"));
    case Result::BowlingTeamWon: {
        // The side that set the target made one run fewer than it.
        const int margin = RunsToWin() - 1;
        // With 11 runs still needed the margin is 10. With 1 needed the scores are level, the
        // margin is 0 and only the winner is named.
        return margin > 0 ? fmt::format("{} won by {}", winner, Counted(margin, "runs")) : winner + " won";
    }
    case Result::Tie:
        return "Game tied";
    case Result::Team1Won:
    case Result::Team2Won: {
        // The lead is seen from the first innings, so its sign turns when team 2 wins: 40 against
        // 45 is a lead of -5 and a margin of 5.
        const int lead = innings.front().battingTeam.GetScore() - innings.back().battingTeam.GetScore();
        const int margin = matchResult == Result::Team1Won ? lead : -lead;
        // There is no margin when the loser was all out while level or ahead.
        return margin > 0 ? fmt::format("{} won by {}", winner, Counted(margin, "runs")) : winner + " won";
    }
    case Result::Team1Forfeit:
    case Result::Team2Forfeit:
        return DidPlayerForfeit() ? "You disconnected" : GetLosingTeam()->GetName() + " disconnected";
    case Result::SlogfestComplete:
        return SlogfestSummary(innings[0]);
    default:
        return "No result";
    }
}

std::string ZBMatch::GetCurrentSituationText() const
{
    if (matchType == Type::aITargetChase)
        return fmt::format("{} FROM {}", Counted(RunsToWin(), "RUNS"), Counted(BallsLeft(), "BALLS"));
    if (matchType == Type::slogFest)
        return SlogfestSummary(innings[0]);
    if (!IsHeadToHead())
        return {};

    // Seen from the player's side, whether that is team 1 or team 2. Both participants must have
    // an innings, as the result is dereferenced unchecked.
    const auto scoreOf = [&](const ZBMatchParticipant* side) { return GetInning(*side)->battingTeam.GetScore(); };
    const int lead = scoreOf(GetPlayerParticipant()) - scoreOf(GetOpponentParticipant());
    if (lead == 0)
        return "Scores tied";
    return (lead > 0 ? "Leading by " : "Behind by ") + Counted(std::abs(lead), "runs");
}

} // namespace luminars
