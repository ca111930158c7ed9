#pragma once

#include "platform/backend.h"

#include <string>

namespace luminars {

// The link between the player's account and a social network. A copy answers for it, so it need not be kept.
class ZBFacebookConnector {
public:
    using OnLogin = platform::OnResult<platform::LoginResult>;

    // No social network can be reached from here, so this fails on the next step.
    void SignIn(OnLogin onSuccess, platform::OnError onFailure);
    // Removes the link, and answers with a login result for the present player.
    void SignOut(OnLogin onSuccess, platform::OnError onFailure);

    void OnFacebookUnlinkComplete() const;
    void OnFacebookAuthComplete(const platform::LoginResult& result) const;
    void OnFacebookAuthLinkAccountComplete() const;
    void OnFacebookAuthFailed(const platform::BackendError& error) const;
    void OnFacebookInitialized() const {}

private:
    static void SetMessage(const std::string& message, bool error = false);
    void Complete(bool isLinked, const platform::LoginResult& result) const;

    OnLogin onSuccess;
    platform::OnError onFailure;
};

} // namespace luminars
