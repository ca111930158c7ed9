#pragma once

#include "platform/backend_error.h"
#include "platform/backend_records.h"

#include <functional>
#include <string>
#include <vector>

namespace luminars::platform {

template <typename Result>
using OnResult = std::function<void(const Result&)>;
using OnDone = std::function<void()>;
using OnError = std::function<void(const BackendError&)>;

// The game's backend service, as one device sees it.
//
// Every call returns at once and is answered exactly once, on a later step, through one of its two
// callbacks. Either may be empty. Calls are carried out and answered in the order they were made,
// and a call that fails has changed nothing. Every call but Login needs a session and acts for that
// session's player; without one it fails with HTTP code 400.
class Backend {
public:
    virtual ~Backend() = default;

    // Cuts or restores the connection. While it is cut, calls fail with ServiceUnavailable.
    virtual void SetReachable(bool reachable) = 0;

    // Starts a session, and ends any earlier session of the same account.
    virtual void Login(LoginRequest request, OnResult<LoginResult> onResult, OnError onError) = 0;
    // Whether this device holds a session. It learns that one has ended from the next call.
    virtual bool IsLoggedIn() const = 0;
    // No social network can be linked here, so this succeeds for every signed-in player.
    virtual void UnlinkSocialAccount(OnDone onDone, OnError onError) = 0;
    // Names are 3 to 25 characters long and unique whatever their case. Answers the stored name.
    virtual void SetDisplayName(std::string name, OnResult<std::string> onResult, OnError onError) = 0;

    virtual void GetTitleData(OnResult<TitleData> onResult, OnError onError) = 0;
    // Newest first.
    virtual void GetTitleNews(OnResult<std::vector<NewsItem>> onResult, OnError onError) = 0;
    virtual void GetCatalog(OnResult<std::vector<CatalogItem>> onResult, OnError onError) = 0;
    virtual void GetStore(std::string storeId, OnResult<Store> onResult, OnError onError) = 0;

    virtual void GetInventory(OnResult<Inventory> onResult, OnError onError) = 0;
    virtual void ConsumeItem(std::string instanceId, int count, OnDone onDone, OnError onError) = 0;

    // Runs a cloud function on a JSON argument (empty for none):
    //   "getServerTimestamp"                       answers milliseconds since 1970
    //   "DebugSetCurrency" {"currency", "amount"}  sets a balance; answers {"currency", "amount"}
    //   "PlayMatchEnergy"  {"energy"}              spends "EC"; answers {"energyLost"}
    // A bad argument, too few tokens or another name gives a result that carries a script error.
    virtual void ExecuteFunction(std::string name, std::string argument, OnResult<FunctionResult> onResult,
                                 OnError onError) = 0;

    // Adds or replaces the given records and leaves the others.
    virtual void UpdatePlayerData(PlayerRecords records, Permission permission, OnDone onDone, OnError onError) = 0;
    // Those of `keys` that exist. Another player's private records are left out.
    virtual void GetPlayerData(std::string playerId, std::vector<std::string> keys, OnResult<PlayerRecords> onResult,
                               OnError onError) = 0;

    // Each value replaces the one before it.
    virtual void UpdateStatistics(std::vector<Statistic> statistics, OnDone onDone, OnError onError) = 0;
    // Highest value first; among equals, the older account.
    virtual void GetLeaderboard(std::string statistic, int startPosition, int maxResults,
                                OnResult<Leaderboard> onResult, OnError onError) = 0;
    // A window around the signed-in player. One who has no value yet is placed as if it were 0.
    virtual void GetLeaderboardAroundPlayer(std::string statistic, int maxResults, OnResult<Leaderboard> onResult,
                                            OnError onError) = 0;
    // The player and their friends, with positions counted among them.
    virtual void GetFriendLeaderboard(std::string statistic, int maxResults, OnResult<Leaderboard> onResult,
                                      OnError onError) = 0;

    // A friend list is one-sided: adding someone does not change their list.
    virtual void GetFriends(OnResult<std::vector<FriendInfo>> onResult, OnError onError) = 0;
    virtual void AddFriend(std::string displayName, OnDone onDone, OnError onError) = 0;
    virtual void RemoveFriend(std::string playerId, OnDone onDone, OnError onError) = 0;
    virtual void SetFriendTags(std::string playerId, std::vector<std::string> tags, OnDone onDone, OnError onError) = 0;

    // Only a player's latest events are kept.
    virtual void WritePlayerEvent(std::string name, EventParameters body, OnDone onDone, OnError onError) = 0;
};

} // namespace luminars::platform
