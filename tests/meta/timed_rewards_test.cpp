/*
 * Tests the rewards that time unlocks: packs in slots, a daily calendar with two tracks, packs
 * paid for with XP from runs, and free packs on a timer. A test puts the player's progress into
 * some state, moves the virtual clock, restarts or cuts off the backend where that matters, and
 * reads the progress again. Two clocks are in play: the server's decides what is due, and the
 * device's says when a notification shows, so two tests set them hours apart. Backend answers
 * arrive through callbacks, and the helpers step the scheduler until one has come.
 */
#include "data/sheet_pack.h"
#include "meta/free_pack_manager.h"
#include "meta/meta_fixture.h"

namespace luminars {
namespace {

using Reason = ZBDailyRewardData::ClaimReason;
using State = ZBPackSlotData::UnlockState;

class PackSlotsTest : public MetaFixture {
protected:
    // An hour to unlock, or 10 gold.
    void SetUp() override
    {
        // The title data is filled in before the base SetUp, so that what SetUp loads includes the
        // pack the loop asks for.
        content->titleData["packs"] = R"({"packs": [{"id": "rare", "packType": 2}]})";
        MetaFixture::SetUp();
        // Three packs leave one slot free: the first test adds a fourth and is refused a fifth.
        for (int slot = 0; slot < 3; ++slot)
            ASSERT_TRUE(Slots().AddPackToSlots(*ZBBackend::GetPack("rare")));
    }

    static ZBPackSlotProgressData& Slots() { return Progress().packSlots; }
    // Looks the slot up anew at each call, so it follows a restart or a removed pack. Once slot 0
    // is taken out, the former slot 1 answers to index 0.
    static ZBPackSlotData& Slot(int index) { return *Slots().packsToOpen.at(index); }
    static std::optional<DateTime> ReadyNotice() { return NotificationTime(ZBNotifications::NOTIFY_ID_PACKREADY); }

