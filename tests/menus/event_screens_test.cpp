/*
 * Drives the special event screens through a robot that taps and reads widgets, mostly with the
 * first current event, a chase, as the subject. Tests write the chase's record in the save before
 * the screen opens, because the series, prizes and score on show follow from it. Changed event
 * data has to be announced earlier still, so that the screen opens on the new copy. Wins are made
 * without play and then taken through the real results flow. Waits stand between an action and its
 * check, since menus and backend answers need game time to arrive.
 */
#include "data/sheet_match.h"
#include "data/sheet_star_requirements.h"
#include "drive/inspect/picture_words.h"
#include "drive/inspect/target.h"
#include "engine/base/serialize.h"
#include "engine/host/screen.h"
#include "match/zb_match.h"
#include "menus/modes/menu_quickmatches.h"
#include "menus/modes/ui_trophy_leaderboard.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_special_event.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"

#include <gmock/gmock.h>
#include <map>

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;

// Reads the save pointer on every call, so it follows whichever save is loaded, and changes made
// through the reference are what the menus see.
ZBSpecialEventProgressData& Events()
{
    return ZBMainData::file->progressData.specialEventProgressData;
}

// The earliest event is a running chase, with series of 2, 3, 3, 3 and 4 matches.
SpecialEventPtr Chase()
{
    // Looked up afresh on each call, so after Announce this gives the changed copy. At least one
    // event must be current, as front() needs a list that is not empty.
    return Events().eventsCurrently.front();
}

// The player's own progress in the chase, kept apart from the event's definition and found by its
// id. The save must already hold a record for that event, because the result is dereferenced.
ZBSpecialEventProgress& ChaseRecord()
{
    return *ZBMainData::file->progressData.GetEvent(Chase()->id);
}

// Match indices run from 0 across the whole event, while tiersClaimed is the number of series
// whose prize was taken, or -1 for none yet. With 5 and 1, the first two series (2 + 3 matches)
// are won and only the first prize is claimed. The record is written before the screen opens, so
// the screen is built from it.
void OpenChase(Robot& robot, int nextMatchIndex = 0, int tiersClaimed = -1)
{
    ChaseRecord().nextMatchIndex = nextMatchIndex;
    ChaseRecord().lastRewardEarned = tiersClaimed;
    Menus().GoToEventScreen(Chase());
    robot.Wait(1);
}

// The first four series take 2 + 3 + 3 + 3 = 11 matches, so index 13 is the third of the last
// series' four, with the four earlier prizes claimed.
const ScreenSample lastSeries{Menu_Quickmatches, "last-series", [](Robot& robot) { OpenChase(robot, 13, 4); }};
// Five wins complete the second series, but only one prize is claimed. The second prize therefore
// still waits although index 6 already lies in the third series.
const ScreenSample prizeWaiting{Menu_Quickmatches, "prize", [](Robot& robot) { OpenChase(robot, 6, 1); }};
// With no match won the first series is the one in play, so the arrow leads to a series not
// reached yet. The tokens go before the screen opens, so it shows the lower balance.
const ScreenSample lockedSeries{Menu_Quickmatches, "locked", [](Robot& robot) {
                                    ZBMainData::file->userData.Subtract(CurrencyType::EC, 10);
                                    OpenChase(robot);
                                    EXPECT_TRUE(robot.Tap("#btnNext"));
                                }};
const ScreenSample leaderboard{Menu_Quickmatches, "leaderboard", [](Robot& robot) {
                                   OpenChase(robot);
                                   EXPECT_TRUE(robot.Tap("\"Leaderboard\""));
                               }};
const ScreenSample shop{Menu_Quickmatches, "shop", [](Robot& robot) {
                            OpenChase(robot);
                            EXPECT_TRUE(robot.Tap("\"Token shop\""));
                        }};
const ScreenSample posters{Menu_MainHubScreen, "events", [](Robot& robot) { EXPECT_TRUE(robot.Tap("#btnAllEvents")); }};

class EventScreensTest : public MenusFixture {
protected:
    void SetUp() override { Start("event-club"); }

