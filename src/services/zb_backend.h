#pragma once

#include "core/currency_type.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "platform/backend.h"
#include "services/server_lists.h"
#include "services/zb_news.h"
#include "services/zb_version.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

class ZBProgressData;
class ZBSquad;
class ZBUserData;
struct DailyRewardPrizes;
struct DailyRewardSave;
struct DailyRewardWeek;
struct StoreItemData;
struct StorePackData;
struct ZBBattlepass;
struct ZBBattlepassEventInfo;
struct ZBGachaItem;
struct ZBKit;
struct ZBLogo;
struct ZBMatchData;
struct ZBPlayerCardTypes;
struct ZBQuest;
struct ZBReward;
struct ZBTeam;
struct ZBTournamentData;

namespace ZBDataTypes {
struct TeamCollections;
struct ZBCricketer;
} // namespace ZBDataTypes

// The game's one client of the backend.
//
// A request is answered exactly once, on a later step, through its success or its failure callback; any callback may
// be empty. A caller that can die first wraps them in its scope's Guard. What is read from the title data or a cache
// is answered at once. Rows never change or move, and the look-ups work signed out, on the built-in tables alone.
class ZBBackend {
public:
    template <class Result>
    using OnResult = platform::OnResult<Result>;
    using OnError = platform::OnError;
    using OnErrorText = OnResult<std::string>;
    using Items = std::vector<platform::ItemInstance>;
    template <class Row>
    using Rows = std::vector<const Row*>;

    using BattlepassList = ItemList<ZBBattlepass>;
    using CricketerItemList = ItemList<ZBDataTypes::ZBCricketer>;
    using DailyRewardsList = ItemList<DailyRewardPrizes>;
    using KitsList = ItemList<ZBKit>;
    using LogosList = ItemList<ZBLogo>;
    using MatchItemList = ItemList<ZBMatchData>;
    using PlayersCardTypesList = ItemList<ZBPlayerCardTypes>;
    using QuestsList = ItemList<ZBQuest>;
    using TeamCollectionsList = ItemList<ZBDataTypes::TeamCollections>;
    using TeamsList = ItemList<ZBTeam>;
    using TournamentsList = ItemList<ZBTournamentData>;

    static constexpr const char* MoraleCode = "MR";
    static constexpr const char* CashCode = "CR";
    static constexpr const char* GoldCode = "GD";
    static constexpr const char* EventCurrency = "EE";
    static constexpr const char* ChallengeEnergy = "EC";

    static constexpr const char* StoreGold = "StoreGold";
    static constexpr const char* StoreCash = "StoreCash";
    static constexpr const char* StoreEvent = "StoreEvent";
    static constexpr const char* STORE_LINK_GOOGLEPLAY = "market://details?id=com.qorvel.luminarscricket";

    static constexpr const char* SAVE_DATA_PROGRESS = "progressDataRaw";
    static constexpr const char* SAVE_DATA_USER = "userDataRaw";
    static constexpr const char* SAVE_DATA_SQUAD = "squad";
    static constexpr const char* SAVE_DATA_DAILYREWARD = "dr";

    static constexpr const char* Battlepass = "bp";
    static constexpr const char* KEY_PACKS = "packs";
    static constexpr const char* KEY_BATTLEPASSES = "battlepasses";
    static constexpr const char* KEY_PLAYERCARDS = "playerCards";
    static constexpr const char* KEY_CRICKETERS = "cricketers";
    static constexpr const char* KEY_CRICKETERSCSV = "cricketersCsv";
    static constexpr const char* KEY_MATCHES = "matches";
    static constexpr const char* KEY_TEAMS = "teams";
    static constexpr const char* KEY_TEAMCOLLECTIONS = "teamCollections";
    static constexpr const char* KEY_KITS = "kits";
    static constexpr const char* KEY_LOGOS = "logos";
    static constexpr const char* KEY_QUESTS = "quests";
    static constexpr const char* KEY_TOURNAMENTS = "tournaments";
    static constexpr const char* KEY_DAILYREWARDS = "dailyRewards";
    static constexpr const char* KEY_RUNSPACK = "runspack";
    static constexpr const char* KEY_EVENTDATA = "eventData";

    // Errors, the server's clock and player events: zb_backend.cpp

    // Logs the error. HTTP code 400 also signs the player out.
    static void OnApiCallError(const platform::BackendError& error);
    static void FailureCallback(const platform::BackendError& error);
    // Logs the result's script error and answers whether it has one.
    static bool ShowCloudScriptError(const platform::FunctionResult& result);

    // For two minutes after a fetch the estimate is answered at once, unless the check is forced.
    static void GetServerTime(OnResult<DateTime> onComplete, OnError onError = {}, bool forceOnlineCheck = false);
    // The device's clock, corrected by the last fetch.
    static DateTime CalculateServerTimeCached();
    static void CheckPVPOpponentScore(OnResult<DateTime> onSuccess, OnError onFail);

    // Dropped while the player is signed out.
    static void CustomEvent(const std::string& id, const platform::EventParameters& parameters);

