#pragma once

#include "platform/local/call.h"

// Players: their accounts, sessions, names, data records and events.
namespace luminars::platform::accounts {

constexpr int eventsKeptPerPlayer = 200;

// The id by which players know an account, and the way back to its row.
std::string PublicId(int64_t player);
std::optional<int64_t> FindPlayer(const Call& call, const std::string& publicId);

// `ticket` becomes the account's one valid session ticket.
Outcome<LoginResult> Login(Call call, const LoginRequest& request, const std::string& ticket);
// The player whose session this is.
std::optional<int64_t> CheckSession(const Call& call, const std::string& publicId, const std::string& ticket);

Outcome<std::string> SetDisplayName(const Call& call, const std::string& name);

Outcome<Done> UpdateRecords(const Call& call, const PlayerRecords& records, Permission permission);
Outcome<PlayerRecords> GetRecords(const Call& call, const std::string& publicId, const std::vector<std::string>& keys);

Outcome<Done> WriteEvent(const Call& call, const std::string& name, const EventParameters& body);

} // namespace luminars::platform::accounts
