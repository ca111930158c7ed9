/*
 * Checks the way from a signed-out game to a usable session: naming the player, retrying, holding
 * calls back until signed in, and the version check and server time that follow. Most of it
 * concerns callbacks, which must run exactly once whether a call succeeds, fails or has to wait.
 * Counting turns each callback into a number, and Scheduler and Clock move time forward by hand,
 * so the retry and cache intervals are tested without waiting.
 */
#include "core/game_flow.h"
#include "services/mp_controller.h"
#include "services/small_backend.h"
#include "services/zb_facebook_connector.h"
#include "support/backend_player.h"

namespace luminars {
namespace {

using SignInTest = SmallBackendTest;

TEST_F(SignInTest, ANewPlayerIsNamedAfterTheirIdAndKeepsOnlyOurNamesOrOneTheyChose)
{
    ASSERT_TRUE(SignInAndWait());
    Settle();
    const std::string id = MPCenter::PlayerID;
    EXPECT_EQ(MPCenter::PlayerName, "p" + id.substr(0, 6));
    EXPECT_TRUE(MPController::IsAuthenticated());
    EXPECT_TRUE(User().usesGooglePlayGames);

    const std::string ours = "p" + id.substr(0, 6);
    // Rows run in order on one account. A chosen name stays whatever it looks like. One that was
    // not chosen stays if it has the form of pace.attack, but Night Watch with its space and Pace
    // with its capital are replaced by the name made from the id.
    const struct {
        std::string name;
        bool isChosen;
        std::string after;
    } cases[] = {{"Night Watch", true, "Night Watch"},
                 {"pace.attack", false, "pace.attack"},
                 {"Night Watch", false, ours},
                 {"Pace", false, ours}};
    for (const auto& [name, isChosen, after] : cases) {
        ZBBackend::SetUsername(name, {}, {});
        // The name is stored by the backend and this flag by the save, so both must be written
        // before the restart for the next sign-in to judge them together.
        User().hasChangedUsername = isChosen;
        ZBMainData::SaveFile();
        Settle();
        Restart();
        ASSERT_TRUE(SignInAndWait());
        Settle();
        EXPECT_EQ(MPCenter::PlayerID, id);
        EXPECT_EQ(MPCenter::PlayerName, after) << name << (isChosen ? ", chosen" : "");
    }
}

TEST_F(SignInTest, ATakenNameGrowsUntilTheIdRunsOut)
{
    ASSERT_TRUE(SignInAndWait());
    platform::BackendPlayer other(BackendFile(), content, "another device");
    other.SignIn();
    // Takes the six-letter name in advance, so that the first try below is refused.
    other.Ask<std::string>(&platform::Backend::SetDisplayName, "pABCDEF");

    // pABCDEF is taken, so one more letter of the id is added and pABCDEFG is accepted.
    MPController::SetName("ABCDEFGH", 6);
    Settle();
    EXPECT_EQ(MPCenter::PlayerName, "pABCDEFG");

    // This id has no seventh letter to add. The player keeps the name they had, and an error is
    // logged.
    MPController::SetName("ABCDEF", 6);
    Settle();
    EXPECT_EQ(MPCenter::PlayerName, "pABCDEFG");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("stays unnamed")));
}

TEST_F(SignInTest, RetriesAtOnceThenEveryFifteenSecondsAndCompletesOnce)
{
    SetBackendUp(false);
    int passed = 0;
    int failed = 0;
    MPCenter::Setup(Counting(passed), Counting(failed));
    // The first two attempts fail at once and the third is due after 15 seconds, so at 14 it must
    // not have started.
    Scheduler::StepFor(14);
    EXPECT_TRUE(log.Has("Sign in attempt #2"));
    EXPECT_FALSE(log.Has("Sign in attempt #3"));

    SetBackendUp(true);
    // Passes the 15-second mark with the backend up again, so the waiting attempt succeeds.
    Scheduler::StepFor(2);
    EXPECT_TRUE(MPCenter::isLoggedIn);

    // A later sign-in must not run the start-up again.
    MPCenter::isLoggedIn = false;
    Scheduler::StepFor(16);
    EXPECT_TRUE(MPCenter::isLoggedIn);
    EXPECT_EQ(passed, 1);
    // Two attempts failed, but the failure callback reports just the first one.
    EXPECT_EQ(failed, 1);
}

TEST_F(SignInTest, WaitingCallsShareOneAttemptAndEachRunsOnce)
{
    ASSERT_TRUE(Connect());
    // An unavailable service does not end the session; the NotAuthenticated error below does.
    ZBBackend::OnApiCallError(platform::BackendError::Make(platform::ErrorCode::ServiceUnavailable, "down"));
    EXPECT_TRUE(MPCenter::isLoggedIn);
    ZBBackend::OnApiCallError(platform::BackendError::Make(platform::ErrorCode::NotAuthenticated, "ended"));

    int ran = 0;
    int failed = 0;
    for (int call = 0; call < 3; ++call)
        EXPECT_FALSE(MPCenter::CheckTrySignIn(Counting(ran), Counting(failed)));
    Scheduler::StepFor(20);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(failed, 0);
    // An attempt for each of the three calls would have brought the count to three.
    EXPECT_FALSE(log.Has("Sign in attempt #3"));
}

