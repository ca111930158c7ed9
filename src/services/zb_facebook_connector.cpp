/*
 * Unlinks the player's account from a social network and answers a sign-in with an error. SignIn
 * and SignOut keep the caller's callbacks in the object, and the outcome handlers log the result
 * and then end either in Complete, which notes the link in the save and calls onSuccess, or in
 * onFailure.
 */
#include "services/zb_facebook_connector.h"

#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "services/backend_requests.h"
#include "services/mp_center.h"

namespace luminars {

void ZBFacebookConnector::SignIn(OnLogin onSuccess, platform::OnError onFailure)
{
    this->onSuccess = std::move(onSuccess);
    this->onFailure = std::move(onFailure);
    // Captures the callback alone, so the connector may be gone by the next step.
    Scope::Process().OnNextStep([onFailure = this->onFailure] {
        Invoke(onFailure, platform::BackendError::Make(platform::ErrorCode::ServiceUnavailable,
                                                       "Signing in with a social network is not available."));
    });
}

void ZBFacebookConnector::SignOut(OnLogin onSuccess, platform::OnError onFailure)
{
    this->onSuccess = std::move(onSuccess);
    this->onFailure = std::move(onFailure);
    // Each handler takes a copy of the whole connector, so both callbacks must be stored before
    // this line.
    BackendService().UnlinkSocialAccount([*this] { OnFacebookUnlinkComplete(); },
                                         [*this](const platform::BackendError& error) { OnFacebookAuthFailed(error); });
}

void ZBFacebookConnector::OnFacebookUnlinkComplete() const
{
    SetMessage("Facebook unlink complete");
    Complete(false, {.playerId = MPCenter::PlayerID});
}

void ZBFacebookConnector::OnFacebookAuthComplete(const platform::LoginResult& result) const
{
    SetMessage("Facebook authentication complete");
    Complete(true, result);
}

void ZBFacebookConnector::OnFacebookAuthLinkAccountComplete() const
{
    SetMessage("Facebook link complete");
    Complete(true, {.playerId = MPCenter::PlayerID});
}

void ZBFacebookConnector::OnFacebookAuthFailed(const platform::BackendError& error) const
{
    SetMessage("Facebook authentication failed: " + error.Report(), true);
    Invoke(onFailure, error);
}

void ZBFacebookConnector::SetMessage(const std::string& message, bool error)
{
    Log::Write(error ? Log::Level::Error : Log::Level::Info, message);
}

void ZBFacebookConnector::Complete(bool isLinked, const platform::LoginResult& result) const
{
    // The save is updated before the caller is told, so onSuccess already sees the new state.
    // Without a save only the callback runs.
    if (ZBMainData::file) {
        ZBMainData::file->userData.usesFacebook = isLinked;
        ZBMainData::SaveFile();
    }
    Invoke(onSuccess, result);
}

} // namespace luminars
