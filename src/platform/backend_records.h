#pragma once

#include "engine/base/date_time.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The records that the backend's calls take and answer.
namespace luminars::platform {

using TitleData = std::map<std::string, std::string>;

// Amounts by currency code ("CR", "GD", ...).
using CurrencyAmounts = std::map<std::string, int>;

struct LoginRequest {
    std::string titleId{};
    std::string deviceId{};
    bool createAccount = true;
};

struct LoginResult {
    std::string playerId{};    // 16 hexadecimal digits.
    std::string displayName{}; // Empty until the player has one.
    bool newlyCreated = false;
    DateTime created{}; // Tells the account from one with the same id on another backend.
};

struct CatalogItem {
    std::string itemId{};
    std::string displayName{}; // Empty when the item goes by its own name.
    CurrencyAmounts bundledCurrencies{};
};

struct StoreItem {
    std::string itemId{};
    CurrencyAmounts virtualPrices{};
    std::optional<unsigned> displayPosition{};
    std::string customData{}; // A JSON object whose values are texts; empty for none.
};

struct Store {
    std::string storeId{};
    std::vector<StoreItem> items{};
};

// One granted item in a player's inventory.
struct ItemInstance {
    std::string itemId{};
    std::string instanceId{};
    std::string displayName{};
    int remainingUses = 1;
    std::map<std::string, std::string> customData{};
};

// The state of a currency that refills by the clock.
struct Recharge {
    int maximum = 0;
    DateTime nextRechargeTime{}; // UTC. A whole interval ahead while the balance is full.
};

struct Inventory {
    std::vector<ItemInstance> items{};
    CurrencyAmounts balances{};
    std::map<std::string, Recharge> recharges{};
};

// A cloud function ran and refused, or does not exist.
struct ScriptError {
    std::string code{};
    std::string message{};
    std::string stackTrace{};
};

struct FunctionResult {
    std::optional<std::string> value{}; // JSON text.
    std::optional<ScriptError> error{};
    std::vector<std::string> logs{};
};

enum class Permission { Private, Public };

// A player's data records by key.
using PlayerRecords = std::map<std::string, std::string>;

struct Statistic {
    std::string name{};
    int value = 0;
};

struct LeaderboardEntry {
    std::string playerId{};
    std::string displayName{};
    int statValue = 0;
    int position = 0; // From 0 at the top.
    // All of the player's statistics; only the friends leaderboard carries them.
    std::optional<std::vector<Statistic>> statistics{};
};

using Leaderboard = std::vector<LeaderboardEntry>;

struct FriendInfo {
    std::string playerId{};
    std::string displayName{};
    std::vector<std::string> tags{};
    std::vector<Statistic> statistics{};
};

struct NewsItem {
    std::string title{};
    std::string body{}; // JSON text.
};

// The body of an analytics or player event.
using EventValue = std::variant<bool, int64_t, double, std::string>;
using EventParameters = std::map<std::string, EventValue>;

} // namespace luminars::platform