    static inline DateTime lastCachedServerTime;
    static inline DateTime lastCachedServerTimeOurTime;

    // Title data, server lists and news: zb_backend_title_data.cpp

    // Downloads the title data and loads the server lists, skipping any that cannot be read. onFail runs when several
    // attempts have failed.
    static void GetAllData(Action onComplete, OnError onFail);
    // Replaces the server's roster rows.
    static void LoadCricketers(std::string_view data);
    static void DownloadEventData(const Action& onComplete = {});
    // The special events as JSON text, once DownloadEventData has run.
    static std::optional<std::string> GetQuickmatchData();
    // When seasons are cached, these may answer twice: with the cached list, then with the list read again.
    static void GetCurrentBattlePasses(const OnResult<ZBBattlepassEventInfo>& onComplete);
    static void GetBattlepassEventInfo(const OnResult<ZBBattlepassEventInfo>& onComplete);
    // Downloads the title data first if there is none, and answers zeros if that fails.
    static void GetVersionsRequired(OnResult<VersionsRequired> onResult);
    // -1 when the title data names none.
    static void GetServerSettingsVersion(const OnResult<int>& onResult);
    static void GetServerSettings(const OnResult<std::string>& onResult);
    // Hands the news to the profile's record; a failure leaves that alone. onComplete runs either way.
    static void ReadTitleNews(Action onComplete = {});

    static inline platform::TitleData titleData;
    static inline Rows<ZBPack> packsFromServer;
    static inline Rows<ZBBattlepass> battlepassesFromServer;
    static inline Rows<ZBPlayerCardTypes> playerCardTypesFromServer;
    static inline Rows<ZBDataTypes::ZBCricketer> cricketersFromServer;
    static inline Rows<ZBMatchData> matchesFromServer;
    static inline Rows<ZBTeam> teamsFromServer;
    static inline Rows<ZBDataTypes::TeamCollections> teamCollectionsFromServer;
    static inline Rows<ZBKit> kitsFromServer;
    static inline Rows<ZBLogo> logosFromServer;
    static inline Rows<ZBQuest> questsFromServer;
    static inline Rows<ZBTournamentData> tournamentsFromServer;
    static inline Rows<ZBPack> runsPacksFromServer;
    static DailyRewardPrizes dailyRewardsFromServer;
    static inline std::string eventData;
    static inline std::vector<ZBNewsItem> newsItems;

    // Look-ups: zb_backend_lookups.cpp

    // The server's row, else the built-in one, else null.
    static const ZBPack* GetPack(std::string_view packID);
    static const ZBTeam* GetTeam(std::string_view id);
    static const ZBKit* GetKit(std::string_view id);
    static const ZBLogo* GetLogo(std::string_view id);
    static const ZBMatchData* GetMatch(std::string_view id);
    static const ZBQuest* GetQuests(std::string_view id);
    static const ZBBattlepass* GetBattlepass(std::string_view id);
    static const ZBPlayerCardTypes* GetPlayerCardType(std::string_view id);
    // The server's row only.
    static const ZBTournamentData* GetTournament(std::string_view id);
    // By the item's "Id" tag.
    static const ZBKit* GetKit(const ZBGachaItem& item);
    static const ZBLogo* GetLogo(const ZBGachaItem& item);

    // The built-in rows, then the server's.
    static Rows<ZBTeam> GetTeams();
    static Rows<ZBKit> GetKits();
    static Rows<ZBLogo> GetLogos();
    static Rows<ZBPlayerCardTypes> GetPlayerCardTypes();
    static const Rows<ZBTournamentData>& GetTournaments() { return tournamentsFromServer; }
    static const Rows<ZBPack>& GetRunsPacks() { return runsPacksFromServer; }
    static const std::vector<DailyRewardWeek>& GetDailyRewardPrizes();

    // Makes GetPack answer this pack for its id, and answers the kept row.
    static const ZBPack* AddPack(ZBPack newPack);

    // Balances and inventory: zb_backend_currencies.cpp

    // Loads the items and the balances, and brings the profile's balances up to date. The handler runs once; after a
    // failure it gets the items of the last load.
    static void GetInventory(OnResult<Items> onInventoryLoad = {});
    // Subscribe the handler for as long as `owner` lasts, and load. The profile already holds what it is given.
    static void GetCurrencyData(Scope& owner, OnResult<ZBCurrenciesData> handler);
    static void GetEnergyData(Scope& owner, OnResult<EnergyData> handler);
    static bool HasInventoryItems() { return !inventoryItemsCached.empty(); }
    // Uses up the reward's item. Granting the reward is left to the caller.
    static void ClaimInventoryItem(const ZBReward& reward, OnResult<bool> onResult);

    // The profile reports each change of a balance here. The backend is told on a later step, and again until it
    // accepts. Currencies that it does not hold are ignored.
    static void SetCurrency(CurrencyType type, int amount, int balance);
    // Part of each login. An account that is new to the save takes the save's balances.
    static void AdoptAccount(const platform::LoginResult& login);
    // Takes event tokens on the backend and in the profile. After onFail none have been taken.
    static void SpendEnergyOnMatch(int energyAmount, Action onComplete, Action onFail);
    // Contracts are paid for from the profile, so nothing is sent.
    static void BuyPlayerContract(int matches);

