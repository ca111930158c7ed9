/*
 * Keeps players in the database: signing in, session checks, names, data records and events. Login
 * finds or creates the row for a device and stores the hash of a new ticket, against which
 * CheckSession later compares. Outside this code a player is known by a scrambled public id, which
 * FindPlayer turns back into a row. Rivals share the players table, but their records come from
 * the content.
 */
#include "platform/local/accounts.h"

#include "engine/base/text.h"
#include "platform/analytics_log.h"
#include "platform/local/economy.h"
#include "platform/secrets.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace luminars::platform::accounts {
namespace {

// Generated names are cut from the front of an id, so neighbouring rows should get ids that look nothing alike. Each
// of these numbers undoes a multiplication by the other.
constexpr uint64_t scramble = 0x9E3779B97F4A7C15;
constexpr uint64_t unscramble = 0xF1DE83E19937733D;
// Unsigned arithmetic wraps at 64 bits, so a product of 1 means that multiplying by both constants
// gives back the original row id. Changing one without the other stops the build here.
static_assert(scramble * unscramble == 1);

constexpr int shortestName = 3;
constexpr int longestName = 25;
constexpr size_t maxRecordBytes = 16 << 20;
constexpr int maxRecordsPerPlayer = 64;
constexpr size_t maxEventBytes = 4096;

// Adds the rivals that the content gained since the last account was made. If the highest stored
// rival is 4 and the list now has 7, positions 5 and 6 are inserted. Positions identify rivals, so
// the content's list may grow at its end but must not be reordered. Names are unique, so a rival
// whose name is taken gets no row.
void EnrolRivals(const Call& call, const std::vector<Rival>& rivals)
{
    const int64_t enrolled = call.database.QueryInt("SELECT max(rival) + 1 FROM players").value_or(0);
    for (int64_t rival = std::max<int64_t>(enrolled, 0); rival < std::ssize(rivals); ++rival)
        call.database.Run("INSERT OR IGNORE INTO players (rival, name) VALUES (?, ?)",
                          {rival, rivals[rival].displayName});
}

// `call` is a copy, because its player is set to the new row for the steps that follow. Rivals are
// enrolled first so that the starting friends can be found.
int64_t CreateAccount(Call call, const std::string& deviceHash)
{
    const auto rivals = call.content.Rivals();
    EnrolRivals(call, rivals);

    call.database.Run("INSERT INTO players (device_hash, created) VALUES (?, ?)", {deviceHash, call.now.ticks});
    // The id must be read before another insert replaces it; the starting goods and friends below
    // are stored under it.
    call.player = call.database.LastInsertedId();
    economy::GrantStartingGoods(call);
    for (int64_t rival = 0; rival < std::ssize(rivals); ++rival) {
        if (rivals[rival].isStartingFriend)
            call.database.Run("INSERT INTO friends (player, friend) SELECT ?, id FROM players WHERE rival = ?",
                              {call.player, rival});
    }
    return call.player;
}

} // namespace

std::string PublicId(int64_t player)
{
    // Row 1 becomes 9E3779B97F4A7C15 and row 2 becomes 3C6EF372FE94F82A, where the multiplication
    // wraps.
    return fmt::format("{:016X}", static_cast<uint64_t>(player) * scramble);
}

std::optional<int64_t> FindPlayer(const Call& call, const std::string& publicId)
{
    uint64_t number = 0;
    std::from_chars(publicId.data(), publicId.data() + publicId.size(), number, 16);
    const auto player = static_cast<int64_t>(number * unscramble);
    // Parsing accepts more than PublicId writes, and its failure is not checked, so the number is
    // turned back into text and compared. An empty id, lower-case digits, a short id or trailing
    // characters all fail here.
    if (PublicId(player) != publicId)
        return std::nullopt;
    return call.database.QueryInt("SELECT id FROM players WHERE id = ?", {player});
}

Outcome<LoginResult> Login(Call call, const LoginRequest& request, const std::string& ticket)
{
    if (request.deviceId.empty())
        return InvalidParameter("deviceId", "This device has no id to sign in with.");

    // The line break keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise
    // give the same hash. Since the title is included, one device has a separate account for each
    // title.
    const std::string deviceHash = Sha256(request.titleId + '\n' + request.deviceId);
    const auto account =
        call.database.QueryRow("SELECT id, name, created FROM players WHERE device_hash = ?", {deviceHash});
    if (!account && !request.createAccount)
        return BackendError::Make(ErrorCode::AccountNotFound, "This device has no account.");

    const int64_t player = account ? account->Int64(0) : CreateAccount(call, deviceHash);
    // Replacing the hash ends the session that an earlier login started.
    call.database.Run("UPDATE players SET session_hash = ? WHERE id = ?", {Sha256(ticket), player});
    return LoginResult{.playerId = PublicId(player),
                       .displayName = account ? account->Text(1) : "",
                       .newlyCreated = !account,
                       .created = account ? DateTime{account->Int64(2)} : call.now};
}

