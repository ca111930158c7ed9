/*
 * Downloads the title data, a map from keys to texts, and turns it into the server lists, daily
 * rewards, seasons, settings and required versions that the game reads. GetAllData stores the
 * whole map and then runs LoadServerLists over it; the getters for single values look them up in
 * the same map, so they find nothing before it has arrived. A list whose text cannot be read keeps
 * the rows it had. News comes by a request of its own and is passed on to the save. The record of
 * loaded texts must stay in step with the lists, which is why the reset hook clears them together.
 */
#include "core/master_cricketer_list.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_main_data.h"
#include "core/zb_player_card_types.h"
#include "core/zb_util.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/serialize.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_bp_info.h"
#include "meta/zb_pack.h"
#include "meta/zb_tournament_data.h"
#include "services/backend_requests.h"
#include "services/server_rows.h"
#include "services/zb_backend.h"

namespace luminars {

DailyRewardPrizes ZBBackend::dailyRewardsFromServer;

namespace {

constexpr double seasonCacheMinutes = 1;

struct State {
    // Set once a download has arrived, so that GetVersionsRequired can answer from the map instead
    // of asking the backend again.
    bool hasTitleData = false;
    // The settings text is handed over once in a run.
    bool hasGivenSettings = false;
    // The text that each list was last loaded from.
    std::map<std::string, std::string> loadedTexts;
    // The last seasons that could be read. They stay on offer when a later text is missing or
    // unreadable.
    std::optional<ZBBattlepassEventInfo> cachedEventInfo;
    // The default value counts as long ago, so setting it forces the next GetCurrentBattlePasses
    // to read the text again.
    DateTime lastCachedBP;
} state;

const ResetHook resetHook{[] {
    // If the loaded texts outlived the lists, downloading the same data again would count as
    // nothing new and the lists would stay empty.
    state = {};
    ZBBackend::titleData.clear();
    ZBBackend::packsFromServer.clear();
    ZBBackend::battlepassesFromServer.clear();
    ZBBackend::playerCardTypesFromServer.clear();
    ZBBackend::cricketersFromServer.clear();
    ZBBackend::matchesFromServer.clear();
    ZBBackend::teamsFromServer.clear();
    ZBBackend::teamCollectionsFromServer.clear();
    ZBBackend::kitsFromServer.clear();
    ZBBackend::logosFromServer.clear();
    ZBBackend::questsFromServer.clear();
    ZBBackend::tournamentsFromServer.clear();
    ZBBackend::runsPacksFromServer.clear();
    ZBBackend::dailyRewardsFromServer = {};
    ZBBackend::eventData.clear();
    ZBBackend::newsItems.clear();
}};

const std::string* FindValue(const std::string& key)
{
    const auto found = ZBBackend::titleData.find(key);
    return found == ZBBackend::titleData.end() ? nullptr : &found->second;
}

// Debug mode reads the test twin of a content key, and only that.
const std::string* FindContent(const std::string& key)
{
    return FindValue(ZBUtil::IsDebugMode() ? key + "Test" : key);
}

// Null also for a text that has been loaded already, so that downloading again leaves its rows as they are.
const std::string* FindNewContent(const std::string& key)
{
    const std::string* text = FindContent(key);
    if (!text || (state.loadedTexts.contains(key) && state.loadedTexts[key] == *text))
        return nullptr;
    // Recorded before anyone parses it, so an unreadable text is reported once and not tried again
    // until it changes. The plain key is used in debug mode too, so after a change of mode a list
    // is reloaded if the twin's text differs.
    state.loadedTexts[key] = *text;
    return text;
}

std::optional<int> FindInteger(const std::string& key)
{
    const std::string* text = FindValue(key);
    // A missing key and a text that is not a number both give no value; each caller picks its own
    // default.
    return text ? ParseInt(*text) : std::nullopt;
}

template <class Value>
std::optional<Value> Read(std::string_view key, const std::string* text)
{
    // A missing text is no error and is not logged, unlike one that fails to parse.
    if (!text)
        return std::nullopt;
    Value value;
    if (const Status status = FromJson(*text, value); !status) {
        Log::Error("Skipped the title data \"{}\": {}", key, status.error);
        return std::nullopt;
    }
    return value;
}

template <class Row>
void Publish(std::vector<Row> rows, ZBBackend::Rows<Row>& serverRows, std::string_view listName)
{
    serverRows.clear();
    // The list holds the addresses of the rows, so they must be those that KeepForRun returns and
    // not those of the local vector, which ends with this call.
    for (const Row& row : KeepForRun(std::move(rows)))
        serverRows.push_back(&row);
    Log::Info("Downloaded {} {}", serverRows.size(), listName);
}

template <class Row>
void LoadList(const char* key, ZBBackend::Rows<Row>& serverRows, std::string_view listName)
{
    // A missing, unchanged or unreadable text all end in no list here, and the rows already
    // published stay.
    auto list = Read<ItemList<Row>>(key, FindNewContent(key));
    if (!list)
        return;
    if constexpr (std::is_same_v<Row, ZBBattlepass>) {
        // Setup has to run while the passes can still be changed, since Publish hands them out as
        // const.
        for (ZBBattlepass& pass : list->items)
            pass.Setup();
    }
    Publish(std::move(list->items), serverRows, listName);
}

void LoadPacks()
{
    // The packs sit in a wrapper type of their own, under packs instead of items, so LoadList does
    // not fit them.
    if (auto list = Read<PackData>(ZBBackend::KEY_PACKS, FindNewContent(ZBBackend::KEY_PACKS)))
        Publish(std::move(list->packs), ZBBackend::packsFromServer, "PackData");
}

void LoadDailyRewards()
{
    if (auto prizes =
            Read<DailyRewardPrizes>(ZBBackend::KEY_DAILYREWARDS, FindNewContent(ZBBackend::KEY_DAILYREWARDS))) {
        ZBBackend::dailyRewardsFromServer = std::move(*prizes);
        Log::Info("Downloaded dailyRewardsFromServer for {} weeks", ZBBackend::dailyRewardsFromServer.GetWeeks());
    }
}

// Always read again: the same ids may name other packs now.
void LoadRunsPacks()
{
    const auto list = Read<RunsPackList>(ZBBackend::KEY_RUNSPACK, FindContent(ZBBackend::KEY_RUNSPACK));
    if (!list)
        return;
    ZBBackend::runsPacksFromServer.clear();
    for (const std::string& id : list->items) {
        // An id that names no known pack is left out. The log line below counts the ids: 5 ids
        // with 1 unknown give 4 packs, but 5 in the log.
        if (const ZBPack* pack = ZBBackend::GetPack(id))
            ZBBackend::runsPacksFromServer.push_back(pack);
    }
    Log::Info("Downloaded runspack {} RunsPackList", list->items.size());
}

// The roster needs the card tiers before it, and the runs packs need the packs.
void LoadServerLists()
{
    LoadPacks();
    LoadList(ZBBackend::KEY_BATTLEPASSES, ZBBackend::battlepassesFromServer, "BattlepassList");
    const auto cardTypesBefore = ZBBackend::playerCardTypesFromServer;
    LoadList(ZBBackend::KEY_PLAYERCARDS, ZBBackend::playerCardTypesFromServer, "PlayersCardTypesList");
    // The lists hold pointers, so rows published anew compare as different even if their contents
    // are alike. Forgetting the roster's text makes FindNewContent offer it once more, and the
    // players are built again on the new tiers.
    if (cardTypesBefore != ZBBackend::playerCardTypesFromServer)
        state.loadedTexts.erase(ZBBackend::KEY_CRICKETERSCSV);
    if (const std::string* roster = FindNewContent(ZBBackend::KEY_CRICKETERSCSV)) {
        // A roster without a readable player is not published, so players from an earlier download
        // stay. GetAllData deals with the case where there are none at all.
        if (auto players = MasterCricketerList::LoadCricketerCSV(*roster); !players.empty())
            Publish(std::move(players), ZBBackend::cricketersFromServer, "CricketerItemList");
        else
            Log::Error("Skipped the title data \"{}\": no player in it can be read", ZBBackend::KEY_CRICKETERSCSV);
    }
    LoadList(ZBBackend::KEY_MATCHES, ZBBackend::matchesFromServer, "MatchItemList");
    LoadList(ZBBackend::KEY_TEAMS, ZBBackend::teamsFromServer, "TeamsList");
    LoadList(ZBBackend::KEY_KITS, ZBBackend::kitsFromServer, "KitsList");
    LoadList(ZBBackend::KEY_LOGOS, ZBBackend::logosFromServer, "LogosList");
    LoadList(ZBBackend::KEY_QUESTS, ZBBackend::questsFromServer, "QuestsList");
    LoadList(ZBBackend::KEY_TOURNAMENTS, ZBBackend::tournamentsFromServer, "TournamentsList");
    LoadDailyRewards();
    LoadRunsPacks();
}

void TakeNews(const std::vector<platform::NewsItem>& news)
{
    Log::Info("Got latest news! {}", news.size());
    ZBBackend::newsItems.clear();
    for (const platform::NewsItem& item : news) {
        Log::Info("News item: {}", item.title);
        ZBNewsItem story;
        // One unreadable story is skipped without losing the others.
        if (const Status status = FromJson(item.body, story))
            ZBBackend::newsItems.push_back(std::move(story));
        else
            Log::Error("Skipped the news item \"{}\": {}", item.title, status.error);
    }
    // Comes after the loop because UpdateNews forgets read titles that are not in the list it is
    // given; a half-filled list would make it forget too many.
    if (ZBMainData::file)
        ZBMainData::file->userData.news.UpdateNews(ZBBackend::newsItems);
}

} // namespace

void ZBBackend::GetAllData(Action onComplete, OnError onFail)
{
    // This callback takes its own copy of onFail, which must happen before onFail is moved into
    // SendWithRetries at the end.
    const auto onResult = [=](const platform::TitleData& data) {
        // Stored first, because LoadServerLists looks its texts up in titleData and not in the
        // reply.
        titleData = data;
        state.hasTitleData = true;
        // The seasons are read again from these at the next ask.
        state.lastCachedBP = {};
        LoadServerLists();
        // The players have no built-in stand-ins, and without them every card of the club would stand for nobody.
        if (FindContent(KEY_CRICKETERSCSV) && cricketersFromServer.empty()) {
            // Goes to the caller's onFail and not to the onError of the attempt, so an unreadable
            // roster does not start a retry. It is reached only when a roster was sent and no
            // players are held from before.
            Invoke(onFail, platform::BackendError::Make(platform::ErrorCode::InternalError,
                                                        "The list of players that the server sent cannot be read. "
                                                        "The game will go on once the server has been put right."));
            return;
        }
        // Listeners hear of the new data before the caller goes on.
        onTitleDataLoaded.Raise();
        Invoke(onComplete);
    };
    SendWithRetries([=](const OnError& onError) { BackendService().GetTitleData(onResult, onError); },
                    std::move(onFail));
}

void ZBBackend::LoadCricketers(std::string_view data)
{
    // Unlike the download path, this publishes even an empty roster and leaves the recorded texts
    // alone. A later download with an unchanged roster and unchanged card tiers therefore keeps
    // these players.
    Publish(MasterCricketerList::LoadCricketerCSV(data), cricketersFromServer, "CricketerItemList");
}

void ZBBackend::DownloadEventData(const Action& onComplete)
{
    // Nothing is fetched here: the text comes from the map already held, and onComplete runs
    // before this returns. A missing key leaves empty text, which GetQuickmatchData reports as no
    // value.
    const std::string* text = FindContent(KEY_EVENTDATA);
    eventData = text ? *text : "";
    Invoke(onComplete);
}

std::optional<std::string> ZBBackend::GetQuickmatchData()
{
    return eventData.empty() ? std::nullopt : std::optional(eventData);
}

void ZBBackend::GetCurrentBattlePasses(const OnResult<ZBBattlepassEventInfo>& onComplete)
{
    // Seasons stamped at 12:00:00 are served from the cache at 12:00:45, when the limit is
    // 11:59:45. At 12:01:30 the limit is 12:00:30, and they are read again.
    if (state.cachedEventInfo && state.lastCachedBP >= Clock::UtcNow().AddMinutes(-seasonCacheMinutes)) {
        Invoke(onComplete, ZBBattlepassEventInfo(*state.cachedEventInfo));
        return;
    }
    // Capturing by reference works because GetBattlepassEventInfo makes its calls before it
    // returns; a delayed answer would find these references dead.
    GetBattlepassEventInfo([&](const ZBBattlepassEventInfo& info) {
        state.lastCachedBP = Clock::UtcNow();
        Invoke(onComplete, info);
    });
}

void ZBBackend::GetBattlepassEventInfo(const OnResult<ZBBattlepassEventInfo>& onComplete)
{
    // Callers get a copy, because one of them may ask again and so replace the cache.
    const auto deliver = [&] { Invoke(onComplete, state.cachedEventInfo.value_or(ZBBattlepassEventInfo())); };
    // With seasons in the cache the caller is answered twice, now with the old ones and again
    // after the text has been read, so onComplete must bear being run more than once.
    if (state.cachedEventInfo && !state.cachedEventInfo->seasons.empty())
        deliver();

    // Read with FindValue, so debug mode gets the same seasons and no test twin.
    const std::string* text = FindValue(Battlepass);
    if (auto info = Read<ZBBattlepassEventInfo>(Battlepass, text)) {
        Log::Info("Get pass data: {}", *text);
        for (const ZBBattlepassBPInfo& season : info->seasons)
            Log::Info("SEASON: {}| {} : {}", season.id, season.startTime, season.endTime);
        state.cachedEventInfo = std::move(info);
    }
    deliver();
}

void ZBBackend::GetVersionsRequired(OnResult<VersionsRequired> onResult)
{
    Log::Info("GetVersionsRequired");
    const auto answer = [=] {
        // A number that is missing or cannot be read counts as 0.
        const VersionsRequired versions{FindInteger("versionHard").value_or(0), FindInteger("versionSoft").value_or(0)};
        Log::Info("Versions required: {} and soft: {}", versions.required, versions.recommended);
        Invoke(onResult, versions);
    };
    if (state.hasTitleData)
        return answer();
    // A failed download is answered too, with default versions, so the caller is not left waiting.
    GetAllData(answer, [=](const platform::BackendError&) {
        Log::Info("Fail GetVersionsRequired");
        Invoke(onResult, VersionsRequired());
    });
}

void ZBBackend::GetServerSettingsVersion(const OnResult<int>& onResult)
{
    const auto version = FindInteger("settingsVersion");
    if (version)
        Log::Info("TitleData downloaded: {}", *version);
    // Here -1 means that the map holds no readable version.
    Invoke(onResult, version.value_or(-1));
}

void ZBBackend::GetServerSettings(const OnResult<std::string>& onResult)
{
    // Marks the settings as given before looking them up. Later calls return without running
    // onResult at all, so a caller must not wait for it.
    if (std::exchange(state.hasGivenSettings, true))
        return;
    const std::string* text = FindValue("settings");
    Invoke(onResult, text ? *text : "");
}

void ZBBackend::ReadTitleNews(Action onComplete)
{
    const auto onResult = [=](const std::vector<platform::NewsItem>& news) {
        TakeNews(news);
        Invoke(onComplete);
    };
    // A failure also runs onComplete, and the stories received earlier stay as they were.
    BackendService().GetTitleNews(onResult, Reported([=](const platform::BackendError&) { Invoke(onComplete); }));
}

} // namespace luminars
