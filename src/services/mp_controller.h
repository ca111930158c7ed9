#pragma once

#include "engine/base/event.h"
#include "platform/backend.h"
#include "services/zb_version.h"

#include <string>

namespace luminars {

// The login itself, the first display name and the version check. MPCenter decides when to log in.
class MPController {
public:
    // Whether the backend client holds a session.
    static bool IsAuthenticated();
    // Logs in with the device's id, making the account if there is none.
    static void SignIn(Action onCompleteAction, platform::OnError onFailAction);
    // Names the player after the first `count` characters of `change`, or more of them if that name is taken.
    static void SetName(const std::string& change, int count);

    // Goes on when the build is good enough; otherwise asks the player to update, and goes on only if that is optional.
    static void OnVersionCheck(VersionsRequired versions, Action onCompleteAction);

    static void SetLoadingStatus(const std::string& state);
    static inline Event<const std::string&> onLoadingStatusChanged;
};

} // namespace luminars
