/*
 * Keeps players' currency balances and items in the database, and answers the store and function
 * calls. No timer refills a balance: CurrentBalance works out from the stored time what has come
 * in since, and stores the new state. Even reading the inventory can therefore write, and needs a
 * transaction that allows it. Setting and spending both start from CurrentBalance, so that refills
 * are counted before the amount changes.
 */
#include "platform/local/economy.h"

#include "engine/base/serialize.h"
#include "engine/base/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::platform::economy {
namespace {

constexpr std::string_view eventTokens = "EC";

// The wait for the next unit is counted from rechargeFrom, which lets a partly waited interval
// carry over from one reading to the next.
struct Balance {
    int amount = 0;
    DateTime rechargeFrom;
};

// The currency must recharge at least once a day, since this divides by that number; both callers
// test it first. With 24 recharges a day the interval is one hour.
TimeSpan RechargeInterval(const CurrencyDefinition& currency)
{
    return {TimeSpan::ticksPerDay / currency.rechargesPerDay};
}

void StoreBalance(const Call& call, const CurrencyDefinition& currency, Balance balance)
{
    call.database.Run("INSERT OR REPLACE INTO balances (player, currency, amount, recharge_from) VALUES (?, ?, ?, ?)",
                      {call.player, currency.code, balance.amount, balance.rechargeFrom.ticks});
}

// The balance with everything that has refilled up to now.
Balance CurrentBalance(const Call& call, const CurrencyDefinition& currency)
{
    const auto row = call.database.QueryRow(
        "SELECT amount, recharge_from FROM balances WHERE player = ? AND currency = ?", {call.player, currency.code});
    // A currency without a row, such as one added to the content after the player joined, counts
    // as its starting balance.
    const int amount = row ? row->Int(0) : currency.startingBalance;
    // Here the wait starts now, so spending from a full balance begins a whole interval. An amount
    // above the maximum is kept, not cut down.
    if (!row || currency.rechargesPerDay <= 0 || amount >= currency.rechargeMaximum)
        return {amount, call.now};

    // When the clock has been set back the wait starts again, rather than lasting until the clock catches up.
    const DateTime from{std::clamp<int64_t>(row->Int64(1), 0, call.now.ticks)};
    const int64_t interval = RechargeInterval(currency).ticks;
    // Only whole intervals count. With 3 units, a maximum of 10 and one unit an hour, a wait from
    // 10:00 to 12:30 gives 5 units and a new start at 12:00, so the half hour is kept. After 7
    // hours or more the balance is 10 and the start is now. The sum is 64 bits wide and is
    // narrowed only when it is below the maximum.
    const int64_t refilled = (call.now - from).ticks / interval;
    const Balance balance = amount + refilled >= currency.rechargeMaximum
                                ? Balance{currency.rechargeMaximum, call.now}
                                : Balance{static_cast<int>(amount + refilled), from + TimeSpan{refilled * interval}};
    // The time changes whenever units were added, and also when it lay in the future. Were that
    // last case not stored, each reading would start the wait again.
    if (balance.rechargeFrom.ticks != row->Int64(1))
        StoreBalance(call, currency, balance);
    return balance;
}

std::optional<CurrencyDefinition> FindCurrency(const Call& call, std::string_view code)
{
    const auto currencies = call.content.Currencies();
    const auto found = std::ranges::find(currencies, code, &CurrencyDefinition::code);
    return found == currencies.end() ? std::nullopt : std::optional(*found);
}

// A number that does not fit an int, such as 3000000000, gives nothing instead of wrapping round.
std::optional<int> IntArgument(const Json& argument, std::string_view name)
{
    const auto number = argument[name].AsInteger();
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// This refusal travels inside a FunctionResult, not as a BackendError, so the transaction does not
// count as failed and a refill stored on the way is kept.
FunctionResult Refuse(std::string code, std::string message)
{
    return {.error = ScriptError{.code = std::move(code), .message = std::move(message)}};
}

FunctionResult SetCurrency(const Call& call, const Json& argument)
{
    const auto currency = FindCurrency(call, argument["currency"].AsString().value_or(""));
    const auto amount = IntArgument(argument, "amount");
    if (!currency || !amount)
        return Refuse("InvalidArgument", "A known currency and a whole amount are needed.");

    // Only the amount is replaced. The recharge time is taken over, so a wait under way goes on.
    // The amount is not held to the currency's maximum.
    StoreBalance(call, *currency, {*amount, CurrentBalance(call, *currency).rechargeFrom});
    // The doubled braces are fmt's escapes; the result reads like {"currency":"EC","amount":5}.
    return {.value = fmt::format(R"({{"currency":{},"amount":{}}})", ToJson(currency->code), *amount)};
}

FunctionResult SpendEventTokens(const Call& call, const Json& argument)
{
    const auto currency = FindCurrency(call, eventTokens);
    const auto cost = IntArgument(argument, "energy");
    // A negative cost would add tokens when it is subtracted below.
    if (!currency || !cost || *cost < 0)
        return Refuse("InvalidArgument", "A whole number of tokens is needed.");

    Balance balance = CurrentBalance(call, *currency);
    if (balance.amount < *cost)
        return Refuse("InsufficientFunds", fmt::format("The match costs {}, and {} {} left.", Counted(*cost, "tokens"),
                                                       balance.amount, balance.amount == 1 ? "is" : "are"));
    balance.amount -= *cost;
    StoreBalance(call, *currency, balance);
    return {.value = ToKeyedJson("energyLost", *cost)};
}

} // namespace

// Must run once for a player: a second run would reset the balances and insert the items again.
void GrantStartingGoods(const Call& call)
{
    for (const auto& currency : call.content.Currencies())
        StoreBalance(call, currency, {currency.startingBalance, call.now});
    for (const auto& item : call.content.WelcomeItems())
        call.database.Run("INSERT INTO items (player, item, name, uses, custom_data) VALUES (?, ?, ?, ?, ?)",
                          {call.player, item.itemId, item.displayName, item.remainingUses, ToJson(item.customData)});
}

Inventory GetInventory(const Call& call)
{
    Inventory inventory;
    for (const auto& currency : call.content.Currencies()) {
        const Balance balance = CurrentBalance(call, currency);
        inventory.balances[currency.code] = balance.amount;
        // The second value is when the next unit is due. For a full balance that is one interval
        // from now, and so moves on with each call.
        if (currency.rechargesPerDay > 0)
            inventory.recharges[currency.code] = {currency.rechargeMaximum,
                                                  balance.rechargeFrom + RechargeInterval(currency)};
    }
    for (const Row& row : call.database.Query(
             "SELECT id, item, name, uses, custom_data FROM items WHERE player = ? ORDER BY id", {call.player})) {
        ItemInstance item{.itemId = row.Text(1),
                          .instanceId = std::to_string(row.Int64(0)),
                          .displayName = row.Text(2),
                          .remainingUses = row.Int(3)};
        // Custom data that cannot be read is emptied, and the item is still listed.
        if (!FromJson(row.Text(4), item.customData))
            item.customData.clear();
        inventory.items.push_back(std::move(item));
    }
    return inventory;
}

Outcome<Done> ConsumeItem(const Call& call, const std::string& instanceId, int count)
{
    if (count < 1)
        return InvalidParameter("count", "At least one must be used.");
    const int64_t item = ParseInt64(instanceId).value_or(0);
    // Testing and subtracting in one statement keeps uses from falling below 0. An unknown item,
    // another player's item and too few uses all change no row, and get the same answer.
    if (call.database.Run("UPDATE items SET uses = uses - ?1 WHERE id = ?2 AND player = ?3 AND uses >= ?1",
                          {count, item, call.player}) == 0)
        return BackendError::Make(ErrorCode::ItemNotFound, "That item is not in your inventory.");
    // An item with 3 uses of which 3 are consumed stands at 0 now, and is removed.
    call.database.Run("DELETE FROM items WHERE id = ? AND uses = 0", {item});
    return Done{};
}

Outcome<Store> GetStore(const Call& call, const std::string& storeId)
{
    for (Store& store : call.content.Stores(call.now)) {
        if (store.storeId == storeId)
            return std::move(store);
    }
    return BackendError::Make(ErrorCode::StoreNotFound, fmt::format("There is no store \"{}\".", storeId));
}

FunctionResult ExecuteFunction(const Call& call, const std::string& name, const std::string& argument)
{
    // Text that does not parse is replaced by an empty Json, so getServerTimestamp works whatever
    // the argument holds.
    const Json json = Json::Parse(argument).value_or(Json());
    if (name == "getServerTimestamp")
        return {.value = std::to_string(call.now.ToUnixMilliseconds())};
    if (name == "DebugSetCurrency")
        return SetCurrency(call, json);
    if (name == "PlayMatchEnergy")
        return SpendEventTokens(call, json);
    return Refuse("FunctionNotFound", fmt::format("There is no function \"{}\".", name));
}

} // namespace luminars::platform::economy