std::optional<int64_t> CheckSession(const Call& call, const std::string& publicId, const std::string& ticket)
{
    const auto player = FindPlayer(call, publicId);
    if (!player)
        return std::nullopt;
    // A row that has never signed in, such as a rival's, has a NULL session hash, which equals no
    // ticket.
    return call.database.QueryInt("SELECT id FROM players WHERE id = ? AND session_hash = ?",
                                  {*player, Sha256(ticket)});
}

Outcome<std::string> SetDisplayName(const Call& call, const std::string& name)
{
    if (const int length = CharacterCount(name); length < shortestName || length > longestName)
        return InvalidParameter("name",
                                fmt::format("A name must be {} to {} characters long.", shortestName, longestName));
    // The byte is unsigned so that the bytes of non-English letters, from 128 up, are not taken
    // for negative numbers and refused.
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; }))
        return InvalidParameter("name", "A name must be plain text.");
    // The name column ignores the case of English letters, so "Anna" blocks "ANNA". Leaving out
    // the player's own row lets them change the case of their own name. Rivals' names count as
    // taken too.
    if (call.database.QueryInt("SELECT id FROM players WHERE name = ? AND id != ?", {name, call.player}))
        return BackendError::Make(ErrorCode::NameNotAvailable, "That name is already taken.");

    call.database.Run("UPDATE players SET name = ? WHERE id = ?", {name, call.player});
    return name;
}

// Records are written one by one, so a refusal can come after some are stored. The error has to
// reach the surrounding transaction, which then undoes them.
Outcome<Done> UpdateRecords(const Call& call, const PlayerRecords& records, Permission permission)
{
    for (const auto& [key, value] : records) {
        if (!IsValidKey(key))
            return InvalidParameter("key", "A record needs a short name.");
        if (value.size() > maxRecordBytes)
            return BackendError::Make(ErrorCode::DataTooLarge, fmt::format("The record \"{}\" is too large.", key));
        call.database.Run("INSERT OR REPLACE INTO records (player, key, is_public, value) VALUES (?, ?, ?, ?)",
                          {call.player, key, int64_t{permission == Permission::Public}, value});
    }
    // Counting after the writes lets a full account replace what it has: with 64 records an
    // existing key leaves 64 and passes, while a new key makes 65 and is refused.
    if (call.database.QueryInt("SELECT count(*) FROM records WHERE player = ?", {call.player}) > maxRecordsPerPlayer)
        return BackendError::Make(ErrorCode::DataTooLarge, "This account holds too many records.");
    return Done{};
}

// Keys that do not exist, or that are private to another player, are left out of the answer
// without an error.
Outcome<PlayerRecords> GetRecords(const Call& call, const std::string& publicId, const std::vector<std::string>& keys)
{
    const auto owner = FindPlayer(call, publicId);
    if (!owner)
        return BackendError::Make(ErrorCode::AccountNotFound, "There is no such player.");

    const auto rival = call.database.QueryInt("SELECT rival FROM players WHERE id = ?", {*owner});
    PlayerRecords records;
    for (const std::string& key : keys) {
        if (rival) {
            if (auto value = call.content.RivalRecord(static_cast<int>(*rival), key))
                records[key] = std::move(*value);
        } else if (const auto row = call.database.QueryRow(
                       "SELECT value FROM records WHERE player = ? AND key = ? AND (is_public OR player = ?)",
                       {*owner, key, call.player})) {
            records[key] = row->Text(0);
        }
    }
    return records;
}

Outcome<Done> WriteEvent(const Call& call, const std::string& name, const EventParameters& body)
{
    if (!IsValidKey(name))
        return InvalidParameter("name", "An event needs a short name.");
    const std::string json = EventParametersJson(body);
    if (json.size() > maxEventBytes)
        return BackendError::Make(ErrorCode::DataTooLarge, fmt::format("The event \"{}\" is too large.", name));

    call.database.Run("INSERT INTO events (player, time, name, body) VALUES (?, ?, ?, ?)",
                      {call.player, call.now.ticks, name, json});
    // The subquery finds the 201st newest event, and it goes with everything older. With 200
    // events or fewer it yields NULL, and the comparison deletes nothing.
    call.database.Run("DELETE FROM events WHERE player = ?1 AND id <= "
                      "(SELECT id FROM events WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                      {call.player, eventsKeptPerPlayer});
    return Done{};
}

} // namespace luminars::platform::accounts
