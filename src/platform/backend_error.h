#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace luminars::platform {

enum class ErrorCode {
    Unknown,
    ServiceUnavailable,
    InternalError,
    NotAuthenticated,
    InvalidParams,
    AccountNotFound,
    NameNotAvailable,
    UsersAlreadyFriends,
    FriendNotFound,
    StoreNotFound,
    ItemNotFound,
    DataTooLarge,
};

// Why a backend call failed. The message is written for the player to read.
struct BackendError {
    // Only a missing or ended session has this HTTP code, because it signs the player out.
    static constexpr int signedOutHttpCode = 400;

    // An error with the HTTP code that goes with `code`.
    static BackendError Make(ErrorCode code, std::string message);

    std::string_view CodeName() const;
    // The call, the message and the details on several lines, for the log.
    std::string Report() const;

    int httpCode = 0;
    ErrorCode code = ErrorCode::Unknown;
    std::string message{};
    std::map<std::string, std::vector<std::string>> details{};
    std::string call{}; // The name of the Backend method that failed.
};

} // namespace luminars::platform