    // Has the backend announce only a changed copy of the chase.
    static void Announce(const std::function<void(ZBSpecialEvent&)>& change)
    {
        // The download holds a copy of the chase alone, so the change does not touch the live
        // event, and the other events are absent from the announced data. The text must be in
        // titleData before the menus are told to fetch it.
        ZBQuickmatchEventDataDownload download{{*Chase()}};
        change(download.events.front());
        ZBBackend::titleData[ZBBackend::KEY_EVENTDATA] = ToJson(download);
        Menus().DownloadSpecialEventData();
    }

    // Wins the event's next match with sixes, and goes through the after-match flow. Answers the runs scored.
    int WinNextMatch()
    {
        // Clears any booking left by an earlier match and points the tracker at the event's next
        // match. Both happen before the match is finished, because finishing it books the win
        // against this state.
        ZBMatchTracker::currentMatchTrackerData.booking = {};
        ZBMatchTracker::currentMatchTrackerData.matchIndex = ChaseRecord().nextMatchIndex;
        ZBMatchData definition = ZBData::match.Get("Quickmatch_00");
        definition.matchType = ZBMatchData::eMatchType::aITargetChase;
        // Four sixes make 24, past the target of 20, so twelve balls are ample for a win.
        definition.balls = 12;
        definition.target = 20;
        const auto match = FinishTestMatch(definition, ZBMatchTracker::ZBMatchGenre::Quickmatches, 6);
        // Set between the finish and the results screen, so that these runs do not also feed the
        // runs pack and bring up a further reward.
        ZBMatchTracker::currentMatchTrackerData.countTowardsRunsPack = false;
        Menus().GoToResults();
        Menus().FinishedMatchFlow();
        robot.Wait(3);
        // Batting paid the side, which the post-match squad shows over the event's screen.
        EXPECT_TRUE(IsOn(Menu_PostMatchSquad));
        // The squad screen needs two presses to leave: after them the event's screen is in front
        // again.
        for (int press = 0; press < 2; ++press) {
            EXPECT_TRUE(robot.Tap("#btnClick"));
            robot.Wait(3);
        }
        return match->GetCompletion(ZBData::starRequirements.Get("runsCume"), "");
    }

    // Taps the first bench card five times, which relies on the next card moving up to index 0
    // after each pick. A failed ASSERT leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void PickFive()
    {
        ASSERT_TRUE(robot.Tap("#actualTier/#btnPlay"));
        robot.Wait(1);
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(robot.Tap("#benchList/#card[0]"));
    }
};

TEST(EventMatchRows, TheQuickMatchPriceRowStopsAtTheLastAndTheSlogFestsDoesNot)
{
    // Index, then the row expected from each menu, with nullptr for no row. Index 30 lies past the
    // last row, 27: the quick match lookup stays at 27, while the other returns null.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Quickmatch_00", "Quickmatch_00"},
        {3, "Quickmatch_03", "Quickmatch_03"},
        {27, "Quickmatch_27", "Quickmatch_27"},
        {30, "Quickmatch_27", nullptr},
    };
    for (const auto& [index, quickMatch, slogFest] : cases) {
        const ZBMatchData* row = Menu_Quickmatches::GetMatch(index);
        ASSERT_TRUE(row) << index;
        EXPECT_EQ(row->id, quickMatch);
        const ZBMatchData* own = Menu_Slogfest::GetMatch(index);
        // A missing row is compared as the word "none", because a null pointer must not be
        // compared with a string.
        EXPECT_EQ(own ? own->id : "none", slogFest ? slogFest : "none") << index;
    }
}

