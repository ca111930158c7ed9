#pragma once

#include "platform/backend_content.h"
#include "platform/backend_error.h"
#include "platform/local/database.h"

#include <variant>

namespace luminars::platform {

// What one backend call works with, inside its transaction.
struct Call {
    Database& database;
    const BackendContent& content;
    DateTime now;
    int64_t player = 0; // The row of the signed-in player.
};

// A call's result, or why it was refused. A refusal undoes whatever the call had written.
template <class Result>
using Outcome = std::variant<Result, BackendError>;

// The result of a call that has nothing to tell.
struct Done {};

// The longest name of a record, a statistic or an event, in bytes.
constexpr size_t maxKeyBytes = 128;

inline bool IsValidKey(std::string_view key)
{
    return !key.empty() && key.size() <= maxKeyBytes;
}

inline BackendError InvalidParameter(const std::string& parameter, std::string message)
{
    auto error = BackendError::Make(ErrorCode::InvalidParams, std::move(message));
    error.details[parameter] = {error.message};
    return error;
}

} // namespace luminars::platform
