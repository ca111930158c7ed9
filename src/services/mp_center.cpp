/*
 * Runs sign-in attempts one at a time and answers everyone who waits for them. Setup keeps its own
 * pair of callbacks and starts the first attempt, while CheckTrySignIn queues calls that join the
 * attempt under way or start one. Both outcomes empty the queue. After Setup, a check on each step
 * starts further attempts for as long as the player is signed out.
 */
#include "services/mp_center.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "services/mp_controller.h"
#include "services/zb_analytics.h"

#include <optional>
#include <utility>
#include <vector>

namespace luminars {

namespace {

constexpr double secondsBetweenRetries = 15;

struct WaitingCall {
    Action success;
    platform::OnError fail;
};

struct State {
    Action onSignInPass;
    platform::OnError onSignInFail;
    std::vector<WaitingCall> waitingCalls;
    std::optional<double> lastTimeout;
} state;

const ResetHook resetHook{[] {
    state = {};
    MPCenter::isSetup = false;
    MPCenter::isLoggedIn = false;
    MPCenter::isLoggingIn = false;
    MPCenter::PlayerID = MPCenter::signedOutPlayerID;
    MPCenter::PlayerName = MPCenter::signedOutPlayerName;
    MPCenter::CurrentMatch = {};
    MPCenter::OnSignedOut.Clear();
    MPCenter::OnMatchesRefreshed.Clear();
}};

// Callbacks are taken before any runs, because one may start the next attempt.
void OnAttemptPassed()
{
    // Cleared before the callbacks run, or an attempt started by one of them would be ignored.
    MPCenter::isLoggingIn = false;
    state.onSignInFail = {};
    const auto calls = std::exchange(state.waitingCalls, {});
    Invoke(std::exchange(state.onSignInPass, {}));
    for (const WaitingCall& call : calls)
        Invoke(call.success);
}

void OnAttemptFailed(const platform::BackendError& error)
{
    MPCenter::isLoggingIn = false;
    const auto calls = std::exchange(state.waitingCalls, {});
    // Only the failure callback is used up here. The success callback stays, so a later retry that
    // passes still runs it.
    Invoke(std::exchange(state.onSignInFail, {}), error);
    for (const WaitingCall& call : calls)
        Invoke(call.fail, error);
}

void StartAttempt()
{
    // The exchange answers the old value, so a request made during an attempt starts no second
    // one.
    if (!std::exchange(MPCenter::isLoggingIn, true))
        MPController::SignIn(OnAttemptPassed, OnAttemptFailed);
}

void RetryWhenDue()
{
    if (MPCenter::isLoggingIn || MPCenter::isLoggedIn)
        return;
    // Empty until the first retry, which therefore starts on the first step that finds no login
    // and no attempt. Later ones are spaced from the start of the previous retry: after one at 100
    // s, 115 s is still too early.
    if (state.lastTimeout && Clock::RealTime() - *state.lastTimeout <= secondsBetweenRetries)
        return;
    state.lastTimeout = Clock::RealTime();
    ZBAnalytics::TrackEvent("Login_FirstTimeout");
    StartAttempt();
}

} // namespace

void MPCenter::Setup(Action onCompleteAction, platform::OnError onFailedAction)
{
    if (isLoggedIn) {
        Invoke(onCompleteAction);
        return;
    }
    state.onSignInPass = std::move(onCompleteAction);
    state.onSignInFail = std::move(onFailedAction);
    // A session that the client still holds proves nothing: only a login shows that the backend answers.
    StartAttempt();

    Log::Info("isSetup set to true");
    // Setup may be called again, but only the first call adds the step, so there is a single retry
    // loop.
    if (!std::exchange(isSetup, true)) {
        Scope::Process().EveryStep([] {
            RetryWhenDue();
            return true;
        });
    }
}

// True means that the caller should go ahead itself, and neither callback is run. False means that
// the answer comes through the callbacks; before Setup that can only be a failure, and `success`
// is dropped.
bool MPCenter::CheckTrySignIn(Action success, platform::OnError fail)
{
    if (isLoggedIn)
        return true;
    if (isSetup) {
        // Queued before the attempt starts, so that even an immediate answer reaches this call.
        state.waitingCalls.push_back({std::move(success), std::move(fail)});
        StartAttempt();
    } else if (fail) {
        // Put off to the next step, so that `fail` does not run while the caller is still inside
        // this function.
        Scope::Process().OnNextStep([fail = std::move(fail)] {
            fail(platform::BackendError::Make(platform::ErrorCode::ServiceUnavailable, "You are not signed in."));
        });
    }
    return false;
}

void MPCenter::WhenSignedIn(Action action, platform::OnError fail)
{
    // The action is copied into the check, not moved, because it is still needed here when the
    // player is signed in.
    if (CheckTrySignIn(action, std::move(fail)))
        action();
}

void MPCenter::SignOut()
{
    OnSignedOut.Raise();
}

void MPCenter::LoadCurrentMatches()
{
    OnMatchesRefreshed.Raise();
}

} // namespace luminars
