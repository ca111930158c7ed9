#pragma once

#include "platform/backend.h"

#include <functional>
#include <string>

// What the callers of the backend service share.

namespace luminars {

platform::Backend& BackendService();

// One line for each entry of the error's details.
std::string DetailsOf(const platform::BackendError& error);

// A failure callback that passes the error to the common handler, and then to the caller's if there is one.
platform::OnError Reported(platform::OnError onFail = {});

// Calls `send` once the player is signed in, and again after a pause each time it fails through the callback it is
// given. After a few attempts it gives up with the last error.
void SendWithRetries(std::function<void(platform::OnError)> send, platform::OnError onGiveUp);

} // namespace luminars