    // Runs ValidatePack before reading the state, so that the answer reflects the present time and
    // not the last check.
    static bool IsReady(int index)
    {
        Slots().ValidatePack(Slot(index));
        return Slot(index).state == State::UnlockedAndReady;
    }
};

// Slot 9 does not exist and is ignored, slot 1 starts, and slot 0 is then refused and stays
// queued. The pack is ready 60 minutes after its start and not at 59, and the restart in between
// loses no time. A ready pack still blocks the next start until CompletePackUnlock takes it out,
// which brings four packs down to three.
TEST_F(PackSlotsTest, OnePackUnlocksAtATimeAcrossARestart)
{
    EXPECT_TRUE(Slots().AddPackToSlots(*ZBBackend::GetPack("rare")));
    EXPECT_FALSE(Slots().AddPackToSlots(*ZBBackend::GetPack("rare")));
    Slots().StartUnlockingSlot(9);
    Slots().StartUnlockingSlot(1);
    Slots().StartUnlockingSlot(0);
    EXPECT_EQ(Slot(0).state, State::Queued);

    SkipMinutes(59);
    Restart();
    EXPECT_FALSE(IsReady(1));
    SkipMinutes(1);
    EXPECT_TRUE(IsReady(1));
    EXPECT_FALSE(Slots().CanStartUnlockingSlot());

    EXPECT_EQ(Slots().CompletePackUnlock(1), ZBBackend::GetPack("rare"));
    EXPECT_FALSE(NotificationTime(ZBNotifications::NOTIFY_ID_PACKWAITING));
    Restart();
    EXPECT_EQ(Slots().packsToOpen.size(), 3u);
    EXPECT_TRUE(Slots().CanStartUnlockingSlot());
}

TEST_F(PackSlotsTest, ADeviceClockThatIsAheadOpensNothingEarly)
{
    // Puts the server five hours behind the device. A start kept in server time but compared with
    // the device's clock would look five hours old, and the one-hour pack would open at once.
    ZBBackend::lastCachedServerTime = ZBBackend::lastCachedServerTime.AddHours(-5);
    Slots().StartUnlockingSlot(0);
    EXPECT_FALSE(IsReady(0));
    EXPECT_EQ(ReadyNotice(), Clock::UtcNow().AddHours(1));
}

// The price shrinks with the time left: after 6 of 60 minutes, 54 remain and 10 gold becomes 9. A
// video lowers it further without any time passing. Slot 1 has not started, so it keeps the full
// price.
TEST_F(PackSlotsTest, TheGoldPriceFallsWithTheWait)
{
    Slots().StartUnlockingSlot(0);
    EXPECT_EQ(Slot(0).GetInstaUnlockCost(), 10);
    SkipMinutes(6);
    EXPECT_EQ(Slot(0).GetInstaUnlockCost(), 9);
    Slots().WatchVideoReduceTime(Slot(0));
    EXPECT_EQ(Slot(0).GetInstaUnlockCost(), 5);
    SkipMinutes(29);
    EXPECT_EQ(Slot(0).GetInstaUnlockCost(), 1);
    EXPECT_EQ(Slot(1).GetInstaUnlockCost(), 10);

    // The price also depends on packType: type 4 costs 50 where type 2 costs 10.
    Slot(1).packID = ZBBackend::AddPack({.id = "legendary", .packType = 4})->id;
    EXPECT_EQ(Slot(1).GetInstaUnlockCost(), 50);
}

TEST_F(PackSlotsTest, AVideoCountsOnceAndTheNotificationFollowsIt)
{
    // A video for a pack that is still queued is not counted, so the flag stays clear for later.
    Slots().WatchVideoReduceTime(Slot(0));
    EXPECT_FALSE(Slot(0).hasReducedTime);

    Slots().StartUnlockingSlot(0);
    SkipMinutes(10);
    Restart();
    // The first call moves the end from 50 minutes away to 30, and the second must change nothing.
    Slots().WatchVideoReduceTime(Slot(0));
    Slots().WatchVideoReduceTime(Slot(0));
    const DateTime ready = Clock::UtcNow().AddMinutes(30);
    // This is one moment on two clocks: GetTimeToUnlock answers in server time, and the
    // notification is set in device time.
    EXPECT_EQ(Slots().GetTimeToUnlock(Slot(0)), ZBBackend::CalculateServerTimeCached().AddMinutes(30));
    EXPECT_EQ(ReadyNotice(), ready);
    EXPECT_EQ(NotificationTime(ZBNotifications::NOTIFY_ID_PACKWAITING2), ready.AddDays(1));

    // Opening the queued pack in slot 2 must leave the notification for slot 0 alone. Opening slot
    // 0 itself removes it.
    ASSERT_TRUE(Slots().CompletePackUnlock(2));
    EXPECT_EQ(ReadyNotice(), ready);
    ASSERT_TRUE(Slots().CompletePackUnlock(0));
    EXPECT_FALSE(ReadyNotice());

    // Two packs are gone, so index 0 is now the pack that began in slot 1, with its video unused.
    // Watched after 20 minutes, the video ends the wait at once.
    Slots().StartUnlockingSlot(0);
    SkipMinutes(20);
    Slots().WatchVideoReduceTime(Slot(0));
    EXPECT_TRUE(IsReady(0));
}

TEST_F(PackSlotsTest, AnUnknownPackKeepsItsSlotAndHoldsUpNoOther)
{
    // A pack whose id has no definition cannot start or be opened, but it is not thrown away
    // either, and another slot may still start. An index of -1 is refused in the same way.
    Slot(0).packID = "gone";
    Slots().StartUnlockingSlot(0);
    EXPECT_TRUE(Slots().CanStartUnlockingSlot());
    EXPECT_FALSE(Slots().CompletePackUnlock(0));
    EXPECT_FALSE(Slots().CompletePackUnlock(-1));
    EXPECT_EQ(Slots().packsToOpen.size(), 3u);
}

class DailyRewardsTest : public MetaFixture {
protected:
    static constexpr bool freeTrack = false;
    static constexpr bool premiumTrack = true;

    void SetUp() override
    {
        MetaFixture::SetUp();
        // One week gives days 0 to 6, whatever calendar the base SetUp loaded.
        ZBBackend::dailyRewardsFromServer.weeks.resize(1);
    }

    static ZBDailyRewardData& Daily() { return Progress().dailyRewards; }

    // How far the daily notification is from that moment on the device's clock. The server's time is read to the
    // millisecond, so the device's moment may differ by less than one.
    static double NoticeSecondsFrom(DateTime moment)
    {
        const auto when = NotificationTime("FREE REWARD AVAILABLE");
        // A missing notification counts as infinitely far away, so a check for a small distance
        // fails.
        return when ? std::abs((*when - moment).TotalSeconds()) : std::numeric_limits<double>::infinity();
    }

    static std::optional<Reason> Ask(int day, bool track)
    {
        std::optional<Reason> answer;
        Daily().CanClaimReward(
            day, track, [&](Reason reason, DateTime) { answer = reason; }, false);
        EXPECT_TRUE(Scheduler::StepUntil([&] { return answer.has_value(); }));
        return answer;
    }

