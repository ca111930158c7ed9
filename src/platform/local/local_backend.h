#pragma once

#include "engine/base/scope.h"
#include "platform/backend.h"
#include "platform/backend_content.h"
#include "platform/local/backend_file.h"

#include <filesystem>
#include <memory>

namespace luminars::platform {

// The backend that runs inside the game, on an SQLite file. A call is carried out on the next step, as one
// transaction, and answered straight away, so the game is never stopped between the two for long.
class LocalBackend : public Backend {
public:
    // An empty path keeps everything in memory. Without content there is nothing to download, buy or spend.
    LocalBackend(std::filesystem::path path, std::shared_ptr<const BackendContent> content);

    void SetReachable(bool reachable) override { isReachable = reachable; }
    bool IsLoggedIn() const override { return session.has_value(); }

    void Login(LoginRequest request, OnResult<LoginResult> onResult, OnError onError) override;
    void UnlinkSocialAccount(OnDone onDone, OnError onError) override;
    void SetDisplayName(std::string name, OnResult<std::string> onResult, OnError onError) override;
    void GetTitleData(OnResult<TitleData> onResult, OnError onError) override;
    void GetTitleNews(OnResult<std::vector<NewsItem>> onResult, OnError onError) override;
    void GetCatalog(OnResult<std::vector<CatalogItem>> onResult, OnError onError) override;
    void GetStore(std::string storeId, OnResult<Store> onResult, OnError onError) override;
    void GetInventory(OnResult<Inventory> onResult, OnError onError) override;
    void ConsumeItem(std::string instanceId, int count, OnDone onDone, OnError onError) override;
    void ExecuteFunction(std::string name, std::string argument, OnResult<FunctionResult> onResult,
                         OnError onError) override;
    void UpdatePlayerData(PlayerRecords records, Permission permission, OnDone onDone, OnError onError) override;
    void GetPlayerData(std::string playerId, std::vector<std::string> keys, OnResult<PlayerRecords> onResult,
                       OnError onError) override;
    void UpdateStatistics(std::vector<Statistic> statistics, OnDone onDone, OnError onError) override;
    void GetLeaderboard(std::string statistic, int startPosition, int maxResults, OnResult<Leaderboard> onResult,
                        OnError onError) override;
    void GetLeaderboardAroundPlayer(std::string statistic, int maxResults, OnResult<Leaderboard> onResult,
                                    OnError onError) override;
    void GetFriendLeaderboard(std::string statistic, int maxResults, OnResult<Leaderboard> onResult,
                              OnError onError) override;
    void GetFriends(OnResult<std::vector<FriendInfo>> onResult, OnError onError) override;
    void AddFriend(std::string displayName, OnDone onDone, OnError onError) override;
    void RemoveFriend(std::string playerId, OnDone onDone, OnError onError) override;
    void SetFriendTags(std::string playerId, std::vector<std::string> tags, OnDone onDone, OnError onError) override;
    void WritePlayerEvent(std::string name, EventParameters body, OnDone onDone, OnError onError) override;

private:
    struct Session {
        std::string playerId;
        std::string ticket;
    };

    // Carries out `operation` for the signed-in player on the next step, and answers.
    template <class Result, class Operation>
    void Send(const char* name, Access access, OnResult<Result> onResult, OnError onError, Operation operation);
    // Carries out `operation` now, for whoever is asking.
    template <class Result, class Operation>
    std::variant<Result, BackendError> Transact(const char* name, Access access, Operation operation);

    BackendFile file;
    std::shared_ptr<const BackendContent> content;
    std::optional<Session> session;
    bool isReachable = true;
    Scope scope;
};

} // namespace luminars::platform
