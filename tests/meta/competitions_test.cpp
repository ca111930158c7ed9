/*
 * Plays through the three kinds of competition, which are series, special events and the trophy
 * league, and checks what a result unlocks, records and pays. Series and league tests feed
 * finished matches from Played into the player's progress, while event tests mostly announce
 * events, reload the list and report match indexes directly. Events depend on the server's time,
 * so their tests skip hours and call Listed again to have the list rebuilt. Several tests restart
 * the game midway to show that a state was saved.
 */
#include "core/game_flow.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_match.h"
#include "data/sheet_series.h"
#include "data/sheet_trophies.h"
#include "engine/base/serialize.h"
#include "meta/meta_fixture.h"
#include "meta/tournament_logic.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"

namespace luminars {
namespace {

using testing::ElementsAre;
using Difficulty = ZBMatchData::Difficulty;

using SeriesTest = MetaFixture;

TEST_F(SeriesTest, WinsOpenTheNextMatchAndThePrizeIsClaimedOnce)
{
    const ZBSeries& series = ZBData::series.S0101();
    const auto matches = series.GetMatches();
    ASSERT_EQ(matches.size(), 3u);
    const auto record = Progress().StartSeries(series);
    EXPECT_EQ(Progress().StartSeries(series), record);
    // A second series is started later and never played, so that there is one to fall back on when
    // the first is finished.
    const auto untouched = Progress().StartSeries(ZBData::series.Get("S0201"));

    // A loss completes nothing, so the second match stays shut until the loop below wins the
    // first.
    EXPECT_FALSE(Progress().SetSeriesMatchComplete(*record, *Played(*matches[0], false)));
    EXPECT_FALSE(record->CanPlayMatch(*matches[1]));
    for (const ZBMatchData* definition : matches) {
        const auto match = Played(*definition, true);
        ASSERT_EQ(Progress().GetSeriesFromMatch(*match), record);
        EXPECT_TRUE(Progress().SetSeriesMatchComplete(*record, *match));
        EXPECT_EQ(record->GetStars(*definition), match->CheckCompletedStars(*definition));
    }
    // S0101 was played last but is finished, so the series still in progress is the current one.
    EXPECT_EQ(Progress().GetCurrentOrLatestSeries(), untouched);

    // A replay brings back a star that was missed, and nothing more.
    const int stars = Progress().GetTotalStarsEarned();
    record->starsEarned.at(0).pop_back();
    // The last star of the first match was taken away above, after the total was read, so the
    // total must come back to the same number. The call returns false because the match had been
    // completed before, and the series is not listed as complete a second time.
    EXPECT_FALSE(Progress().SetSeriesMatchComplete(*record, *Played(*matches[0], true)));
    SaveAndRestart();
    EXPECT_EQ(Progress().GetTotalStarsEarned(), stars);
    EXPECT_THAT(Progress().seriesComplete, ElementsAre("S0101"));
    // After the restart the record is looked up again rather than read through the pointer from
    // before it.
    EXPECT_EQ(Progress().GetSeriesProgress(series)->SeriesCompletionString(), "3/3");

    EXPECT_TRUE(Progress().WaitingToClaimSeriesPrize());
    EXPECT_TRUE(Progress().GetSeriesProgress(series)->ClaimPrize());
    EXPECT_FALSE(Progress().GetSeriesProgress(series)->ClaimPrize());
    EXPECT_FALSE(Progress().WaitingToClaimSeriesPrize());
}

TEST_F(SeriesTest, StarsAndTheRequiredSeriesOpenASeries)
{
    // Each pair is a number of stars and the series that should be next to unlock at that number.
    for (const auto& [stars, id] : {std::pair(0, "S0201"), {85, "S0402"}, {560, "S0704"}})
        EXPECT_EQ(Progress().GetNextSeriesToUnlock(stars).id, id);

    EXPECT_TRUE(Progress().IsSeriesWaitingForUnlock());
    EXPECT_TRUE(Progress().UnlockSeries(ZBData::series.S0101()));
    EXPECT_FALSE(Progress().UnlockSeries(ZBData::series.S0101()));
    EXPECT_FALSE(Progress().IsSeriesWaitingForUnlock());

    // Three conditions guard this series: level 2, S0101 finished and 5 special stars.
    const ZBSeries sequel{.id = "sequel", .reqLevel = 2, .reqSeriesComplete = "S0101", .reqStarsSpecial = 5};
    EXPECT_FALSE(Progress().CanShowSeriesInMap(sequel, 9));
    const auto first = Progress().StartSeries(ZBData::series.S0101());
    EXPECT_TRUE(Progress().IsPreviousSeriesInProgress(sequel));
    first->nextMatchIndex = 3;
    // Setting nextMatchIndex to 3, the number of matches in S0101, finishes that series without
    // playing it. Level 2 and 5 stars are then just enough, and each of the next two calls lowers
    // one of them by 1 to show that both are needed.
    EXPECT_TRUE(Progress().CanPlaySeries(sequel, 2, 5));
    EXPECT_FALSE(Progress().CanPlaySeries(sequel, 1, 5));
    EXPECT_FALSE(Progress().CanPlaySeries(sequel, 2, 4));
}

TEST_F(SeriesTest, ADamagedRecordIsPassedOver)
{
    // No series in the sheet has this id, so its record, at index 0, leads nowhere.
    Progress().StartSeries({.id = "gone"});
    const auto known = Progress().StartSeries(ZBData::series.S0101());
    // Index 0 points at the unknown series, 7 is past the two records and -1 is before them. In
    // each case the search has to end at the known one.
    for (const int index : {0, 7, -1}) {
        Progress().lastPlayedSeries = index;
        EXPECT_EQ(Progress().GetCurrentOrLatestSeries(), known);
    }
    EXPECT_FALSE(Progress().WaitingToClaimSeriesPrize());
}

class EventsTest : public MetaFixture {
protected:
    static ZBSpecialEvent Ladder(const std::string& id, double startDay, double endDay)
    {
        // The tiers have 3, 3 and 4 matches, so they are finished after 3, 6 and 10 wins.
        return {.id = id,
                .start = Day(startDay),
                .end = Day(endDay),
                .format = {.tiers = {{.matchcount = 3}, {.matchcount = 3}, {.matchcount = 4}}}};
    }