    // Both callbacks set the same optional, so a refusal counts as an answer too. With no answer
    // at all, the expectation fails and the claim counts as refused.
    static bool Claim(int day, bool track)
    {
        std::optional<bool> isGranted;
        Daily().ClaimReward(
            day, track, [&] { isGranted = true; }, [&] { isGranted = false; });
        EXPECT_TRUE(Scheduler::StepUntil([&] { return isGranted.has_value(); }));
        return isGranted.value_or(false);
    }
};

TEST_F(DailyRewardsTest, OneNewDayEvery24HoursUntilTheCalendarEnds)
{
    EXPECT_EQ(Ask(0, freeTrack), Reason::Success);
    EXPECT_TRUE(Claim(0, freeTrack));
    EXPECT_FALSE(Claim(0, freeTrack));
    SkipHours(23.9);
    // Within the 24 hours the wait is reported even for a claimed day. Once they are over, the
    // same question gives AlreadyClaimed.
    EXPECT_EQ(Ask(0, freeTrack), Reason::NeedToWait);
    EXPECT_FALSE(Claim(1, freeTrack));

    // Missed days are not lost.
    SkipHours(100);
    EXPECT_EQ(Ask(0, freeTrack), Reason::AlreadyClaimed);
    EXPECT_EQ(Ask(2, freeTrack), Reason::WrongLevel);
    for (int day = 1; day < 7; ++day) {
        EXPECT_TRUE(Claim(day, freeTrack)) << day;
        SkipHours(24);
    }
    EXPECT_EQ(Ask(7, freeTrack), Reason::WrongLevel);
    EXPECT_FALSE(Claim(3, freeTrack));
    EXPECT_EQ(Daily().GetCurrentReward(), 7);
}

TEST_F(DailyRewardsTest, ALaggingTrackCatchesUpWithoutWaiting)
{
    ASSERT_TRUE(Claim(0, freeTrack));
    SkipHours(24);
    ASSERT_TRUE(Claim(1, freeTrack));
    // The free track has just opened day 1, which set this moment. The premium track may take days
    // 0 and 1 an hour later without moving it, but day 2 is new to both tracks and has to wait.
    const DateTime refresh = Daily().NextRefresh();
    SkipHours(1);
    EXPECT_TRUE(Claim(0, premiumTrack));
    EXPECT_TRUE(Claim(1, premiumTrack));
    EXPECT_EQ(Ask(2, premiumTrack), Reason::NeedToWait);
    EXPECT_EQ(Daily().NextRefresh(), refresh);
    EXPECT_LT(NoticeSecondsFrom(refresh), 0.01);
}

// The day is counted on the server's clock, and the device shows the notification by its own.
TEST_F(DailyRewardsTest, TheNotificationComesADayAfterTheClaimOnTheDevicesClock)
{
    ZBBackend::lastCachedServerTime = ZBBackend::lastCachedServerTime.AddHours(5);
    const DateTime claimedOnDevice = Clock::UtcNow();
    ASSERT_TRUE(Claim(0, freeTrack));
    // Confirms that the claim left the five hours between the clocks in place, since without them
    // the check below would prove nothing.
    ASSERT_EQ((ZBBackend::CalculateServerTimeCached() - Clock::UtcNow()).TotalHours(), 5);

    // The claim is kept to the second.
    EXPECT_LT(NoticeSecondsFrom(claimedOnDevice.AddDays(1)), 1);
}

TEST_F(DailyRewardsTest, TheBackendRemembersAClaimThatTheSaveForgot)
{
    int granted = 0;
    // The second claim is sent before the first has settled, and the prize must still be granted
    // once.
    Daily().ClaimReward(0, freeTrack, [&] { ++granted; }, {});
    Daily().ClaimReward(0, freeTrack, [&] { ++granted; }, {});
    Settle();
    EXPECT_EQ(granted, 1);

    Daily().save = {};
    EXPECT_EQ(Ask(0, freeTrack), Reason::NeedToWait);
}

TEST_F(DailyRewardsTest, TheSaveHoldsADayAndItsPrizeBeforeTheBackendHearsOfIt)
{
    // Cuts the backend off at the moment the prize is granted, so the claim can be found
    // afterwards in the save alone.
    const auto grant = [this] {
        ++User().matchesPlayed;
        SetBackendUp(false);
    };
    // On the first day the backend has no record, and on the second an old one.
    for (const int day : {0, 1}) {
        SkipHours(24);
        Daily().ClaimReward(day, freeTrack, grant, {});
        Settle();
        // Reloading drops what was held only in memory, so the count shows that the prize had
        // reached the file.
        ZBMainData::LoadFile();
        EXPECT_EQ(User().matchesPlayed, day + 1);

        SetBackendUp(true);
        EXPECT_EQ(Ask(day, freeTrack), Reason::NeedToWait);
        Settle();
        // With the save emptied, the wait can come only from the backend, which has caught up by
        // now.
        Daily().save = {};
        EXPECT_EQ(Ask(day, freeTrack), Reason::NeedToWait);
    }
}

TEST_F(DailyRewardsTest, WithoutTheBackendEveryCallAnswersAndNothingIsUsedUp)
{
    // The server's time is still known, so it is reading the record that fails.
    SetBackendUp(false);
    EXPECT_FALSE(Claim(0, freeTrack));
    EXPECT_EQ(Daily().save, DailyRewardSave());
    SkipHours(1);
    EXPECT_FALSE(Claim(0, freeTrack));
    EXPECT_EQ(Ask(0, freeTrack), Reason::Failed);

    SetBackendUp(true);
    EXPECT_TRUE(Claim(0, freeTrack));
}

class RunsPackTest : public MetaFixture {
protected:
    static ZBRunsPackProgressData& Runs() { return Progress().runsPackProgressData; }

