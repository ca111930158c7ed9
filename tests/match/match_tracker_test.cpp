/*
 * Checks that a match survives being saved, loaded, completed and damaged. Launch puts a match
 * into the tracker's static record, SaveMatch copies that record into the save, and Resume
 * restarts the game and copies it back, after which Live gives the loaded match. The tests compare
 * such a match with an uninterrupted one, look at which objects it shares with the squad, and feed
 * it broken values.
 */
#include "data/sheet_match.h"
#include "engine/base/serialize.h"
#include "match_fixture.h"
#include "meta/tournament_match_data.h"
#include "services/mp_center.h"
#include "services/zb_server_settings.h"

#include <regex>

namespace luminars {
namespace {

class MatchTracker : public MatchFixture {
protected:
    // The tracker must hold a match. Resume puts a newly loaded one there, so a reference taken
    // earlier does not follow it and Live has to be called again.
    static ZBMatch& Live() { return *ZBMatchTracker::CurrentStaticMatch(); }

    static void Launch(const ZBMatchData& source)
    {
        // The row may belong to the shared table, so the match gets a copy of its own.
        const auto definition = DownloadMatchData::MakeCopyOfMatchData(source);
        ZBMatchTracker::SetCurrentGenre(Genre::StarChallenges);
        ZBMatchTracker::SetCurrentMatchData(definition);
        // This overload takes the match itself, after the genre and the definition have been set.
        ZBMatchTracker::SetCurrentGenre(Begin(*definition));
    }

    void Resume()
    {
        Restart();
        // The restart restores Progress, and the tracker's static record is then filled from it,
        // the reverse of SaveMatch.
        ZBMatchTracker::currentMatchTrackerData = Progress().currentMatchTrackerData;
    }

    // One ball with all that the match scene changes for it.
    static void PlayOneBall(RandomGenerator& dice)
    {
        // Stamina and confidence change by amounts drawn from the dice, so a save that dropped
        // either one would show in later states. The calls to the dice do not depend on the match,
        // which keeps two runs with the same seed in step.
        ZBBattingTeam& side = Live().BattingTeam();
        side.GetStrikeBatter().DecreaseStaminaBowlerDamage(-dice.Value());
        side.GetStrikeBatter().ChangeConfidence(dice.Range(-3.0f, 3.0f));
        side.GetRunner().IncreaseStaminaNonStriker();
        Record(Live(), RandomBall(dice));
        const int answer = RandomBall(dice);
        // The opponent gets a ball in each type of match, so both innings have something to save
        // where both are played.
        Live().PlayOpponentBall(std::max(answer, 0),
                                answer < 0 ? ZBMatch::BallResult::Wicket : ZBMatch::BallResult::Runs);
    }

