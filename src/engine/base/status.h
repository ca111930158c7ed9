#pragma once

#include <string>
#include <utility>

namespace luminars {

// The outcome of something that can fail: true when it worked, otherwise `error` says why not.
struct [[nodiscard]] Status {
    std::string error;

    static Status Ok() { return {}; }
    static Status Failure(std::string why) { return {why.empty() ? "unknown error" : std::move(why)}; }

    explicit operator bool() const { return error.empty(); }
};

} // namespace luminars
