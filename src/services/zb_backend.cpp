/*
 * Handles backend errors, the server's clock and player events. GetServerTime answers from a
 * cached pair of times while that is fresh; otherwise it calls a backend function and renews the
 * pair. CheckPVPOpponentScore puts a sign-in before the same path. OnApiCallError can clear
 * MPCenter's signed-in flag, which the sign-in checks here depend on.
 */
#include "services/zb_backend.h"

#include "core/zb_util.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "services/backend_requests.h"
#include "services/mp_center.h"

namespace luminars {

namespace {

constexpr double serverTimeCacheSeconds = 120;

const ResetHook resetHook{[] {
    ZBBackend::lastCachedServerTime = {};
    ZBBackend::lastCachedServerTimeOurTime = {};
}};

// The number may come bare or as a JSON text.
std::optional<int64_t> ReadTimestamp(const platform::FunctionResult& result)
{
    // A missing or unreadable text becomes a null value, so the caller has one case to handle: no
    // number.
    const Json value = Json::Parse(result.value.value_or("")).value_or(Json());
    const auto text = value.AsString();
    return text ? ParseInt64(*text) : value.AsInteger();
}

} // namespace

void ZBBackend::OnApiCallError(const platform::BackendError& error)
{
    Log::Error("HTTP:{}\n ERROR:{} -- {}\n {}\n {}", error.httpCode, error.CodeName(), error.message, DetailsOf(error),
               error.Report());
    // Clearing the flag is all that is needed here, as MPCenter's next retry then signs in again.
    if (error.httpCode == platform::BackendError::signedOutHttpCode)
        MPCenter::isLoggedIn = false;
}

void ZBBackend::FailureCallback(const platform::BackendError& error)
{
    Log::Warning("Something went wrong with your API call. Here's some debug information:");
    Log::Error("{}", error.Report());
}

bool ZBBackend::ShowCloudScriptError(const platform::FunctionResult& result)
{
    if (!result.error)
        return false;
    Log::Error("{} -- {} \n {} \n Log: {}", result.error->code, result.error->message, result.error->stackTrace,
               result.logs.empty() ? "" : result.logs.front());
    return true;
}

void ZBBackend::GetServerTime(OnResult<DateTime> onComplete, OnError onError, bool forceOnlineCheck)
{
    // A negative age means that the device's clock was set back.
    const double age = (ZBUtil::GetUtcTimeAdjusted() - lastCachedServerTimeOurTime).TotalSeconds();
    // A fetch 50 seconds old is answered from the cache; at exactly 120 seconds the time is
    // fetched again.
    if (!forceOnlineCheck && age >= 0 && age < serverTimeCacheSeconds) {
        Invoke(onComplete, CalculateServerTimeCached());
        return;
    }

    Log::Info("GetServerTime... ");
    const OnError onFail = Reported(std::move(onError));
    const auto onResult = [=](const platform::FunctionResult& result) {
        Log::Info("getServerTimestamp result ... {}", FormatBool(result.value.has_value()));
        const auto milliseconds = ReadTimestamp(result);
        if (!milliseconds) {
            // An answer without a number takes the same way out as a failed request, and the
            // cached pair stays as it was.
            onFail(
                platform::BackendError::Make(platform::ErrorCode::InternalError, "The server did not give the time."));
            return;
        }
        const DateTime serverTime = ZBUtil::GetUtcTimeAdjusted(*milliseconds);
        // These two times belong together: their difference is the correction for the device's
        // clock, so one must not be changed without the other.
        lastCachedServerTime = serverTime;
        lastCachedServerTimeOurTime = ZBUtil::GetUtcTimeAdjusted();
        Log::Info("Server time is {} vs {}({} / {})", serverTime.ticks, Clock::UtcNow().ticks, *milliseconds,
                  serverTime.ToIso());
        Invoke(onComplete, serverTime);
    };
    BackendService().ExecuteFunction("getServerTimestamp", "", onResult, onFail);
}

DateTime ZBBackend::CalculateServerTimeCached()
{
    // If the server said 12:00:30 when the device said 12:00:00, the correction is 30 seconds, and
    // a device time of 12:01:00 gives 12:01:30. Before any fetch both times are equal and the
    // device's time comes back uncorrected.
    return ZBUtil::GetUtcTimeAdjusted() + (lastCachedServerTime - lastCachedServerTimeOurTime);
}

void ZBBackend::CheckPVPOpponentScore(OnResult<DateTime> onSuccess, OnError onFail)
{
    // onFail serves both stages, the sign-in and the request, and the request is made only if the
    // first succeeds.
    MPCenter::WhenSignedIn([=] { GetServerTime(onSuccess, onFail); }, onFail);
}

void ZBBackend::CustomEvent(const std::string& id, const platform::EventParameters& parameters)
{
    // When signed out, the check may start a sign-in, but the event is not queued for it.
    if (MPCenter::CheckTrySignIn())
        BackendService().WritePlayerEvent(id, parameters, {}, Reported());
}

} // namespace luminars
