/*
 * Logs the device in to the backend and settles what depends on a fresh login. SignIn sends the
 * request; on success OnLoginSuccess copies the identity into MPCenter and settles the name and
 * account, then LoadedAndReady marks the player as signed in, and only then does the caller's
 * action run. A failure is reported and handed back, with no retry here. OnVersionCheck is a
 * separate gate that compares the build with two limits. Progress texts reach their listeners
 * through onLoadingStatusChanged.
 */
#include "services/mp_controller.h"

#include "core/game_flow.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"
#include "platform/platform.h"
#include "services/backend_requests.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_facebook_connector.h"
#include "services/zb_server_settings.h"

#include <utility>

namespace luminars {

namespace {

constexpr int firstNameLength = 6;
constexpr int longNameLength = 22;

int signInAttempts = 0;

// Both outlive a run because they are static, so a restart has to count from one again and drop
// the old listeners.
const ResetHook resetHook{[] {
    signInAttempts = 0;
    MPController::onLoadingStatusChanged.Clear();
}};

std::string_view NameOf(platform::SignInStatus status)
{
    switch (status) {
    case platform::SignInStatus::Success:
        return "Success";
    case platform::SignInStatus::Canceled:
        return "Canceled";
    default:
        return "InternalError";
    }
}

void ProcessAuthentication(platform::SignInStatus status)
{
    Log::Info("Game services sign-in: {}", NameOf(status));
    if (!ZBMainData::file)
        return;
    const bool isSignedIn = status == platform::SignInStatus::Success;
    // The exchange stores the new state and yields the old one, so the file is written only on the
    // change from signed out to signed in, not at every login.
    const bool wasSignedIn = std::exchange(ZBMainData::file->userData.usesGooglePlayGames, isSignedIn);
    if (isSignedIn && !wasSignedIn)
        ZBMainData::SaveFile();
}

// Unlinking needs a session, so it follows the login, which does not depend on it.
void UnlinkSocialAccount()
{
    // The flag is cleared as it is read, so a linked save asks for the sign-out once. With the
    // server setting on, each login asks.
    const bool wasLinked = ZBMainData::file && std::exchange(ZBMainData::file->userData.usesFacebook, false);
    if (wasLinked || ZBServerSettings::GetBool(ZBServerSettings::SOCIAL_FACEBOOK)) {
        Log::Info("Try sign out with Facebook");
        ZBFacebookConnector().SignOut({}, {});
    }
}

void OnLoginSuccess(const platform::LoginResult& result)
{
    MPController::SetLoadingStatus("Logged in!");
    Log::Warning("Logged in as {} with build {}", result.playerId, ZBVersion::androidCode);
    MPCenter::PlayerID = result.playerId;
    MPCenter::PlayerName = result.displayName;
    // Nothing below uses the outcome, so the login goes on whether or not the game services accept
    // the player.
    platform::Get().gameServices.Authenticate(Scope::Process().Guard(ProcessAuthentication));

    // A name that begins with "p", as ours do, or one the player chose is kept; any other is replaced.
    const bool isChosen = ZBMainData::file && ZBMainData::file->userData.hasChangedUsername;
    const bool isKept = result.displayName.starts_with('p') || (isChosen && !result.displayName.empty());
    // A new account is named even if its present name would be kept. The first try takes 6
    // characters of the player id.
    if (result.newlyCreated || !isKept)
        MPController::SetName(result.playerId, firstNameLength);
    if (result.newlyCreated && ZBMainData::file) {
        const auto& trophies = ZBMainData::file->progressData.trophiesProgress;
        // The two zeros stand for matches played and the overall rating. LoadedAndReady asks for
        // all four numbers to be sent from the save soon after.
        ZBBackend::SubmitTrophyCount(trophies.points, 0, trophies.wins, 0);
    }
    ZBBackend::AdoptAccount(result);
    UnlinkSocialAccount();
}

void LoadedAndReady()
{
    Log::Info("LoadedAndReady MPController");
    // This must come before the statistics and the caller's action, since code that asks
    // CheckTrySignIn would otherwise still find the player signed out.
    MPCenter::isLoggedIn = true;
    MPController::SetLoadingStatus(fmt::format("Logging in, version {}", ZBVersion::androidCode));
    // A club prepared, restored or changed while signed out is shown to the others as it is now.
    ZBBackend::SubmitClubStatistics();
}

void OnLoginFailure(const platform::BackendError& error)
{
    MPController::SetLoadingStatus(
        fmt::format("Login error: {}|{}/{}", error.httpCode, error.CodeName(), error.message));
    Log::Error("{} : {} : {} : {}", error.httpCode, error.CodeName(), error.message, DetailsOf(error));
}

void OpenStorePage()
{
    platform::Get().device.OpenLink(ZBBackend::STORE_LINK_GOOGLEPLAY);
}

} // namespace

bool MPController::IsAuthenticated()
{
    return BackendService().IsLoggedIn();
}

void MPController::SignIn(Action onCompleteAction, platform::OnError onFailAction)
{
    const std::string status = fmt::format("Sign in attempt #{}", ++signInAttempts);
    Log::Info("{}", status);
    SetLoadingStatus(status);

    Log::Info("Try sign in with deviceId");
    // The callbacks are captured by copy because the answer comes after this call has returned.
    BackendService().Login(
        {.titleId = platform::Get().settings.titleId, .deviceId = platform::Get().device.Id(), .createAccount = true},
        [=](const platform::LoginResult& result) {
            OnLoginSuccess(result);
            LoadedAndReady();
            Invoke(onCompleteAction);
        },
        [=](const platform::BackendError& error) {
            OnLoginFailure(error);
            Invoke(onFailAction, error);
        });
}

void MPController::SetName(const std::string& change, int count)
{
    // For the id "A1B2C3D4" and a count of 6 this gives "pA1B2C3", then "pA1B2C3D" and at last
    // "pA1B2C3D4". From 22 characters on the prefix is doubled.
    const std::string name = (count < longNameLength ? "p" : "pp") + change.substr(0, count);
    ZBBackend::SetUsername(name, {}, [=](const platform::BackendError& error) {
        // Each failure adds one character, and the tries end once the whole text has been used, so
        // the recursion is bounded by its length.
        if (count < Count(change))
            SetName(change, count + 1);
        else
            Log::Error("The player stays unnamed until the next sign-in: {}", error.message);
    });
}

void MPController::OnVersionCheck(VersionsRequired versions, Action onCompleteAction)
{
    const int build = ZBVersion::androidCode;
    Log::Info("My version {}, required: {}, recommended: {}", build, versions.required, versions.recommended);

    // The required limit is tested first, because a build below both limits must be stopped and
    // not merely advised. With 40 required and 60 recommended, build 39 is stopped, 40 to 59 are
    // asked, and 60 goes on.
    if (build < versions.required) {
        Log::Info("My version {} is lower than the required version: {}", build, versions.required);
        // onCompleteAction is left out on purpose of this branch: the only way on is the store,
        // followed by quitting.
        GameFlow::Current().Tell("Update Required", "Go to the Google Play Store to get the latest version", [] {
            OpenStorePage();
            GameFlow::Current().Quit();
        });
    } else if (build < versions.recommended) {
        Log::Info("My version {} is lower than the recommended version: {}", build, versions.recommended);
        const auto onAccept = [=] {
            OpenStorePage();
            Invoke(onCompleteAction);
        };
        // Accepting and declining both continue; accepting opens the store page first.
        GameFlow::Current().Ask("Update Available", "Get the latest version for the new features", onAccept,
                                onCompleteAction);
    } else {
        Log::Info("My version is up to date");
        Invoke(onCompleteAction);
    }
}

void MPController::SetLoadingStatus(const std::string& state)
{
    onLoadingStatusChanged.Raise(state);
}

} // namespace luminars
