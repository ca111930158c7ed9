#pragma once

#include <string>
#include <string_view>

namespace luminars::platform {

constexpr size_t secretLength = 64;

// 256 bits from the system's entropy, in hexadecimal. The game's generators will not do: two players who start with
// the same seed must not get the same key.
std::string MakeSecret();

// The SHA-256 digest, in hexadecimal.
std::string Sha256(std::string_view data);

} // namespace luminars::platform