    static RunsPackRefreshEvent Refresh()
    {
        std::optional<RunsPackRefreshEvent> answer;
        Runs().GetRefreshSession([&](const RunsPackRefreshEvent& event) { answer = event; });
        Scheduler::StepUntil([&] { return answer.has_value(); });
        return answer.value();
    }
};

// The costs are 100, 500 and then 800, so 650 XP pays for two packs and leaves 50. The next day
// starts again at 100, and the leftover XP stays.
TEST_F(RunsPackTest, EachPackCostsMoreUntilMidnight)
{
    const DateTime midnight = startTime.Date().AddDays(1);
    EXPECT_NEAR((Refresh().nextSessionStart - midnight).TotalSeconds(), 0, 1);
    User().matchesPlayed = 1;
    EXPECT_TRUE(Runs().CanGiveReward());
    Runs().AddXP(650);
    EXPECT_FALSE(Runs().CanGiveReward());

    EXPECT_TRUE(Runs().RedeemPack());
    EXPECT_TRUE(Runs().RedeemPack());
    EXPECT_FALSE(Runs().RedeemPack());
    EXPECT_EQ(Runs().xp, 50);

    SkipHours(11.9);
    Refresh();
    EXPECT_EQ(Runs().NextXp(), 800);
    SkipHours(0.2);
    // Midnight has passed, but the price stays at 800 until a refresh succeeds.
    SetBackendUp(false);
    EXPECT_TRUE(Refresh().error);
    EXPECT_EQ(Runs().NextXp(), 800);
    SetBackendUp(true);
    EXPECT_FALSE(Refresh().error);
    Restart();
    EXPECT_EQ(Runs().NextXp(), 100);
    EXPECT_EQ(Runs().xp, 50);
}

TEST_F(RunsPackTest, ThePackFollowsTheLeagueAndNoRunsAreSpentWithoutOne)
{
    Runs().AddXP(1000);
    const ZBPack* first = Runs().RedeemPack();
    Progress().trophiesProgress.points = 150;
    EXPECT_THAT(Runs().GetPacksAvailable(), testing::ElementsAre(testing::Ne(first)));

    // No pack can be found now, so nothing is charged: 1000 XP less 100 for the first pack is
    // still 900.
    ZBServerSettings::Override("rp_d", "gone");
    EXPECT_FALSE(Runs().RedeemPack());
    EXPECT_EQ(Runs().xp, 900);
}

using FreePacksTest = RulesFixture;

TEST_F(FreePacksTest, FiveComeInARowAndThenALongWait)
{
    FreePackManager packs;
    for (int pack = 0; pack < 5; ++pack) {
        Clock::Skip(TimeSpan::FromSeconds(601));
        ASSERT_TRUE(packs.CanGetFreePack()) << pack;
        packs.OpenFreePack(false);
        EXPECT_FALSE(packs.CanGetFreePack());
    }
    // The timer shows whole hours less these 57 seconds, 60:00 - 0:57 = 59:03, so
    // OpenFreePack(true) did not restart the wait.
    Clock::Skip(TimeSpan::FromSeconds(57));
    packs.OpenFreePack(true);
    EXPECT_EQ(packs.GetPackTimerString(packs.NextFreePack()), "FREE Pack IN 59:03");
    Clock::Skip(TimeSpan::FromHours(18));
    EXPECT_EQ(packs.GetPackTimerString(packs.NextFreePack()), "GET FREE Pack");
    packs.OpenFreePack(false);
    // The long wait brought back five packs, and one has just been opened.
    EXPECT_EQ(packs.freePacksLeft, 4);
}

} // namespace
} // namespace luminars
