/*
 * Builds matches and plays them ball by ball for the tests that derive from it. A test gets a
 * match from Begin or Chase and hands Play a list of balls; for each one Record scores the ball
 * and Settle then does what follows it. The two are separate so that a test can save, forfeit or
 * look at the match between them.
 */
#pragma once

#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "match/zb_match_tracker.h"
#include "support/log_capture.h"
#include "support/rules_fixture.h"

#include <gmock/gmock.h>

namespace luminars {

// A player with a full eleven, and ways to play a match by its scorecard.
class MatchFixture : public RulesFixture {
protected:
    using Type = ZBMatch::Type;
    using Result = ZBMatch::Result;
    using Genre = ZBMatchTracker::ZBMatchGenre;

    // In a list of balls, any other number is that many runs.
    static constexpr int bowled = -1;
    static constexpr int caught = -2;
    static constexpr int runnerRunOut = -3;

    void SetUp() override
    {
        RulesFixture::SetUp();
        GiveEleven();
    }

    // On Easy the target is not scaled.
    static ZBMatchData Definition(int target, int balls, Type type = Type::aITargetChase)
    {
        return {.id = "Test",
                .difficulty = ZBMatchData::Difficulty::Easy,
                .target = target,
                .balls = balls,
                .opponentTeamID = "Team_WC15_England",
                .opponentOverall = 72,
                .matchType = type};
    }

    static std::shared_ptr<ZBMatch> Begin(const ZBMatchData& definition)
    {
        // A chase leaves the opponent at its default; the other types get a named participant with
        // the definition's team.
        DownloadMatchData::Opponent rival;
        if (definition.matchType != Type::aITargetChase)
            rival = ZBMatchParticipant{"rival", "Rival", definition.GetOpponentTeam()};
        return DownloadMatchData::SetupMatch(definition, {}, {}, rival);
    }

    static std::shared_ptr<ZBMatch> Chase(int target, int balls) { return Begin(Definition(target, balls)); }

    // As far as the point where the match scene saves.
    static void Record(ZBMatch& match, int ball)
    {
        Inning& inning = match.GetInning();
        const Cricketer* bowler = match.BowlingTeam().GetCurrentBowler().GetCricketer();
        match.StartBallPlacement();
        // A wicket code is played as a wicket with 0 runs. PlayBall comes first, and the call
        // after it says how the batter got out and who gets the credit.
        match.PlayBall(inning, std::max(ball, 0), ball < 0 ? ZBMatch::BallResult::Wicket : ZBMatch::BallResult::Runs);
        if (ball == bowled)
            match.Bowled(inning, bowler);
        else if (ball == caught)
            match.CaughtOut(inning, match.BowlingTeam().GetKeeper(), bowler);
        else if (ball == runnerRunOut)
            match.RunOut(inning, 1);
    }

    // What happens between two balls. Returns whether there is another.
    static bool Settle(ZBMatch& match)
    {
        // The end is ruled out first, because after the last wicket there is no batter left to
        // bring in.
        if (match.IsMatchOver({}, {}))
            return false;
        if (match.IsEndOfOver())
            match.BowlingTeam().ChangeBowler();
        match.CheckNextBatter();
        return true;
    }

    static void Play(ZBMatch& match, const std::vector<int>& balls)
    {
        for (const int ball : balls) {
            // A failed assertion returns from Play alone, so the calling test carries on after it.
            ASSERT_FALSE(match.IsMatchOver());
            Record(match, ball);
            Settle(match);
        }
    }

    static int RandomBall(RandomGenerator& dice)
    {
        constexpr int balls[] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 3, 4, 4, 4, 4, 6, 6, 6};
        // One draw in twenty goes to the range of the wicket codes. The listed balls average 46 /
        // 18, about 2.6 runs, so a target of two runs a ball can be both reached and missed.
        return dice.Value() < 0.05f ? dice.Range(runnerRunOut, 0) : dice.Pick(balls);
    }

    static void SaveMatch()
    {
        // The live record is copied into Progress first, since that is where a restart finds it
        // again.
        Progress().currentMatchTrackerData = ZBMatchTracker::currentMatchTrackerData;
        ZBMainData::SaveFile();
    }
};

} // namespace luminars