    static ZBSpecialEventProgressData& Events() { return Progress().specialEventProgressData; }

    void Announce(std::vector<ZBSpecialEvent> events)
    {
        Serve("eventData", ToJson(ZBQuickmatchEventDataDownload{std::move(events)}));
    }

    // Reloads the events before listing them. Tests call it after a skip for that effect alone,
    // since it is what drops the ended events and lets new ones in.
    static std::vector<std::string> Listed()
    {
        Progress().LoadEvent();
        std::vector<std::string> ids;
        for (const auto& evt : Events().GetCurrentEvents())
            ids.push_back(evt->id);
        return ids;
    }
};

TEST_F(EventsTest, EventsAreListedFromSixDaysBeforeUntilTheirEnd)
{
    ZBSpecialEvent undated = Ladder("undated", 0, 5);
    // Neither an event whose start is not a date nor one without tiers may be listed.
    undated.start = "Monday";
    ZBSpecialEvent empty = Ladder("empty", 0, 5);
    empty.format = {};
    Announce(
        {Ladder("over", -5, -1), Ladder("far", 6.5, 9), Ladder("near", 5.5, 9), undated, empty, Ladder("now", -1, 1)});
    // The order is by start, not as announced: "far" is announced before "near" but comes after it
    // once both are listed.
    EXPECT_THAT(Listed(), ElementsAre("now", "near"));
    EXPECT_FALSE(Events().GetCurrentEvents()[1]->IsHappeningNow());
    EXPECT_EQ(Events().GetNextFutureEvent()->id, "far");
    // After 25 hours "now", which ended at 24, is gone, and "far" is under 5.5 days away, within
    // the six.
    SkipHours(25);
    EXPECT_THAT(Listed(), ElementsAre("near", "far"));

    // One event with a malformed format must not take the rest of the list with it.
    Serve("eventData", R"({"events": [{"id": "bad", "format": 3}, )" + ToJson(Ladder("good", 0, 5)) + "]}");
    EXPECT_THAT(Listed(), ElementsAre("good"));
}

// By the server's clock, also when the device's runs ahead of it: the end itself is still part of the event.
TEST_F(EventsTest, AtEachMomentAnEventIsComingRunningOrOverAndNeverTwo)
{
    // Sets the server's clock three hours behind the device's, so a check against the device's
    // time would fail below.
    ZBBackend::lastCachedServerTime = ZBBackend::lastCachedServerTime.AddHours(-3);
    const ZBSpecialEvent evt = Ladder("now", 0, 1);
    struct Case {
        const char* moment;
        DateTime at;
        bool isHappening;
        bool hasEnded;
    };
    const Case cases[] = {
        {"a tick before the start", evt.GetStartTime() - TimeSpan{1}, false, false},
        {"at the start", evt.GetStartTime(), true, false},
        {"a tick before the end", evt.GetEndTime() - TimeSpan{1}, true, false},
        {"at the end", evt.GetEndTime(), true, false},
        {"a tick after the end", evt.GetEndTime() + TimeSpan{1}, false, true},
    };
    for (const Case& at : cases) {
        // Skips by the distance still to go. The cases are in order of time, so the clock only
        // moves forward.
        Clock::Skip(at.at - ZBBackend::CalculateServerTimeCached());
        ASSERT_EQ(ZBBackend::CalculateServerTimeCached(), at.at) << at.moment;
        EXPECT_EQ(evt.IsHappeningNow(), at.isHappening) << at.moment;
        EXPECT_EQ(evt.HasEnded(), at.hasEnded) << at.moment;
    }
}

TEST_F(EventsTest, AWinGoesToTheEventThatWasPlayed)
{
    Announce({Ladder("first", -2, 1), Ladder("played", -1, 2), Ladder("third", 0, 9)});
    Listed();
    // Index 1 is "played" while all three events are listed.
    Events().SelectEvent(1);
    EXPECT_TRUE(Progress().HasntStartedQuickmatches());

    SkipHours(25);
    Listed();
    // "first" has ended, so "played" has moved from index 1 to 0. The selection follows the event
    // and not its place in the list.
    EXPECT_EQ(Events().CurrentEventIndex(), 0);
    Progress().CompleteEventMatch(Events().GetEventProgress().get(), {.matchIndex = 3});

    SkipHours(24);
    Listed();
    // "played" ended at 48 hours and it is now 49. There is no current event, but a match begun
    // before the end still counts for the event it belongs to.
    EXPECT_FALSE(Events().GetCurrentEvent());
    Progress().CompleteEventMatch(Events().GetEventProgress().get(), {.matchIndex = 4});
    // A replay of the first match does not move progress back: it stays at 5, one past match 4.
    Progress().CompleteEventMatch(Events().GetEventProgress().get(), {.matchIndex = 0});
    EXPECT_EQ(Progress().GetEvent("played")->nextMatchIndex, 5);
    EXPECT_EQ(Progress().GetEvent("third")->nextMatchIndex, 0);
}

TEST_F(EventsTest, ATierIsCurrentUntilItIsFinishedAndClaimed)
{
    const ZBSpecialEvent evt = Ladder("ladder", 0, 1);
    // Four wins finish tier 0, which needs 3, but not tier 1, which needs 6. Tier 0 stays current
    // until its reward is claimed.
    ZBSpecialEventProgress record{.nextMatchIndex = 4};
    EXPECT_EQ(Events().GetCurrentTier(record, evt), 0);
    EXPECT_TRUE(Progress().ClaimReward(&record, 0));
    EXPECT_FALSE(Progress().ClaimReward(&record, 0));
    EXPECT_EQ(Events().GetCurrentTier(record, evt), 1);

    record.nextMatchIndex = 10;
    EXPECT_TRUE(Progress().ClaimReward(&record, 2));
    // Claiming tier 2 first closes tier 1, though its matches were won.
    EXPECT_FALSE(Progress().ClaimReward(&record, 1));
    EXPECT_FALSE(Progress().CanClaimReward(&record, 2, true));
    // There is no tier after index 2, so the last one stays current even when it is claimed.
    EXPECT_EQ(Events().GetCurrentTier(record, evt), 2);
}

TEST_F(EventsTest, ATournamentGoesWhenItsLastEventEnds)
{
    ZBSpecialEvent running = Ladder("running", -1, 1);
    running.genre = ZBMatchTracker::ZBMatchGenre::Tournament;
    running.tournamentData = ZBData::internationalTournaments.WorldCup15();
    // Both events share one tournament. The first has already ended, and that must not remove the
    // tournament while the second still runs.
    ZBSpecialEvent earlier = running;
    earlier.id = "earlier";
    earlier.end = Day(-0.5);
    Announce({earlier, running});
    TournamentLogic::CreateNewTournament(running.tournamentData, nullptr, 5, Difficulty::Easy);

    Listed();
    EXPECT_EQ(Progress().currentTournaments.size(), 1u);
    SkipHours(25);
    Listed();
    // No SaveFile comes before this restart, so what is checked next is what the game saved by
    // itself.
    Restart();
    EXPECT_TRUE(Progress().currentTournaments.empty());
}

TEST_F(EventsTest, ATierShapesItsMatches)
{
    const LogCapture log;
    ZBMatchData match;
    // Keys and values alternate, and a key's text after "|" is ignored. The relative -3 is applied
    // to the 70 passed in below and gives 67. A value that is not a number leaves reqBowlers at 0,
    // and the last key has no value at all.
    const ZBQuickmatchTierSettingsCriteria criteria{{"OpponentOvrRelative|note", "-3", "Level", "2,4", "Nationality",
                                                     "India,2", "Bowlers", "some", "Weather", "wet", "Women", "1",
                                                     "Keepers"}};
    criteria.ApplyTo(match, 70);
    EXPECT_EQ(std::tuple(match.opponentOverall, match.reqCricketerLevelCount, match.reqBowlers, match.reqWomen),
              std::tuple(67, 4, 0, 1));
    EXPECT_THAT(match.reqNationalityMultiple, ElementsAre("India", "2"));
    EXPECT_EQ(log.errors.size(), 2u);

    std::set<int> targets;
    for (int roll = 0; roll < 200; ++roll)
        targets.insert(ZBQuickmatchTierSettings{.target = 20, .targetVariation = 7}.RollTarget());
    // Half of 7 is 3 in whole numbers, so the targets run from 20 - 3 = 17 up to, but not
    // including, 20 + 3 = 23. With 200 rolls over six values, missing one of them is practically
    // impossible.
    EXPECT_THAT(targets, ElementsAre(17, 18, 19, 20, 21, 22));
}

class LeagueTest : public MetaFixture, public GameFlow {
protected:
    // Stands in for the screen that hands out a pack and notes the id, so a test can see what was
    // paid and in what order.
    void AwardPack(const ZBPack& pack, Action, bool, bool) override { awarded.push_back(pack.id); }

