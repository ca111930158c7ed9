/*
 * Exercises the platform services through a fixture that installs them over a temporary data
 * folder, a virtual clock and a host that merely records what it is handed. Restart installs them
 * afresh over the same folder, so what a test still finds afterwards has come through the files.
 * Time moves only when a test skips the clock or steps the Scheduler, and services answer through
 * events that tests subscribe to with the fixture's scope.
 */
#include "platform/platform.h"

#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "platform/secrets.h"

#include <gmock/gmock.h>

namespace luminars::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlatformTest : public testing::Test {
protected:
    PlatformTest()
    {
        Files::isSyncing = false;
        Clock::UseVirtual(DateTime::FromDate(2027, 3, 1));
        Restart();
    }

    // The body runs before the members are destroyed, so the services go while the folder and the
    // list their host callbacks write to still exist.
    ~PlatformTest() override { Uninstall(); }

    // Plays the part of closing and reopening the game. The folder and handedToHost carry over,
    // while a test has to fetch its services from Get() again.
    void Restart()
    {
        ResetGlobals();
        // Tests look achievements up by position: at(0) is "fifty" and at(1) is "sixes", which
        // takes ten steps.
        Install({.dataFolder = folder.Path(),
                 .achievements = {{.id = "fifty"}, {.id = "sixes", .steps = 10}},
                 .host = {.copyToClipboard = [this](const std::string& text) { handedToHost.push_back(text); },
                          .openUrl =
                              [this](const std::string& url) {
                                  handedToHost.push_back(url);
                                  return true;
                              }}});
    }

    TemporaryFolder folder;
    std::vector<std::string> handedToHost;
    Scope scope;
};