TEST_F(EventScreensTest, OnlyTheSelectedEventsCardShowsARankAndAScore)
{
    // Takes a new survey of the screen on every call, so a count is never based on widgets from
    // before the last wait.
    const auto count = [](const char* target) {
        const auto survey = drive::Survey();
        return drive::Target::Parse(target)->FindIn(survey).size();
    };
    ASSERT_GE(Events().GetEventCount(), 2);
    for (const auto& event : Events().GetCurrentEvents()) {
        // Every event gets a rank and a score, so a card that shows neither can only be leaving
        // them out because it is not selected.
        const auto record = ZBMainData::file->progressData.GetEvent(event->id);
        record->lastRankRecorded = 7;
        record->score = 40;
    }
    Events().SelectEvent(*Events().GetCurrentEvents()[1]);
    ASSERT_TRUE(robot.Tap("#btnAllEvents"));
    robot.Wait(1);
    EXPECT_EQ(count("#specialEventSpawner/#rankingShown"), 1u);
    EXPECT_EQ(count("#specialEventSpawner/#scoreParent"), 1u);
    EXPECT_EQ(count("#specialEventSpawner/#rankingNotRanked"), Events().GetEventCount() - 1u);
}

TEST_F(EventScreensTest, AWinIsScoredOnceOnTheEventPlayedWhicheverIsSelected)
{
    OpenChase(robot);
    ChaseRecord().score = 100;
    // The selection moves away from the chase after its screen has opened. If the win were booked
    // by selection, the chase's score would stay at 100.
    Events().SelectEvent(1);
    const int runs = WinNextMatch();
    ASSERT_GT(runs, 0);
    ASSERT_TRUE(IsOn(Menu_Quickmatches));
    EXPECT_TRUE(Robot::Sees(fmt::format("#scoreParent/\"{}\"", 100 + runs)));

    // Leaving for the store and coming back brings the event's screen up again, which must not add
    // the runs a second time.
    Menus().GoToGoldBuy(StoreTab::Gold);
    Menus().GoBack();
    EXPECT_EQ(ChaseRecord().score, 100 + runs);
    EXPECT_EQ(ChaseRecord().nextMatchIndex, 1);

    // The answer comes through a callback during the wait below. Without one, posted stays 0 and
    // the comparison fails.
    int posted = 0;
    ZBBackend::RequestLeaderboardAroundPlayer(
        [&](const platform::Leaderboard& board) {
            posted = std::ranges::find(board, MPCenter::PlayerID, &platform::LeaderboardEntry::playerId)->statValue;
        },
        fmt::format("event_tier_{}_1", Chase()->id));
    robot.Wait(1);
    EXPECT_EQ(posted, 100 + runs);
}

TEST_F(EventScreensTest, AScoreThatIsNotCumulativeIsReplaced)
{
    // Announced before the screen opens and before the record is touched, so both work on the
    // changed event. Adding up would give 1000 plus the runs, whereas here the runs alone must
    // remain.
    Announce([](ZBSpecialEvent& evt) { evt.leaderboardCumulative = false; });
    OpenChase(robot);
    ChaseRecord().score = 1000;
    const int runs = WinNextMatch();
    EXPECT_GT(runs, 0);
    EXPECT_EQ(ChaseRecord().score, runs);
}

TEST_F(EventScreensTest, PrizesAreOfferedInOrder)
{
    // Five wins complete two series with neither prize taken. The screen opens on the first, and
    // the second withholds its button until the first is claimed.
    OpenChase(robot, 5);
    ASSERT_TRUE(robot.Tap("#btnNext"));
    EXPECT_TRUE(Robot::Sees("\"Claim the prize of series 1 first.\""));
    EXPECT_FALSE(Robot::Sees("#btnClaimReward"));

    ASSERT_TRUE(robot.Tap("#btnPrev"));
    ASSERT_TRUE(robot.Tap("#btnClaimReward"));
    EXPECT_EQ(ChaseRecord().lastRewardEarned, 1);
    robot.Wait(1);
    ASSERT_TRUE(robot.Tap("#Menu_PackOpening/#btnContinue"));
    robot.Wait(1);
    // Closing the pack moves the screen on to the second series, whose prize can be claimed now
    // that the first is gone.
    EXPECT_TRUE(Robot::Sees("\"SERIES 2/5\""));
    EXPECT_TRUE(Robot::Sees("#btnClaimReward"));
}

