/*
 * Turns an error code into a complete BackendError and writes errors out for the log. Make picks
 * the HTTP code by way of HttpCodeOf, so callers choose just an ErrorCode and a message; CodeName
 * and Report read the finished record.
 */
#include "platform/backend_error.h"

#include "engine/base/enums.h"
#include "engine/base/text.h"

#include <fmt/format.h>

namespace luminars::platform {

NAMED_ENUM(ErrorCode, Unknown, ServiceUnavailable, InternalError, NotAuthenticated, InvalidParams, AccountNotFound,
           NameNotAvailable, UsersAlreadyFriends, FriendNotFound, StoreNotFound, ItemNotFound, DataTooLarge)

namespace {

int HttpCodeOf(ErrorCode code)
{
    // There is no default case, so a compiler that checks switches over enums can point out a code
    // that was left out here. A value that matches no case still ends at 500.
    switch (code) {
    case ErrorCode::NotAuthenticated:
        return BackendError::signedOutHttpCode;
    case ErrorCode::AccountNotFound:
    case ErrorCode::FriendNotFound:
    case ErrorCode::StoreNotFound:
    case ErrorCode::ItemNotFound:
        return 404;
    case ErrorCode::NameNotAvailable:
    case ErrorCode::UsersAlreadyFriends:
        return 409;
    case ErrorCode::DataTooLarge:
        return 413;
    case ErrorCode::InvalidParams:
        return 422;
    case ErrorCode::ServiceUnavailable:
        return 503;
    case ErrorCode::InternalError:
    case ErrorCode::Unknown:
        break;
    }
    return 500;
}

} // namespace

BackendError BackendError::Make(ErrorCode code, std::string message)
{
    return {.httpCode = HttpCodeOf(code), .code = code, .message = std::move(message)};
}

std::string_view BackendError::CodeName() const
{
    return EnumName(code);
}

std::string BackendError::Report() const
{
    // Without a call name the report starts at the message, with no stray colon. Details
    // {"storage": ["a", "b"]} add the line "storage: a, b".
    std::string report = call.empty() ? message : fmt::format("{}: {}", call, message);
    for (const auto& [subject, lines] : details)
        report += fmt::format("\n{}: {}", subject, Join(lines, ", "));
    return report;
}

} // namespace luminars::platform