    static ZBTrophiesProgressData& League() { return Progress().trophiesProgress; }

    static void Play(int pointsBefore, bool wins)
    {
        // The points are set outright, so each call starts from its own score whatever the last
        // match did.
        League().points = pointsBefore;
        League().CompleteMatch({.match = Played(ZBData::match.TrophyMatch_00(), wins),
                                .matchData = DownloadMatchData::MakeCopyOfMatchData(*League().GetCurrentMatch())});
    }

    std::vector<std::string> awarded;
};

TEST_F(LeagueTest, APromotionWaitsToBeClaimedAndPaysThePackOfTheLeagueAtTheClaim)
{
    Play(95, true);
    EXPECT_EQ(League().points, 145);
    // A win is worth 50, so this goes from 195 to 245 and into league 2. The loss after it takes
    // 20 and drops back to 185, league 1. Climbing again does not add a second 2 to the history.
    Play(195, true);
    Play(205, false);
    EXPECT_EQ(std::pair(League().Level(), League().lastPointsChange), std::pair(1, -20));
    Play(195, true);
    Play(205, false);
    EXPECT_THAT(League().progressHistory, ElementsAre(1, 2));

    SaveAndRestart();
    // Installed again after the restart, before any claim, so that the packs reach this test.
    Install(*this);
    EXPECT_TRUE(League().JustProgressedLevel());
    for (int claim = 0; claim < 3; ++claim)
        League().ClaimCompleteReward();
    // Two promotions were made but one pack is paid, that of league 1, where 185 points leave the
    // player at the claim.
    EXPECT_THAT(awarded, ElementsAre(ZBData::trophies[1].rewardPack));
    EXPECT_FALSE(League().JustProgressedLevel());

    // A save from when each promotion waited in a list of its own.
    ASSERT_TRUE(FromJson(R"({"points": 245, "isProgressComplete": true, "progressHistory": [1, 2],
                             "unclaimedLevels": [1, 2], "wins": 2})",
                         League()));
    EXPECT_EQ(League().wins, 2);
    League().ClaimCompleteReward();
    League().ClaimCompleteReward();
    // The old list holds two levels, yet again a single pack is added, that of league 2 for 245
    // points.
    EXPECT_THAT(awarded, ElementsAre(ZBData::trophies[1].rewardPack, ZBData::trophies[2].rewardPack));
}

TEST_F(LeagueTest, LevelsPastTheLastLeaguePlayInIt)
{
    // Levels are not evenly spaced: one point takes the player from 11 to 23. The last case leaves
    // level 25, one past the last league, and the match and pack below have to be those of 24.
    for (const auto& [points, level] : {std::pair(0, 0), {100, 1}, {199'999, 11}, {200'000, 23}, {212'500, 25}}) {
        League().points = points;
        EXPECT_EQ(League().Level(), level) << points;
    }
    EXPECT_EQ(League().GetCurrentMatch()->id, "TrophyMatch_24");
    EXPECT_EQ(League().GetRewardPack()->id, ZBData::trophies[24].rewardPack);
    EXPECT_EQ(League().GetLevel(172'000), 25);

    Play(std::numeric_limits<int>::max() - 1, true);
    // A win adds 50 elsewhere, but only 1 fits below the largest int, so the points stop there
    // instead of overflowing.
    EXPECT_EQ(League().lastPointsChange, 1);
}

} // namespace
} // namespace luminars