TEST_F(EventScreensTest, TheSeasonPassButtonCountsTheXPOfAPrizeOpenedOverTheScreen)
{
    // The second series' prize holds season pass XP.
    OpenChase(robot, 5, 1);
    const auto season = ZBMainData::file->progressData.GetCurrentBattlepass();
    ASSERT_TRUE(season);
    const int before = season->Xp();
    ASSERT_TRUE(robot.Tap("#btnClaimReward"));
    robot.Wait(1);
    ASSERT_TRUE(robot.Tap("#Menu_PackOpening/#btnContinue"));
    robot.Wait(1);
    // Proves that the pack really paid XP. Otherwise a button that never refreshed would still
    // show the right number.
    ASSERT_GT(season->Xp(), before);
    // The button shows the XP still needed for the next level, held at 0 once the XP has reached
    // or passed it.
    const int missing = std::max(season->GetNextXP() - season->Xp(), 0);
    EXPECT_TRUE(Robot::Sees(fmt::format("#btnBattlepass/#txtScore/\"{}\"", missing)));
}

TEST_F(EventScreensTest, AnEventThatEndsDuringSquadSelectionTakesNoTokens)
{
    OpenChase(robot);
    ASSERT_NO_FATAL_FAILURE(PickFive());
    // The clock jumps after the squad is picked and before it is confirmed, so the event was open
    // on entry and has ended when the tokens would be taken. The balance stays at 10 and no match
    // is set up.
    Clock::Skip(TimeSpan::FromHours(13));
    ASSERT_TRUE(robot.Tap("#btnFinishSquadSelect"));
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("\"This event has ended.\""));
    EXPECT_EQ(User().Get(CurrencyType::EC), 10);
    EXPECT_EQ(ZBMatchTracker::CurrentStaticMatch(), nullptr);
}

TEST_F(EventScreensTest, AnEventWithBadDataDoesNoHarm)
{
    // Spoils one part of the event per line: the logo, the board, the first series' criteria and
    // prize, and the second series' match. The screen still has to open and lead on to squad
    // selection.
    Announce([](ZBSpecialEvent& evt) {
        evt.logoId = "../../etc/passwd";
        evt.leaderboard = "nothing";
        evt.format.tiers[0].criteria.clear();
        evt.format.tiers[0].rewardPack = "nothing";
        evt.format.tiers[1].matchid = "nothing";
    });
    OpenChase(robot);
    ASSERT_TRUE(robot.Tap("#actualTier/#btnPlay"));
    EXPECT_TRUE(IsOn(Menu_SquadSelect));

    // Two wins finish the first series. Its prize can be claimed even though the pack id names
    // nothing, and the next match then belongs to the second series, whose match id finds no row.
    WinNextMatch();
    WinNextMatch();
    EXPECT_EQ(ChaseRecord().score, 0);
    ASSERT_TRUE(robot.Tap("#btnClaimReward"));
    ASSERT_TRUE(robot.Tap("#actualTier/#btnPlay"));
    EXPECT_TRUE(Robot::Sees("\"Match unavailable\""));
    EXPECT_EQ(User().Get(CurrencyType::EC), 2);
}

TEST_F(EventScreensTest, TheCarouselWrapsAndWaitsLongerAfterAnArrow)
{
    // The hub starts on index 1 and turns by itself within five seconds. From 2, three presses of
    // the arrow go to 1, 0 and then round to the last event.
    EXPECT_EQ(Events().CurrentEventIndex(), 1);
    robot.Wait(5);
    EXPECT_EQ(Events().CurrentEventIndex(), 2);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(robot.Tap("#specialEventControl/#btnPrev"));
    // The arrows put off the next automatic turn: after 14 seconds the last event still shows, and
    // two seconds later the carousel wraps to 0.
    robot.Wait(14);
    EXPECT_EQ(Events().CurrentEventIndex(), Events().GetEventCount() - 1);
    robot.Wait(2);
    EXPECT_EQ(Events().CurrentEventIndex(), 0);
}

