/*
 * Tests the device services for advertisements, notifications and analytics through the game's own
 * calls, with the fixture's local platform behind them. Some tests raise platform notices by hand
 * or put in a listening backend, to reach cases that a normal run does not bring about. The
 * counters and lists are checked as running totals, so the order of the steps within a test
 * matters.
 */
#include "platform/local/local_backend.h"
#include "services/small_backend.h"
#include "services/zb_ads.h"

namespace luminars {
namespace {

using DeviceServicesTest = SmallBackendTest;

TEST_F(DeviceServicesTest, ARewardIsPaidOnceAndOnlyForAnAdvertisementWatchedToTheEnd)
{
    int rewards = 0;
    int skips = 0;
    // Both counters last for the whole test, so each check also shows that earlier showings added
    // nothing late.
    const auto show = [&] {
        ZBAds::ShowRewarded(Counting(rewards), Counting(skips));
        Settle();
    };
    // Nothing has been initialised yet, so no advertisement can be shown and the skip action runs
    // instead.
    show();
    EXPECT_EQ(skips, 1);

    ZBAds::Initialize();
    ZBAds::Initialize();
    Scheduler::StepFor(1);
    show();
    // Closed before its end, so it pays nothing. The final count of skips is still 1, so it does
    // not run the skip action either.
    platform::Get().ads.Close();
    Scheduler::StepFor(10);
    EXPECT_EQ(rewards, 0);

    show();
    Scheduler::StepFor(10);
    // Repeats the notice after the reward was paid; the count must stay at 1.
    platform::Get().ads.OnNotice.Raise(platform::AdKind::Rewarded, platform::AdNotice::RewardReceived);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(skips, 1);

    ZBAds::ShowInterstitial();
    Settle();
    EXPECT_EQ(platform::Get().ads.Showing(), platform::AdKind::Interstitial);
    Scheduler::StepFor(10);
    EXPECT_TRUE(ZBAds::IsInterstitialReady());
}

// The menu starts the service after every load of its scene, and each start adds its own handler of the service's
// "initialised" notice. The failure action of a showing stays until the next showing replaces it.
TEST_F(DeviceServicesTest, EveryStartLoadsAgainAndAFailedShowingRunsTheKeptFailureAction)
{
    const auto loads = [&] { return std::ranges::count(log.lines, "RequestInterstitial"); };
    ZBAds::Initialize();
    Scheduler::StepFor(1);
    EXPECT_EQ(loads(), 1);
    ZBAds::Initialize();
    Scheduler::StepFor(1);
    // The second start raises a notice that both handlers hear, so it adds two loads to the first:
    // 1 + 2 = 3.
    EXPECT_EQ(loads(), 3);

    // A card already on screen makes the rewarded one fail to display.
    ZBAds::ShowInterstitial();
    Settle();
    int rewards = 0;
    int skips = 0;
    ZBAds::ShowRewarded(Counting(rewards), Counting(skips));
    Settle();
    EXPECT_EQ(skips, 1);
    // No new showing comes in between, so this second notice runs the same failure action again
    // and takes skips from 1 to 2.
    platform::Get().ads.OnNotice.Raise(platform::AdKind::Rewarded, platform::AdNotice::DisplayFailed);
    EXPECT_EQ(skips, 2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(DeviceServicesTest, OneNotificationOfEachKindIsPendingAlsoAcrossARestart)
{
    const auto pendingBodies = [] {
        std::vector<std::string> bodies;
        for (const auto& notification : platform::Get().notifications.Pending())
            bodies.push_back(notification.content.body);
        return bodies;
    };
    // The second round schedules everything again while the notifications of the first are still
    // pending after a restart. The list must stay at five, so each new one has to replace its
    // predecessor.
    for (int start = 0; start < 2; ++start) {
        User().notifications.ReengagementNotifications();
        User().notifications.SetDailyRewardNotification(Clock::UtcNow().AddDays(2));
        User().notifications.SetEventCurrencyNotification(Clock::UtcNow().AddHours(1), 5);
        ZBMainData::SaveFile();
        Restart();
        EXPECT_THAT(pendingBodies(),
                    testing::ElementsAre("Event Tokens are 5/5 FULL!", "Can you beat these new targets?",
                                         "Get your daily free reward now", "Collect trophies for new rewards!",
                                         "Top-rated cricketers now available!"));
    }

    ZBServerSettings::Override(ZBServerSettings::NOTIFICATIONS_REENGAGEMENT, "false");
    User().notifications.ReengagementNotifications();
    ZBNotifications().ClearNotification(User().notifications.energy);
    // Switching off the reengagement kind and clearing the energy one leaves two of the five.
    EXPECT_EQ(pendingBodies().size(), 2u);

    // A new save knows nothing of the notifications set by the old one, yet none of them may stay
    // pending.
    RestartWithoutTheSave();
    EXPECT_THAT(pendingBodies(), testing::IsEmpty());
}

TEST_F(DeviceServicesTest, AnalyticsGoOnlyWhereTheSettingsAllow)
{
    // Keeps the last body sent under each name and calls neither callback, so nothing reaches the
    // real event store.
    struct ListeningBackend : platform::LocalBackend {
        using LocalBackend::LocalBackend;
        void WritePlayerEvent(std::string name, platform::EventParameters body, platform::OnDone,
                              platform::OnError) override
        {
            events[name] = body;
        }
        std::map<std::string, platform::EventParameters> events;
    };
    auto listening = std::make_unique<ListeningBackend>(BackendFile(), content);
    // Taken before the move. The unique_ptr hands over ownership without moving the object, so the
    // reference stays valid while the platform keeps this backend.
    const auto& playerEvents = listening->events;
    platform::Get().backend = std::move(listening);
    std::vector<std::string> recorded;
    platform::Get().analytics.OnRecorded.Subscribe(
        Scope::Process(), [&](const std::string& name, const auto&) { recorded.push_back(name); });

    // Sent before any settings have been loaded, so it may appear in the log but at neither
    // destination.
    ZBAnalytics::TrackEvent("TooEarly");
    content->titleData["settings"] = "an_u,false";
    ASSERT_TRUE(Connect());
    // The caller's app_version of 1 must be replaced by the real version code, while cards passes
    // through unchanged.
    ZBAnalytics::TrackEvent("ForBackend", {{"cards", 5}, {"app_version", 1}});
    // Turns the two switches round: an_u lets events through to the engine's analytics and an_p to
    // the backend. Setup then applies them, so each of the two later events arrives at one place
    // only.
    ZBServerSettings::LoadFromString("an_u,true|an_p,false");
    ZBAnalytics::Setup();
    ZBAnalytics::TrackEvent("ForEngine");

    EXPECT_TRUE(log.Has("ANALYTICS: TooEarly"));
    EXPECT_THAT(recorded, testing::ElementsAre("ForEngine"));
    const platform::EventParameters body = {{"cards", 5}, {"app_version", ZBVersion::androidCode}};
    EXPECT_THAT(playerEvents, testing::ElementsAre(testing::Pair("ForBackend", body)));
}

} // namespace
} // namespace luminars