TEST_F(SignInTest, ALinkedAccountGetsARealSessionAndIsUnlinked)
{
    User().usesFacebook = true;
    ASSERT_TRUE(Connect());
    Settle();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    Restart();
    // Read after a restart, so the unlinking must also have reached the save.
    EXPECT_FALSE(User().usesFacebook);

    int linked = 0;
    int failed = 0;
    ZBFacebookConnector().SignIn(Counting(linked), Counting(failed));
    Settle();
    EXPECT_EQ(linked, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(SignInTest, WithNoPlatformEveryCallFailsOnce)
{
    platform::Uninstall();
    int succeeded = 0;
    int failed = 0;
    ZBBackend::GetAllData(Counting(succeeded), Counting(failed));
    ZBBackend::GetServerTime(Counting(succeeded), Counting(failed));
    ZBBackend::SpendEnergyOnMatch(1, Counting(succeeded), Counting(failed));
    ZBBackend::GetSaveData(MPCenter::PlayerID, Counting(succeeded), Counting(failed));
    // The counters are swapped because TryRemoveFriend takes its failure callback first.
    ZBBackend::TryRemoveFriend("someone", Counting(failed), Counting(succeeded));
    // Nothing may fail inside the call itself, as a caller may not be ready for its callback yet.
    // The five failures arrive on later steps.
    EXPECT_EQ(failed, 0);
    Scheduler::StepFor(5);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(failed, 5);
}

// Presses the first button of whatever is asked.
struct AgreeingPlayer : GameFlow {
    void Ask(const std::string& heading, const std::string&, Action onAccept, Action) override
    {
        asked = heading;
        onAccept();
    }
    void Tell(const std::string& heading, const std::string& text, Action onOk) override
    {
        // A message has one button, so it goes through Ask as accepted and its heading is recorded
        // the same way.
        Ask(heading, text, onOk, {});
    }
    void Quit() override { hasQuit = true; }

    std::string asked;
    bool hasQuit = false;
};

TEST_F(SignInTest, TheVersionCheckStopsOnlyABuildBelowTheRequiredOne)
{
    // The build lies between 1318, which it satisfies, and 1320, which it does not. An empty or
    // unreadable number demands nothing. Below the soft number the player is asked and can go on;
    // below the hard one the game quits.
    const struct {
        std::string hard, soft, asked;
        bool goesOn;
    } cases[] = {{"", "soon", "", true},
                 {"1318", "1318", "", true},
                 {"1300", "1320", "Update Available", true},
                 {"1320", "1320", "Update Required", false}};
    for (const auto& [hard, soft, asked, goesOn] : cases) {
        content->titleData = {{"versionHard", hard}, {"versionSoft", soft}};
        Restart();
        // A new player for each row, so that the heading and the quit flag of the row before
        // cannot pass for this one's.
        AgreeingPlayer player;
        GameFlow::Install(player);
        int continued = 0;
        // Asked before the sign-in has finished, it must still get the real numbers.
        MPCenter::Setup({}, {});
        ZBBackend::GetVersionsRequired(
            [&](VersionsRequired versions) { MPController::OnVersionCheck(versions, Counting(continued)); });
        Settle();
        EXPECT_EQ(player.asked, asked);
        EXPECT_EQ(continued, goesOn ? 1 : 0) << asked;
        EXPECT_EQ(player.hasQuit, !goesOn) << asked;
    }
}

TEST_F(SignInTest, ServerTimeIsEstimatedForTwoMinutesUnlessTheClockGoesBack)
{
    ASSERT_TRUE(Connect());
    // Tells an estimate from a request: an estimate is answered inside the call, a request after
    // settling. Either way there must be one answer.
    const auto isAnsweredAtOnce = [](bool isForced = false) {
        int answered = 0;
        ZBBackend::GetServerTime(Counting(answered), {}, isForced);
        const bool atOnce = answered == 1;
        Settle();
        EXPECT_EQ(answered, 1);
        return atOnce;
    };
    // 119 seconds are within the two minutes. Two more make 121, so the time is requested again,
    // and that renews the cache. The forced call therefore goes to the backend although the
    // estimate is fresh.
    Clock::Skip(TimeSpan::FromSeconds(119));
    EXPECT_TRUE(isAnsweredAtOnce());
    Clock::Skip(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(isAnsweredAtOnce());
    EXPECT_FALSE(isAnsweredAtOnce(true));
    // The clock now stands before the moment of the last answer, so the time passed since is
    // negative and must not count as recent.
    Clock::UseVirtual(Clock::UtcNow().AddHours(-1));
    EXPECT_FALSE(isAnsweredAtOnce());

    // A device that runs a day ahead of the server does not get its own time back.
    ZBBackend::lastCachedServerTime = ZBBackend::lastCachedServerTimeOurTime.AddDays(-1);
    Answers<DateTime> times;
    ZBBackend::GetServerTime(times.Add());
    EXPECT_EQ(times.at(0), Clock::UtcNow().AddDays(-1));
}

TEST_F(SignInTest, AnUnreadableFunctionResultIsAFailure)
{
    struct GarblingBackend : platform::LocalBackend {
        using LocalBackend::LocalBackend;
        void ExecuteFunction(std::string, std::string, platform::OnResult<platform::FunctionResult> onResult,
                             platform::OnError) override
        {
            // Reports success with a JSON string that is neither a time nor an energy result, so
            // the failure must come from reading it. The callback is copied because it runs after
            // this call has returned.
            Scope::Process().OnNextStep([=] { onResult({.value = "\"noon\""}); });
        }
    };
    platform::Get().backend = std::make_unique<GarblingBackend>(BackendFile(), content);
    ASSERT_TRUE(Connect());

    int succeeded = 0;
    int failed = 0;
    ZBBackend::GetServerTime(Counting(succeeded), Counting(failed));
    ZBBackend::SpendEnergyOnMatch(1, Counting(succeeded), Counting(failed));
    Settle();
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(failed, 2);
    // The unreadable answer must not reach the cache either, or later estimates would start from
    // it.
    EXPECT_EQ(ZBBackend::lastCachedServerTime, DateTime());
}

} // namespace
} // namespace luminars