TEST_F(EventScreensTest, TheFirstLeagueCannotPlayEvents)
{
    Progress().trophiesProgress.points = 0;
    // The hub was already open when the points changed, so it needs a refresh to lock the events.
    Menus().menuSystem->RefreshMenu();
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("#lockedProgress"));
    EXPECT_FALSE(robot.Tap("#specialEventControl/#btnQuickmatch"));
}

TEST_F(EventScreensTest, ThePlayersOwnEntryTakesTheLastRowForGood)
{
    OpenChase(robot);
    ASSERT_TRUE(robot.Tap("\"Leaderboard\""));
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("#UITrophyLeaderboardItem[9]/#bgMine"));
    EXPECT_TRUE(Robot::Sees("#UITrophyLeaderboardItem[9]/\"Durban Storm\""));

    // The answer about the row's earlier entry is still on its way, and the new entry has no records to overrule it.
    auto* row = Menus().menuSystem->CurrentMenu()->GetInChildren<UITrophyLeaderboardItem>();
    // Passes a copy of the entry, so that the argument is not the row's own field while Set
    // replaces it.
    row->Set(platform::LeaderboardEntry(row->entry), "SquadOverall");
    // Sent at once after the first, before any answer can arrive. The tags in the name must show
    // as typed and not be read as formatting.
    row->Set({.playerId = "stranger", .displayName = "<b>Bold</b> XI"}, "SquadOverall");
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("#UITrophyLeaderboardItem[0]/\"<b>Bold</b> XI\""));
}

TEST_F(EventScreensTest, EachNotificationIsPendingOnceHoweverOftenTheGameIsKilled)
{
    // Counts pending notifications by title. The map sorts by character code, capitals first,
    // which is why the expected list has "New Superstars" ahead of "New challenges".
    const auto pendingTitles = [] {
        std::map<std::string, int> titles;
        for (const auto& notification : platform::Get().notifications.Pending())
            ++titles[notification.content.title];
        return titles;
    };
    // Each start reaches the hub and an event's screen, and ends without a chance to save.
    for (int start = 0; start < 3; ++start) {
        // SetUp has made the first start already, so only the later rounds start again. A count of
        // 2 would mean that a restart had scheduled a notification on top of the pending one.
        if (start > 0)
            Start("event-club");
        OpenChase(robot);
        EXPECT_THAT(pendingTitles(), testing::ElementsAre(testing::Pair("FREE REWARD AVAILABLE", 1),
                                                          testing::Pair("More FREE new players added!", 1),
                                                          testing::Pair("More new challenges ready!", 1),
                                                          testing::Pair("New Season Pass Challenges ready!", 1),
                                                          testing::Pair("New Superstars ready to unlock!", 1),
                                                          testing::Pair("New challenges ready!", 1),
                                                          testing::Pair("Ready to play?", 1)))
            << "start " << start;
    }
}

// A pack is told from another by the words on it, which read at every window where packs are on offer.
TEST_F(EventScreensTest, ThePacksOnOfferCarryWordsThatRead)
{
    const std::pair<const char*, std::function<void()>> places[] = {
        {"daily rewards", [] { Menus().GoToDailyRewards(); }},
        {"token shop",
         [this] {
             OpenChase(robot);
             EXPECT_TRUE(robot.Tap("\"Token shop\""));
         }},
    };
    for (const auto& [place, open] : places) {
        open();
        // The shapes run from 4:3 through 16:9 to wider than 2:1, since pictures scale differently
        // in each. The last size stays in force when the next place opens, and the loop then sets
        // it anew.
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
            Screen::SetSize(size);
            robot.Wait(1);
            std::vector<std::string> packs = drive::SmallWordsInPictures();
            // Keeps only the findings on pack pictures, so small words elsewhere on the screen do
            // not fail the test.
            std::erase_if(packs, [](const std::string& fault) { return fault.find("Packs/") == std::string::npos; });
            EXPECT_THAT(packs, testing::IsEmpty()) << place << " at " << size.x << "x" << size.y;
        }
    }
}

} // namespace
} // namespace luminars
