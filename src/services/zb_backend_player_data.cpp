/*
 * Exchanges player records with the backend as maps from key to text. ShareSaveFile copies parts
 * of the loaded save into a private and a public set, as the server settings allow, and sends each
 * set in a call of its own. The getters ask for chosen keys of one player and pass on the records
 * or the error. The string helpers wrap and unwrap squad, user data and progress under a key,
 * which must be the same both ways. Daily rewards have their own record, which is replaced from
 * the save when it is missing or unreadable.
 */
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"
#include "match/zb_match.h"
#include "meta/zb_battlepass_progress.h"
#include "services/backend_requests.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

namespace luminars {

namespace {

using platform::Permission;
using platform::PlayerRecords;

constexpr const char* wholeSaveKey = "sf";
// This key and the three below are written by AddPublicSummary and asked for by the getters.
// Changing a text would hide the records already stored under the old one.
constexpr const char* kitKey = "kit";
constexpr const char* logoKey = "logo";
constexpr const char* nameKey = "name";
constexpr const char* summaryKey = "progressData";

platform::OnError AsText(const ZBBackend::OnErrorText& onFail)
{
    return [=](const platform::BackendError& error) {
        Invoke(onFail, fmt::format("{} : {}", error.CodeName(), error.message));
    };
}

void AddCopy(PlayerRecords& records, const char* key, std::string_view label, std::string text)
{
    // Logging comes before the move, after which the text can no longer be relied on.
    Log::Info("Upload save data {}: {}", label, text);
    records[key] = std::move(text);
}

// The owner's own copy stays out of the log as it stays out of everyone else's reach.
void AddPrivateCopy(PlayerRecords& records, const char* key, std::string_view label, std::string text)
{
    Log::Info("Upload save data {}: {} bytes", label, text.size());
    records[key] = std::move(text);
}

ZBPlayerProgressData Summarise(const SaveFile& save)
{
    const auto team = save.mySquad.GetTeam(true);
    // There may be no best player, which the summary shows as id 0. The braces below evaluate
    // their fields in the order written, and that is what puts GetOvr ahead of the read of
    // chemistryScore.
    const CricketerPtr best = team->GetBestPlayer();
    // The chemistry is a by-product of the rating, which is therefore worked out first.
    return {.trophyCount = save.progressData.trophiesProgress.points,
            .squadOverall = team->GetOvr(),
            .metaXPLevel = save.userData.Get(CurrencyType::Level),
            .squadChem = team->chemistryScore,
            .bestPlayerId = best ? best->id : 0};
}

void AddPublicSummary(PlayerRecords& records, const SaveFile& save)
{
    const ZBSquad& squad = save.mySquad;
    records[kitKey] = squad.kitID;
    records["trophyCount"] = std::to_string(save.progressData.trophiesProgress.points);
    records[logoKey] = squad.logoID;
    // A city or team name that the player has not set adds no record at all, so readers must
    // expect these keys to be absent.
    if (squad.hasSetCity && squad.city)
        records["city"] = squad.city->id;
    if (squad.hasSetTeamName)
        records[nameKey] = squad.GetTitle() + " " + squad.GetSubtitle();
    records["starsComplete"] = std::to_string(save.progressData.GetTotalStarsEarned());
    records[summaryKey] = ToJson(Summarise(save));
}

void Upload(PlayerRecords records, Permission permission)
{
    if (!records.empty())
        BackendService().UpdatePlayerData(std::move(records), permission, {}, Reported());
}

// A rebuilt backend has lost the record, and zeros would start the player's calendar again.
DailyRewardSave SavedDailyRewards(const std::string& playerId)
{
    // The loaded save speaks only for the signed-in player. For another id, or with no save
    // loaded, the result is a default record.
    const bool isOwn = ZBMainData::file && playerId == MPCenter::PlayerID;
    return isOwn ? ZBMainData::file->progressData.dailyRewards.save : DailyRewardSave();
}

} // namespace

void ZBBackend::ShareSaveFile()
{
    using Settings = ZBServerSettings;
    const bool sharesSummary = Settings::GetBool(Settings::SHARE_OTHER_DATA);
    const bool sharesSave = Settings::GetBool(Settings::SHARE_SAVE_FILE);
    // The summary and whole-save settings also act as the gate for the rest: with SHARE_SQUAD on
    // but both of these off, nothing is uploaded.
    if (!ZBMainData::file || (!sharesSummary && !sharesSave))
        return;

    const SaveFile& save = *ZBMainData::file;
    PlayerRecords forOwner;
    PlayerRecords forEveryone;
    if (sharesSave)
        forOwner[wholeSaveKey] = ZBMainData::GetSaveFile();
    if (Settings::GetBool(Settings::SHARE_SQUAD))
        AddCopy(forEveryone, SAVE_DATA_SQUAD, "SAVE_DATA_SQUAD", GetStringFromData(save.mySquad));
    if (Settings::GetBool(Settings::SHARE_USER_DATA_RAW))
        AddPrivateCopy(forOwner, SAVE_DATA_USER, "USER", GetStringFromData(save.userData));
    if (Settings::GetBool(Settings::SHARE_PROGRESS_DATA_RAW))
        AddCopy(forEveryone, SAVE_DATA_PROGRESS, "SAVE_DATA_PROGRESS", GetStringFromData(save.progressData));
    if (sharesSummary)
        AddPublicSummary(forEveryone, save);

    // A permission covers every record in its call, so private and public records must stay in
    // separate maps.
    Upload(std::move(forOwner), Permission::Private);
    Upload(std::move(forEveryone), Permission::Public);
}

void ZBBackend::GetVisualUserData(const std::string& playerId, OnResult<PlayerRecords> onComplete, OnError onFail)
{
    BackendService().GetPlayerData(playerId, {logoKey, nameKey, kitKey, summaryKey}, std::move(onComplete),
                                   Reported(std::move(onFail)));
}

void ZBBackend::GetProfileUserData(const std::string& playerId, OnResult<PlayerRecords> onComplete, OnError onFail)
{
    // These records are uploaded under different settings, so some may be present without the
    // others.
    BackendService().GetPlayerData(playerId, {SAVE_DATA_SQUAD, nameKey, summaryKey, SAVE_DATA_PROGRESS},
                                   std::move(onComplete), Reported(std::move(onFail)));
}

void ZBBackend::GetSaveData(const std::string& playerId, OnResult<PlayerRecords> onComplete, OnErrorText onFail)
{
    BackendService().GetPlayerData(playerId, {SAVE_DATA_SQUAD, SAVE_DATA_USER, SAVE_DATA_PROGRESS},
                                   std::move(onComplete), Reported(AsText(onFail)));
}

void ZBBackend::SendDailyRewardData(const DailyRewardSave& saveData, Action onComplete, OnError onFail)
{
    // This is plain JSON with no key wrapped around it, as GetDailyRewardProgress expects when it
    // reads the record back.
    BackendService().UpdatePlayerData({{SAVE_DATA_DAILYREWARD, ToJson(saveData)}}, Permission::Private,
                                      std::move(onComplete), Reported(std::move(onFail)));
}

// onFail runs only when the request itself fails. A missing or unreadable record still completes,
// with what the save holds or with a default.
void ZBBackend::GetDailyRewardProgress(const std::string& playerId, OnResult<DailyRewardSave> onComplete,
                                       OnErrorText onFail)
{
    const auto onResult = [=](const PlayerRecords& records) {
        if (const auto found = records.find(SAVE_DATA_DAILYREWARD); found != records.end()) {
            // Parsing fills a local record, so a half-read one is dropped on failure.
            DailyRewardSave record;
            const Status status = FromJson(found->second, record);
            if (status)
                return Invoke(onComplete, record);
            Log::Error("The daily-reward record cannot be read: {}", status.error);
        }
        const DailyRewardSave saved = SavedDailyRewards(playerId);
        // A default record is not sent, so it cannot replace what the backend has. The update
        // names no player, and it is not reached for another player's id, because
        // SavedDailyRewards then returns the default. onComplete does not wait for this upload.
        if (saved != DailyRewardSave())
            SendDailyRewardData(saved, {});
        Invoke(onComplete, saved);
    };
    BackendService().GetPlayerData(playerId, {SAVE_DATA_DAILYREWARD}, onResult, Reported(AsText(onFail)));
}

std::string ZBBackend::GetStringFromData(const ZBSquad& data)
{
    return ToKeyedJson(SAVE_DATA_SQUAD, data);
}

std::string ZBBackend::GetStringFromData(const ZBUserData& data)
{
    // By the time a copy is restored its balances are old, and it must not press them on the backend.
    ZBUserData copy = data;
    // The ledger is cleared in the copy, so the live profile keeps its unconfirmed changes. With
    // no account in the ledger, AdoptAccount carries restored balances over only to a newly
    // created account.
    copy.balanceLedger = {};
    return ToKeyedJson(SAVE_DATA_USER, copy);
}

std::string ZBBackend::GetStringFromData(const ZBProgressData& data)
{
    return ToKeyedJson(SAVE_DATA_PROGRESS, data);
}

template <class Data>
std::optional<Data> ZBBackend::GetDataFromString(std::string_view key, std::string_view text)
{
    Data data;
    // On failure the partly filled data is discarded, and the caller gets an empty optional.
    if (const Status status = FromKeyedJson(text, key, data); !status) {
        Log::Error("The player record {} cannot be read: {}", key, status.error);
        return std::nullopt;
    }
    return data;
}

// The template's body is in a source file, so each type that other files use must be instantiated
// here, or linking fails.
template std::optional<ZBSquad> ZBBackend::GetDataFromString(std::string_view, std::string_view);
template std::optional<ZBUserData> ZBBackend::GetDataFromString(std::string_view, std::string_view);
template std::optional<ZBProgressData> ZBBackend::GetDataFromString(std::string_view, std::string_view);

} // namespace luminars
