/*
 * Keeps one-way friendships: a row belongs to the player who added it, and adding or removing it
 * leaves the other player's list alone. Add looks the other player up by name, while Remove and
 * SetTags take a public id. The changes do not look for the row beforehand; they judge by how many
 * rows the statement touched, and turn 0 into a refusal.
 */
#include "platform/local/friends.h"

#include "engine/base/serialize.h"
#include "platform/local/accounts.h"
#include "platform/local/leaderboards.h"

namespace luminars::platform::friends {
namespace {

// Limits the JSON text of all tags together, with its quotes and brackets.
constexpr size_t maxTagBytes = 1024;

BackendError NotAFriend()
{
    return BackendError::Make(ErrorCode::FriendNotFound, "That player is not on your friends list.");
}

} // namespace

std::vector<FriendInfo> List(const Call& call)
{
    // Must come before the loop, because StatisticsOf reads only what is already stored.
    leaderboards::RefreshRivalStatistics(call);
    std::vector<FriendInfo> friends;
    for (const Row& row : call.database.Query(
             "SELECT friend, name, tags FROM friends JOIN players ON id = friend WHERE player = ? ORDER BY friend",
             {call.player})) {
        FriendInfo info{.playerId = accounts::PublicId(row.Int64(0)),
                        .displayName = row.Text(1),
                        .statistics = leaderboards::StatisticsOf(call, row.Int64(0))};
        if (!FromJson(row.Text(2), info.tags))
            info.tags.clear();
        friends.push_back(std::move(info));
    }
    return friends;
}

Outcome<Done> Add(const Call& call, const std::string& displayName)
{
    const auto other = call.database.QueryInt("SELECT id FROM players WHERE name = ?", {displayName});
    if (!other)
        return BackendError::Make(ErrorCode::AccountNotFound, "Nobody has that friend code.");
    if (*other == call.player)
        return InvalidParameter("displayName", "That is your own friend code.");
    // A pair that is already stored is ignored and counts as 0 changed rows, which saves a query
    // beforehand.
    if (call.database.Run("INSERT OR IGNORE INTO friends (player, friend) VALUES (?, ?)", {call.player, *other}) == 0)
        return BackendError::Make(ErrorCode::UsersAlreadyFriends, "That player is already your friend.");
    return Done{};
}

Outcome<Done> Remove(const Call& call, const std::string& publicId)
{
    const auto other = accounts::FindPlayer(call, publicId);
    // An unknown id and a player who is not on the list get the same answer.
    if (!other || call.database.Run("DELETE FROM friends WHERE player = ? AND friend = ?", {call.player, *other}) == 0)
        return NotAFriend();
    return Done{};
}

Outcome<Done> SetTags(const Call& call, const std::string& publicId, const std::vector<std::string>& tags)
{
    const std::string json = ToJson(tags);
    if (json.size() > maxTagBytes)
        return BackendError::Make(ErrorCode::DataTooLarge, "That nickname is too long.");
    const auto other = accounts::FindPlayer(call, publicId);
    if (!other || call.database.Run("UPDATE friends SET tags = ? WHERE player = ? AND friend = ?",
                                    {json, call.player, *other}) == 0)
        return NotAFriend();
    return Done{};
}

} // namespace luminars::platform::friends