    // What a player could see, read through the match's operations, so that a field left out of the save shows.
    static std::string Describe(const ZBMatch& match)
    {
        const ZBBattingTeam& side = match.BattingTeam();
        std::string text =
            fmt::format("{}|{}|{}|{} {}|{} {}|{}|{}\n", match.ToString(), match.GetCurrentSituationText(),
                        match.GetCurrentMatchResultText(), side.GetBoundariesInRow(), side.GetTotalBoundariesInRow(),
                        match.GetMyTeam()->GetOvr(), match.GetOpponentTeam()->GetOvr(), side.LastBatterOut().ToString(),
                        match.GetOpponentParticipant()->id);
        for (const Inning& inning : match.innings) {
            for (const ZBBatter& batter : inning.battingTeam.batters)
                text += fmt::format("{} {} {} {} {};", batter.ToString(), batter.GetWhoOutedMe(), batter.stamina,
                                    batter.confidence, batter.GetMaxStamina());
            for (const ZBBowler& bowler : inning.bowlingTeam.bowlers)
                text += fmt::format("{} {} {};", bowler.GetStatString(), bowler.GetOversBowledText(), bowler.stamina);
        }
        return text + match.GetSerializedData();
    }
};

// Plays the same match twice from the same seeds, once straight through and once with two restarts
// for each ball, and compares the description after each ball. The four definitions cover batting,
// defending, head-to-head and slog fest.
TEST_F(MatchTracker, AMatchSavedAfterAnyBallGoesOnIdentically)
{
    ZBMatchData defending = Definition(70, 24);
    defending.isPlayerBatting = false;
    const ZBMatchData definitions[] = {ZBData::match.TrophyMatch(7), defending,
                                       Definition(0, 24, Type::pvpHighestScore), Definition(0, 14, Type::slogFest)};
    for (const ZBMatchData& definition : definitions) {
        const auto play = [&](bool restarts) {
            // The game's own random numbers and the test's dice are both set again for each run.
            // Otherwise the second run would start where the first left off and differ without any
            // fault in the save.
            Random::Seed(3);
            RandomGenerator dice(11);
            Launch(definition);
            std::vector<std::string> states;
            for (bool goesOn = true; goesOn;) {
                PlayOneBall(dice);
                // Both straight after the ball, and once the next bowler and batter are on.
                for (int stop = 0; stop < 2; ++stop) {
                    if (restarts) {
                        SaveMatch();
                        Resume();
                    }
                    // The straight run settles once per ball, at the first stop. The interrupted
                    // run settles after both loads, so the second time finds the bowler and batter
                    // already on and must not change them again, nor reopen a match that is over.
                    goesOn = (!restarts && stop > 0) ? goesOn : Settle(Live());
                }
                states.push_back(Describe(Live()));
            }
            return states;
        };
        const auto straight = play(false);
        const auto interrupted = play(true);
        // More than twelve balls means that the comparison reaches into the third over, past two
        // changes of bowler.
        ASSERT_GT(Count(straight), 12);
        ASSERT_EQ(Count(interrupted), Count(straight));
        // Stopping at the first difference names the ball where the two runs part.
        for (int ball = 0; ball < Count(straight); ++ball)
            ASSERT_EQ(interrupted[ball], straight[ball]) << "after ball " << ball + 1;
    }
}

TEST_F(MatchTracker, ALoadedMatchSharesItsCardsAndOpponentAndStaysThePlayers)
{
    Launch(ZBData::match.TrophyMatch(0));
    Play(Live(), {4, 4});
    SaveMatch();
    Resume();
    // The account changes after the load, and the match must still know which side is the
    // player's.
    MPCenter::PlayerID = "another account";

    EXPECT_TRUE(Live().IsUserBatting());
    EXPECT_EQ(Live().GetMyTeam()->cricketerModifieds, Squad().cricketersList);
    // These compare the pointers and not the contents. If the match had its own copies of the
    // cards, what is credited through it would not reach the squad.
    for (int place = 0; place < 11; ++place)
        EXPECT_EQ(Live().BattingTeam().batters[place].myCricketerData, Squad().cricketersList[place]);
    // The definition and the match must likewise come back with one opponent team between them.
    EXPECT_EQ(ZBMatchTracker::MatchData()->GetOpponentTeam(), Live().GetOpponentTeam());
    EXPECT_EQ(ZBMatchTracker::Genre(), Genre::StarChallenges);
}

TEST_F(MatchTracker, AMatchIsCompletedOnceEvenAcrossARestart)
{
    Progress().tutorialProgress = TutorialProgress::FirstMatch;
    Launch(Definition(100, 12));
    Play(Live(), {6, 4});
    // The match ends here after two of its twelve balls, so there is a result to complete.
    Live().ForfeitMatch(false);
    ZBMatchTracker::MatchComplete(ZBMatchTracker::CurrentStaticMatch());
    ZBMatchTracker::MatchComplete(ZBMatchTracker::CurrentStaticMatch());
    ZBMainData::SaveFile();
    Resume();
    // The mark that a match has been completed must be part of the save, or this third call would
    // count the match and its 10 runs again.
    ZBMatchTracker::MatchComplete(ZBMatchTracker::CurrentStaticMatch());

    EXPECT_EQ(Squad().cricketersList[0]->stats.matches, 1);
    EXPECT_EQ(Squad().cricketersList[0]->stats.runs, 10);
    EXPECT_GT(Progress().tutorialProgress, TutorialProgress::FirstMatch);

    // Cleaning empties the tracker's live record, while the copy in the save stays.
    ZBMatchTracker::CleanRecentlyEndedMatch();
    EXPECT_FALSE(ZBMatchTracker::CurrentStaticMatch());
    EXPECT_TRUE(Progress().currentMatchTrackerData.match);
}

TEST_F(MatchTracker, TheGenreDecidesWhatCountsTowardsTheBattlePass)
{
    // Both settings are fixed here so that the expected values do not rest on their defaults.
    ZBServerSettings::Override("tctm", "true");
    ZBServerSettings::Override("qctm", "false");
    for (const auto& [genre, counts] : {std::pair(Genre::Trophy, true),
                                        {Genre::Exhibition, false},
                                        {Genre::Tournament, true},
                                        {Genre::Quickmatches, false}}) {
        ZBMatchTracker::SetCurrentGenre(genre);
        EXPECT_EQ(ZBMatchTracker::currentMatchTrackerData.countTowardsBattlepass, counts) << EnumName(genre);
    }
}

// Each field of the match in turn gets each bad value. The load must fail, give the match up, or leave a match that
// plays to its end.
TEST_F(MatchTracker, ADamagedMatchIsRepairedOrGivenUp)
{
    const auto& cards = Squad().cricketersList;
    // Three cricketers a side keep the saved text short and bring the limits close: valid places
    // run from 0 to 2, so the damaged pair [0,3] is out by just one.
    const auto trio = [&](int first) {
        return ZBTeam::Create("Trio", "", {}, {cards[first], cards[first + 1], cards[first + 2]});
    };
    int played = 0, givenUp = 0;
    for (const Type type : {Type::aITargetChase, Type::pvpHighestScore}) {
        ZBMatchTracker::ZBMatchTrackerData record;
        record.match =
            DownloadMatchData::SetupMatch(Definition(40, 12, type), trio(0), {}, ZBMatchParticipant{"x", "", trio(3)});
        // A run, a wicket and a four leave the third batter in, one batter out and the strike
        // changed, so these fields hold real values before they are damaged.
        Play(*record.match, {1, bowled, 4});
        const std::string text = ToJson(record);

        // Hiding a list or a pointer under another key leaves it empty.
        const std::regex field(R"re("(\w+)":(-?\d+(?=[,}])|"[^"]*"|\[\d+,\d+\]|[\[{]))re");
        std::map<std::string, int> visits;
        for (std::sregex_iterator found(text.begin(), text.end(), field), end; found != end; ++found) {
            // The same key returns for each batter, bowler and innings. Four visits per key keep
            // the number of loads down.
            if (++visits[found->str(1)] > 4)
                continue;
            const std::string value = found->str(2);
            std::vector<std::string> damages = {"-1", "2", "4", "99", "2147483647", "-2147483648"};
            if (value[0] == '"')
                damages = {"\"\"", "\"x\"", "\"0123456789abcdef-7\""};
            else if (value == "[" || value == "{")
                damages = {(value == "[" ? "[],\"hidden\":" : "null,\"hidden\":") + value,
                           "[{},null],\"hidden\":" + value};
            else if (value[0] == '[')
                damages = {"[]", "[1,1]", "[-1,0]", "[0,3]"};

            for (const std::string& damage : damages) {
                SCOPED_TRACE(found->str(1) + " = " + damage);
                ZBMatchTracker::ZBMatchTrackerData loaded;
                // The damage goes into a fresh copy of the text, so each load has a single bad
                // value. A load that reports failure is an accepted end.
                if (!FromJson(std::string(text).replace(found->position(2), value.size(), damage), loaded))
                    continue;
                if (!loaded.match) {
                    ++givenUp;
                    continue;
                }
                ZBMatch& match = *loaded.match;
                // A match that was kept must have its places inside its lists before it is played,
                // because the play below uses them as indexes.
                for (const Inning& inning : match.innings) {
                    const ZBBattingTeam& side = inning.battingTeam;
                    // LastBatterOut returns a reference, and subtracting the address of the first
                    // batter turns it into a place that can be checked like the others.
                    for (const int place : {side.onStrike[0], side.onStrike[1], side.lastBallOnStrike[0],
                                            side.lastBallOnStrike[1], int(&side.LastBatterOut() - &side.batters[0])})
                        ASSERT_TRUE(HasIndex(side.batters, place));
                    ASSERT_TRUE(HasIndex(inning.bowlingTeam.bowlers, inning.bowlingTeam.currentBowler));
                    // Runs and balls are parallel lists with one entry for each ball.
                    ASSERT_EQ(inning.runsPlayed.size(), inning.ballsPlayed.size());
                }
                for (int ball = 0; Settle(match); ++ball) {
                    // The match is twelve balls long, so a damaged count must not make it go on
                    // beyond that, nor keep this loop from ending.
                    ASSERT_LT(ball, 12);
                    // Singles and catches take turns, so the rest of the match uses both the
                    // change of strike and the arrival of new batters.
                    Record(match, ball % 2 == 0 ? 1 : caught);
                    match.PlayOpponentBall(0, ZBMatch::BallResult::Wicket);
                }
                EXPECT_NE(match.GetCurrentMatchResultText(), "No result");
                // Building the description reads the scorecards, both teams and the last batter
                // out, which exercises the fields that play alone may not touch.
                EXPECT_NE(Describe(match), "");
                ++played;
            }
        }
    }
    // Both ends must have occurred, since a load that rejected everything would otherwise pass.
    EXPECT_GT(played, 0);
    EXPECT_GT(givenUp, 0);
}

TEST_F(MatchTracker, GivingUpAMatchKeepsTheRestOfTheSave)
{
    Launch(Definition(40, 12));
    // A match without bowlers cannot be repaired, so the load has to drop it.
    Live().BowlingTeam().bowlers.clear();
    User().matchesPlayed = 9;
    SaveMatch();

    // The capture starts after the save, and the list below has one entry, so the load must report
    // the damage once and log no other error.
    LogCapture log;
    Resume();
    EXPECT_FALSE(ZBMatchTracker::CurrentStaticMatch());
    EXPECT_EQ(ZBMatchTracker::Genre(), Genre::None);
    EXPECT_EQ(User().matchesPlayed, 9);
    EXPECT_EQ(Count(Squad().cricketersList), 11);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("damaged")));
}

} // namespace
} // namespace luminars