TEST(Secrets, Sha256MatchesThePublishedDigests)
{
    EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // These 56 bytes, with one byte of padding mark and eight of length, come to 65, so the digest
    // has to run over a second 64-byte block.
    EXPECT_EQ(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST_F(PlatformTest, TheDeviceIdIsKeptAndDoesNotFollowTheSeed)
{
    const std::string id = Get().device.Id();
    Restart();
    EXPECT_EQ(Get().device.Id(), id);

    // Both devices are made straight after the same seeding, so ids drawn from Random would be
    // equal.
    Random::Seed(1);
    const Device first({}, {});
    Random::Seed(1);
    EXPECT_NE(Device({}, {}).Id(), first.Id());
}

TEST_F(PlatformTest, OnlyWebAndMailLinksReachTheHost)
{
    // The near misses matter: a leading space, a scheme that merely starts with "http", and a line
    // break inside an otherwise good link.
    for (const char* url :
         {"file:///etc/passwd", "market://details", "--help", " http://a", "httpx://a", "http://a\nb", ""})
        EXPECT_FALSE(Get().device.OpenLink(url)) << url;
    EXPECT_TRUE(Get().device.OpenLink("HTTPS://example.org"));
    EXPECT_TRUE(Get().device.OpenLink("mailto:a@example.org"));
    Get().device.Share("p1234");
    // Links and shared text land in one list, so this also proves that the refused links left
    // nothing behind and that the accepted ones arrived unaltered, capitals included.
    EXPECT_THAT(handedToHost, ElementsAre("HTTPS://example.org", "mailto:a@example.org", "p1234"));
}

TEST_F(PlatformTest, OnlyARewardedCardWatchedToItsEndPays)
{
    using enum AdNotice;
    AdService& ads = Get().ads;
    std::vector<AdNotice> notices;
    ads.OnNotice.Subscribe(scope, [&](AdKind, AdNotice notice) { notices.push_back(notice); });
    // Runs one ad from loading to closing and returns the notices of that run alone, as the list
    // is cleared first.
    const auto watch = [&](AdKind kind, float seconds) {
        notices.clear();
        ads.Load(kind, "unit");
        Scheduler::Step();
        ads.Show(kind, "unit");
        Scheduler::StepFor(seconds);
        ads.Close();
        // Time goes on after closing, so a reward timer still running would show up: a card closed
        // at 4.9 seconds would otherwise pass five here.
        Scheduler::StepFor(10);
        EXPECT_FALSE(ads.IsReady(kind, "unit"));
        return notices;
    };

    // Before Initialize both loading and showing fail, and closing what was never shown adds no
    // Hidden.
    EXPECT_THAT(watch(AdKind::Rewarded, 6), ElementsAre(LoadFailed, DisplayFailed));
    ads.Initialize("key", "player");
    Scheduler::Step();
    // 4.9 and 5.1 seconds lie on either side of the five that earn the reward; an interstitial
    // earns none even beyond them.
    EXPECT_THAT(watch(AdKind::Rewarded, 4.9f), ElementsAre(Loaded, Displayed, Hidden));
    EXPECT_THAT(watch(AdKind::Rewarded, 5.1f), ElementsAre(Loaded, Displayed, RewardReceived, Hidden));
    EXPECT_THAT(watch(AdKind::Interstitial, 5.1f), ElementsAre(Loaded, Displayed, Hidden));
}

TEST_F(PlatformTest, NotificationsSurviveARestartAndFallDueUnlessCancelled)
{
    const auto schedule = [](const char* title, int hours) {
        return Get().notifications.Schedule({.title = title}, Clock::UtcNow().AddHours(hours));
    };
    const std::string later = schedule("later", 5);
    const std::string cancelled = schedule("cancelled", 1);
    const std::string missed = schedule("missed", 2);
    Get().notifications.Cancel(cancelled);
    // Three hours on, "cancelled" (1) and "missed" (2) are both past due and "later" (5) has two
    // hours to go, so only the cancellation keeps the first from being delivered.
    Clock::Skip(TimeSpan::FromHours(3));
    Restart();

    std::vector<std::string> seen;
    NotificationService& notifications = Get().notifications;
    // Opening each notification as it is delivered leads on to OnOpened, whose foreground flag
    // tells one that fell due before the restart from one that falls due during play.
    notifications.OnDelivered.Subscribe(scope, [&](const Notification& due) { notifications.Open(due.id); });
    notifications.OnOpened.Subscribe(scope, [&](const OpenedNotification& opened) {
        seen.push_back(opened.content.title + (opened.isAppInForeground ? " in play" : " while away"));
    });
    Scheduler::StepFor(1);
    EXPECT_THAT(seen, ElementsAre("missed while away"));
    // Six hours have now passed in all, which is beyond the five of "later".
    Clock::Skip(TimeSpan::FromHours(3));
    Scheduler::StepFor(1);
    EXPECT_THAT(seen, ElementsAre("missed while away", "later in play"));
    // An id given out after a restart must not repeat an earlier one, even that of a notification
    // already cancelled or delivered.
    EXPECT_THAT((std::vector{later, cancelled, missed}), testing::Not(testing::Contains(schedule("new", 1))));
}

TEST_F(PlatformTest, AchievementsAddUpAcrossRestartsAndUnlockOnce)
{
    Get().gameServices.Increment("sixes", 6);
    Get().gameServices.Unlock("fifty");
    Get().gameServices.Increment("sixes", 3);
    Restart();

    GameServices& services = Get().gameServices;
    std::vector<std::string> unlocked;
    services.OnUnlocked.Subscribe(scope, [&](const AchievementDefinition& done) { unlocked.push_back(done.id); });
    EXPECT_EQ(services.Achievements().at(1).progress, 9);
    // "fifty" was unlocked before the restart and "unknown" is not defined, so neither may raise
    // OnUnlocked.
    services.Unlock("fifty");
    services.Unlock("unknown");
    // Progress stands at 9, so a plain int sum would overflow; the count has to stop at the ten
    // steps, and a further increment must not unlock again.
    services.Increment("sixes", INT_MAX);
    services.Increment("sixes", 1);
    EXPECT_THAT(unlocked, ElementsAre("sixes"));
    EXPECT_EQ(services.Achievements().at(1).progress, 10);
}

TEST_F(PlatformTest, DamagedServiceFilesDoNotStopTheGame)
{
    // The services are taken down first, so that nothing they write can replace the damaged
    // contents.
    Uninstall();
    for (const char* name : {"device-id", "notifications.json", "achievements.json"})
        ASSERT_TRUE(Files::Replace(folder.Path() / name, "{\"pending\": 3"));
    Restart();
    EXPECT_EQ(Get().device.Id().size(), secretLength);
    EXPECT_THAT(Get().notifications.Pending(), IsEmpty());
    EXPECT_EQ(Get().gameServices.Achievements().at(0).progress, 0);
}

TEST_F(PlatformTest, TheAnalyticsFileHoldsTheLatestEventsAndStaysSmall)
{
    for (int ball = 0; ball < 1000; ++ball)
        Get().analytics.Record("Ball", {{"n", ball}, {"padding", std::string(1000, 'x')}});
    const std::string text = Files::Read(folder.Path() / "analytics.jsonl").value();
    // Each line is a little over 1000 bytes, so the slack of 2000 lets the file overshoot its
    // limit by about one event.
    EXPECT_LT(text.size(), AnalyticsLog::maxFileBytes + 2000);
    // Trimming drops the final line break, which would otherwise leave an empty last piece instead
    // of event 999.
    EXPECT_EQ(Json::Parse(Split(Trim(text), '\n').back()).value()["parameters"]["n"].AsInteger(), 999);
}

TEST_F(PlatformTest, DeploymentSettingsFallBackToTheirDefaults)
{
    const auto file = folder.Path() / "deployment.json";
    ASSERT_TRUE(Files::Replace(file, R"({"discordLink": "https://example.org", "achievements": {"fifty": "A1"}})"));
    const auto settings = DeploymentSettings::Load(file);
    EXPECT_EQ(settings.discordLink, "https://example.org");
    EXPECT_EQ(settings.achievements.fifty, "A1");
    EXPECT_EQ(settings.titleId, DeploymentSettings().titleId);

    // One value of the wrong type rejects the whole file: titleId is well formed here, yet its
    // default is expected.
    ASSERT_TRUE(Files::Replace(file, R"({"titleId": "half read", "discordLink": 3})"));
    EXPECT_EQ(DeploymentSettings::Load(file).titleId, DeploymentSettings().titleId);
}

} // namespace
} // namespace luminars::platform