    static inline Items inventoryItemsCached;
    static inline Event<const Items&> onInventoryLoaded;
    static inline Event<const ZBCurrenciesData&> onGetCurrencyData;
    // Never raised: the tokens come with onGetCurrencyData.
    static inline Event<const EnergyData&> onGetEnergyData;
    // New title data is in use, with the packs and seasons that it lists.
    static inline Event<> onTitleDataLoaded;

    // Catalogue and stores: zb_backend_stores.cpp

    static std::string StorePacks();
    static void GetCatalog();
    // Downloads a store, and the catalogue first if there is none. When several attempts have failed it answers with
    // the cached store, which may be empty.
    static void GetStoreItems(const std::string& storeID, OnResult<StorePackData> onGetStorePackData);

    static std::string GetPriceString(const StoreItemData& itemData, CurrencyType priceCurrency, int price);
    // The currency that the offer is paid in, or None.
    static CurrencyType GetCurrencyType(const StoreItemData& item);
    // Reads the offer's price in that currency; 0 when it has none.
    static int SetCurrencyPrice(const StoreItemData& item, CurrencyType currency);
    static int GetCurrencyValueOfBundleItem(const std::string& itemID, CurrencyType currency);
    // How much of that currency the offer grants, if any.
    static std::optional<int> GetCurrencyBundle(const StoreItemData& item, CurrencyType currencyRequested);
    // The first currency that the offer grants; None and 0 when it grants none.
    static ZBCurrency GetCurrencyFromBundle(const StoreItemData& item);

    static inline std::optional<std::vector<platform::CatalogItem>> catalog;

    // Player data: zb_backend_player_data.cpp

    // Upload the copies of the save and the public summary that the server settings ask for.
    static void ShareSaveFile();
    static void CompleteMatch() { ShareSaveFile(); }
    // "logo", "name", "kit" and "progressData".
    static void GetVisualUserData(const std::string& playerId, OnResult<platform::PlayerRecords> onComplete,
                                  OnError onFail = {});
    // "squad", "name", "progressData" and "progressDataRaw".
    static void GetProfileUserData(const std::string& playerId, OnResult<platform::PlayerRecords> onComplete,
                                   OnError onFail = {});
    // "squad", "userDataRaw" and "progressDataRaw".
    static void GetSaveData(const std::string& playerId, OnResult<platform::PlayerRecords> onComplete,
                            OnErrorText onFail);
    static void SendDailyRewardData(const DailyRewardSave& saveData, Action onComplete, OnError onFail = {});
    // When the backend has no readable record, the one in the save is answered.
    static void GetDailyRewardProgress(const std::string& playerId, OnResult<DailyRewardSave> onComplete,
                                       OnErrorText onFail);

    static std::string GetStringFromData(const ZBSquad& data);
    static std::string GetStringFromData(const ZBUserData& data);
    static std::string GetStringFromData(const ZBProgressData& data);
    // The reverse, for those three types. A text that cannot be read is logged.
    template <class Data>
    static std::optional<Data> GetDataFromString(std::string_view key, std::string_view text);

    // Statistics, leaderboards, friends and names: zb_backend_social.cpp

    static void SubmitLeaderboardStat(const std::string& stat, int value, Action onResult = {}, OnError onFail = {});
    static void SubmitTrophyCount(int playerScore, int matchesPlayed, int wins, int ovr);
    // The same four, read from the save, when they differ from those last sent. Each save asks, so that the lists
    // that other players and the leaderboards show never contradict the club's own screens.
    static void SubmitClubStatistics();
    static void RequestLeaderboard(OnResult<platform::Leaderboard> onResult, const std::string& statistic,
                                   OnError onFail = {});
    static void RequestLeaderboardAroundPlayer(OnResult<platform::Leaderboard> onResult, const std::string& statistic,
                                               OnError onFail = {});
    static void RequestFriendLeaderboard(OnResult<platform::Leaderboard> onResult, const std::string& statistic,
                                         OnError onFail = {});

    // onSuccess gets the name as the backend keeps it, which MPCenter::PlayerName then holds too.
    static void SetUsername(const std::string& name, OnResult<std::string> onSuccess, OnError onFailed);
    static void GetFriends(OnResult<std::vector<platform::FriendInfo>> friendsList = {}, OnError onFail = {});
    // `failed` gets a message for the player.
    static void TryAddFriend(const std::string& username, OnErrorText failed, Action success);
    static void TryRemoveFriend(const std::string& friendId, Action failed, Action success);
    static void SetFriendTag(const std::string& playerId, const std::string& friendTag, Action onComplete,
                             OnError onFail = {});
    // Empty for a stranger, and until the friends have been downloaded, which this then starts.
    static std::string GetFriendNickname(const std::string& playerId);

    // Nothing before the first download.
    static inline std::optional<std::vector<platform::FriendInfo>> friends;
};

} // namespace luminars
