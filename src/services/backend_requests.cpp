/*
 * Gives callers of the backend their shared error handling and retries. SendWithRetries starts a
 * chain of attempts, each of which waits for sign-in, sends, and on failure books the next one.
 */
#include "services/backend_requests.h"

#include "engine/base/text.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

constexpr int maxAttempts = 3;
constexpr float secondsBetweenAttempts = 1;

void Attempt(int number, const std::function<void(platform::OnError)>& send, const platform::OnError& onGiveUp)
{
    // Everything is captured by value, because the answer comes after this call has returned.
    // Attempts 1 and 2 lead to another a second later; the third hands its error to the caller.
    const auto onFail = [=](const platform::BackendError& error) {
        if (number == maxAttempts)
            Invoke(onGiveUp, error);
        else
            Scope::Process().After(secondsBetweenAttempts, [=] { Attempt(number + 1, send, onGiveUp); });
    };
    // A failed sign-in uses up an attempt too, but goes to onFail without passing through
    // Reported.
    MPCenter::WhenSignedIn([=] { send(Reported(onFail)); }, onFail);
}

} // namespace

platform::Backend& BackendService()
{
    return *platform::Get().backend;
}

std::string DetailsOf(const platform::BackendError& error)
{
    std::string text;
    for (const auto& [key, values] : error.details)
        text += "[" + key + ", " + Join(values, ", ") + "] \n";
    return text;
}

platform::OnError Reported(platform::OnError onFail)
{
    return [onFail = std::move(onFail)](const platform::BackendError& error) {
        // First, so that a caller who tries again already knows whether the session has ended.
        ZBBackend::OnApiCallError(error);
        Invoke(onFail, error);
    };
}

void SendWithRetries(std::function<void(platform::OnError)> send, platform::OnError onGiveUp)
{
    Attempt(1, send, onGiveUp);
}

} // namespace luminars
