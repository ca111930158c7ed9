/*
 * Sets up the innings of a match from its first two participants, then records each ball on the
 * batting side, the bowling side and the innings itself. Sides are found by matching participant
 * ids held in an innings, not by stored pointers, and `currentInning` decides which innings the
 * queries about batting, bowling and balls left refer to. IsPlayable checks that this wiring
 * holds, and it has to hold first, because many methods here index `innings` or use a team without
 * checking. The head-to-head opponent's innings is the exception to the current-innings rule:
 * PlayOpponentBall works on the second one directly.
 */
#include "match/zb_match.h"

#include "core/zb_team.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/serialize.h"
#include "engine/base/text.h"
#include "match/saved_count.h"
#include "services/mp_center.h"

#include <algorithm>
#include <utility>

namespace luminars {

namespace {

using HowOut = ZBBatter::HowOut;

// The made-up innings before a chase has no real target, and loses up to this many wickets to one token bowler.
constexpr int madeUpTarget = 9999;
constexpr int madeUpMaxWickets = 9;
constexpr int madeUpBowlerID = 1;

int IdOf(const Cricketer* cricketer)
{
    // Lets a wicket be recorded without naming anyone: a null cricketer becomes the `nobody` id.
    return cricketer ? cricketer->intID : ZBBatter::nobody;
}

std::shared_ptr<ZBTeam> TeamOf(const ZBMatchParticipant* participant)
{
    return participant ? participant->team : nullptr;
}

} // namespace

// Leaves `balls` at 0 and `innings` empty. Set `balls` before calling SetupInningValues, because
// SetupSides hands it to the batting side. Wickets cost runs only in a head-to-head.
ZBMatch::ZBMatch(std::string id, std::vector<ZBMatchParticipant> participants, Type matchType)
    : id(std::move(id)), participants(std::move(participants)), matchType(matchType),
      runsPerWicket(matchType == Type::pvpHighestScore ? headToHeadRunsPerWicket : 0), playerID(MPCenter::PlayerID)
{
}

void ZBMatch::SetupInningValues(int runsToWin, int ballsLeft)
{
    // Starts from nothing, so a repeated call replaces the innings. With fewer than two
    // participants, or a type of match not handled below, none are added and IsPlayable then
    // refuses the match.
    innings.clear();
    currentInning = 0;
    if (Count(participants) < 2)
        return;

    const ZBMatchParticipant& first = participants[0];
    const ZBMatchParticipant& second = participants[1];
    if (matchType == Type::aITargetChase) {
        // The made-up innings must be added first, so that the real chase lands at index 1, where
        // `currentInning` and IsPlayable expect it.
        AddRandomisedInningBefore(runsToWin, ballsLeft);
        AddInning(first, second, runsToWin, ballsLeft);
        currentInning = 1;
    } else if (matchType == Type::pvpHighestScore) {
        // Both innings get the same number of balls and no target. The sides swap roles in the
        // second.
        AddInning(first, second, 0, ballsLeft);
        AddInning(second, first, 0, ballsLeft);
    } else if (matchType == Type::slogFest) {
        AddInning(first, second, 0, ballsLeft);
    }
}

Inning& ZBMatch::AddInning(const ZBMatchParticipant& batting, const ZBMatchParticipant& bowling, int runsToWin,
                           int ballsLeft)
{
    // The reference points into the vector, so adding another innings may invalidate it. Finish
    // with it before the next call.
    Inning& inning = innings.emplace_back();
    inning.battingParticipantIDs = {batting.id};
    inning.bowlingParticipantIDs = {bowling.id};
    inning.SetTarget(runsToWin, ballsLeft);
    SetupSides(inning, *batting.team, *bowling.team);
    return inning;
}

void ZBMatch::AddRandomisedInningBefore(int runsToWin, int ballsLeft)
{
    auto& batters = AddInning(participants[1], participants[0], madeUpTarget, ballsLeft).battingTeam.batters;
    if (batters.empty())
        return;
    // Gives the first batter one run less than the chase needs: a target of 50 makes 49. A target
    // of 0 or less still gives 0, not a negative score.
    batters[0].SetScore(std::max(runsToWin, 1) - 1);
    // Leaves at least one batter not out. A side of 11 can lose up to 9, a side of 4 at most 3,
    // and a lone batter none.
    const int wickets = std::min(Random::Range(1, madeUpMaxWickets + 1), Count(batters) - 1);
    for (int index = 0; index < wickets; ++index)
        batters[index].Out(HowOut::Bowled, madeUpBowlerID, ZBBatter::nobody);
}

// Replaces both sides with newly built ones, so whatever the old ones had recorded is lost. The
// target and the participant ids stay as they are.
void ZBMatch::SetupSides(Inning& inning, const ZBTeam& batting, const ZBTeam& bowling) const
{
    inning.battingTeam = ZBBattingTeam(batting.cricketerModifieds, balls, runsPerWicket);
    inning.bowlingTeam = ZBBowlingTeam(bowling.cricketerModifieds);
}

bool ZBMatch::SetupInningTeams()
{
    // Works on a copy, so that a side that proves too small leaves the real innings as it was. The
    // copy also carries over the target, the balls left and the ids.
    Inning rebuilt = GetInning();
    SetupSides(rebuilt, *GetBattingTeam(), *GetBowlingTeam());
    if (!rebuilt.IsPlayable()) {
        Log::Error("Match {} needs two batters and a bowler", id);
        return false;
    }
    GetInning() = std::move(rebuilt);
    return true;
}

bool ZBMatch::IsPlayable() const
{
    const bool isChase = matchType == Type::aITargetChase;
    const bool hasItsInnings =
        (isChase && Count(innings) == 2) || IsHeadToHead() || (matchType == Type::slogFest && Count(innings) == 1);
    // A chase is always played in its second innings, and the other types in their first.
    if (!hasItsInnings || currentInning != (isChase ? 1 : 0))
        return false;
    if (Count(participants) != 2 || !participants[0].team || !participants[1].team)
        return false;
    // The player may bowl in a chase, but must bat first in a head-to-head or a slog fest.
    if (!GetPlayerParticipant() || !GetOpponentParticipant() || (!isChase && !IsUserBatting()))
        return false;

    // The first participant bats in the current innings, and the second in the other.
    for (int index = 0; index < Count(innings); ++index) {
        const Inning& inning = innings[index];
        // In a chase, index 1 is current and has participant 0 batting, so index 0 must have
        // participant 1 batting. In a head-to-head it is the other way round: index 0 has
        // participant 0.
        const int batting = index == currentInning ? 0 : 1;
        if (!inning.IsPlayable() || inning.battingParticipantIDs != std::vector{participants[batting].id} ||
            inning.bowlingParticipantIDs != std::vector{participants[1 - batting].id})
            return false;
    }
    return true;
}

const std::string& ZBMatch::PlayerID() const
{
    // A match with no id of its own follows whoever is signed in now.
    return playerID.empty() ? MPCenter::PlayerID : playerID;
}

bool ZBMatch::IsPlayerBattingIn(const Inning& inning) const
{
    return Contains(inning.battingParticipantIDs, PlayerID());
}

bool ZBMatch::IsUserBatting() const
{
    return IsPlayerBattingIn(GetInning());
}

bool ZBMatch::IsHeadToHead() const
{
    return matchType == Type::pvpHighestScore && Count(innings) == 2;
}

const ZBMatchParticipant* ZBMatch::FindParticipant(const std::vector<std::string>& ids) const
{
    // Returns the first match in the order of `participants`, whatever the order of `ids`.
    const auto found = std::ranges::find_first_of(participants, ids, {}, &ZBMatchParticipant::id);
    return found == participants.end() ? nullptr : &*found;
}

std::shared_ptr<ZBTeam> ZBMatch::GetBattingTeam() const
{
    return TeamOf(FindParticipant(GetInning().battingParticipantIDs));
}

std::shared_ptr<ZBTeam> ZBMatch::GetBowlingTeam() const
{
    return TeamOf(FindParticipant(GetInning().bowlingParticipantIDs));
}

std::shared_ptr<ZBTeam> ZBMatch::GetMyTeam(bool getOpponentInstead) const
{
    // The two flags cancel out: a batting user who asks for the opponent gets the bowling side,
    // and a bowling user who asks for the opponent gets the batting side.
    return IsUserBatting() != getOpponentInstead ? GetBattingTeam() : GetBowlingTeam();
}

int ZBMatch::GetOpponentOvr() const
{
    return opponentOverall != 0 ? opponentOverall : GetOpponentTeam()->GetOvr();
}

const ZBMatchParticipant* ZBMatch::GetPlayerParticipant() const
{
    const auto found = std::ranges::find(participants, PlayerID(), &ZBMatchParticipant::id);
    return found == participants.end() ? nullptr : &*found;
}

ZBMatchParticipant* ZBMatch::GetPlayerParticipant()
{
    // Without as_const the call would choose this same overload and recurse without end. The cast
    // is allowed because this object is not const here.
    return const_cast<ZBMatchParticipant*>(std::as_const(*this).GetPlayerParticipant());
}

const ZBMatchParticipant* ZBMatch::GetOpponentParticipant() const
{
    const auto found = std::ranges::find_if(participants, [&](const auto& other) { return other.id != PlayerID(); });
    return found == participants.end() ? nullptr : &*found;
}

ZBMatchParticipant* ZBMatch::GetOpponentParticipant()
{
    return const_cast<ZBMatchParticipant*>(std::as_const(*this).GetOpponentParticipant());
}

std::string ZBMatch::GetParticipantIDFromCricketer(int cricketerId) const
{
    for (const ZBMatchParticipant& participant : participants) {
        if (Contains(participant.team->players, cricketerId))
            return participant.id;
    }
    return {};
}

const Inning* ZBMatch::GetInning(const ZBMatchParticipant& participant) const
{
    for (const Inning& inning : innings) {
        if (Contains(inning.battingParticipantIDs, participant.id))
            return &inning;
    }
    return nullptr;
}

Inning* ZBMatch::GetInning(const ZBMatchParticipant& participant)
{
    return const_cast<Inning*>(std::as_const(*this).GetInning(participant));
}

bool ZBMatch::PlayBall(Inning& inning, int runsScored, BallResult result)
{
    // Taken before the runs are recorded, since those can move the strike, while the achievements
    // belong to the batter who faced the ball.
    const ZBBatter& striker = inning.battingTeam.GetStrikeBatter();
    const bool didCross = inning.battingTeam.PlayBall(runsScored);
    if (IsPlayerBattingIn(inning))
        striker.ReportAchievements(runsScored);

    const bool didOverEnd = inning.bowlingTeam.PlayBall(runsScored);
    if (didOverEnd)
        inning.battingTeam.RotateStrike();
    inning.PlayedBall(runsScored, result);
    // Two changes of strike cancel out: a single off the last ball of an over crosses the batters,
    // then the end of the over swaps them back, so the result is false.
    return didCross != didOverEnd;
}

void ZBMatch::Bowled(Inning& inning, const Cricketer* bowler)
{
    // Index 0 is the batter who faced the ball.
    inning.battingTeam.BatterOut(0, HowOut::Bowled, IdOf(bowler), ZBBatter::nobody);
    inning.bowlingTeam.WicketTaken();
}

void ZBMatch::CaughtOut(Inning& inning, const Cricketer* whoCaught, const Cricketer* bowler)
{
    inning.battingTeam.BatterOut(0, HowOut::Caught, IdOf(bowler), IdOf(whoCaught));
    inning.bowlingTeam.WicketTaken();
}

void ZBMatch::RunOut(Inning& inning, int which)
{
    // Names no bowler and does not call WicketTaken, so the wicket is not credited to the bowling
    // side's figures.
    inning.battingTeam.BatterOut(which, HowOut::RunOut, ZBBatter::nobody, ZBBatter::nobody);
}

void ZBMatch::PlayOpponentBall(int runsScored, BallResult result)
{
    if (!IsHeadToHead())
        return;
    Inning& inning = innings[1];
    // A side that is all out scores no more, but must keep level on balls for the player to go on.
    if (inning.battingTeam.AllOut())
        return inning.PlayedBall(0, BallResult::Runs);

    // Follows the same order as the player's own balls: placement, runs, wicket, next batter,
    // change of bowler.
    inning.battingTeam.StartBallPlacement();
    PlayBall(inning, runsScored, result);
    if (result == BallResult::Wicket) {
        // The opponent's wickets are all booked as bowled, whatever the ball looked like.
        Bowled(inning, inning.bowlingTeam.GetCurrentBowler().GetCricketer());
        inning.battingTeam.NextBatter();
    }
    // Must follow the wicket, which is credited to the bowler still current.
    if (inning.bowlingTeam.IsEndOfOver())
        inning.bowlingTeam.ChangeBowler();
}

int ZBMatch::CompareTo(const ZBMatch& other) const
{
    if (IsMatchOver() != other.IsMatchOver())
        return IsMatchOver() ? 1 : -1;
    if (hasStartedPlaying != other.hasStartedPlaying)
        return hasStartedPlaying ? -1 : 1;
    // Negative puts this match first: 6 balls left against 30 gives -24.
    return BallsLeft() - other.BallsLeft();
}

bool ZBMatch::operator<(const ZBMatch& other) const
{
    return other.BallsLeft() < BallsLeft() || (other.hasStartedPlaying && !hasStartedPlaying) ||
           other.RunsToWin() < RunsToWin();
}

std::string ZBMatch::GetSerializedData() const
{
    return ToJson(*this);
}

std::string ZBMatch::ToString() const
{
    std::string text = matchTitle.empty() ? "" : matchTitle + "\n";
    text += fmt::format("{} | {}\n", EnumName(matchType), IsUserBatting() ? "BATTING" : "BOWLING");
    const std::string equation = fmt::format("{} to win in {}", RunsToWin(), Counted(BallsLeft(), "balls"));
    if (!hasStartedPlaying)
        return text + equation;
    if (IsMatchOver())
        return text + (DidPlayerWinMatch() ? "WIN\n" : "LOSS\n");
    return fmt::format("{}\n{}, {}", text, equation, BattingTeam().ToString());
}

void ZBMatch::AfterLoad()
{
    RepairCounts(balls);
    // The type of match settles which innings is current.
    currentInning = matchType == Type::aITargetChase ? 1 : 0;
    // A loaded value that matches no enumerator has an empty name, so it is replaced with a usable
    // default. For the result below, that means the match counts as undecided.
    if (EnumName(difficulty).empty())
        difficulty = ZBMatchData::Difficulty::Medium;
    if (EnumName(matchResult).empty())
        matchResult = Result::Unresolved;
}

} // namespace luminars
