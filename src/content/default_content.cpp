/*
 * Assembles what the backend serves out of the other content modules. The passes, quests, season
 * packs and season dates in the title data come from one list of announced seasons, so they cover
 * the same seasons. The title data starts from the caller's own entries and fills in only the keys
 * that these leave free. Most of the other methods hand the call to a free function, and the one
 * piece of state is the caller's entries, set in the constructor.
 */
#include "content/default_content.h"

#include "content/daily_rewards.h"
#include "content/events.h"
#include "content/news.h"
#include "content/packs.h"
#include "content/rivals.h"
#include "content/seasons.h"
#include "content/stores.h"
#include "core/zb_data.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/clock.h"
#include "engine/base/serialize.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_bp_info.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"

#include <fmt/format.h>

namespace luminars::content {
namespace {

template <class Rows>
std::string ListJson(const Rows& rows)
{
    return ToKeyedJson("items", rows);
}

std::string EventsJson(DateTime now)
{
    ZBQuickmatchEventDataDownload data;
    for (const LiveEvent& event : AnnouncedEvents(now))
        data.events.push_back(event.Definition());
    return ToJson(data);
}

} // namespace

// Entries are key and value with a comma between, parted by bars: "pn_e2,true|pn_t2,true|", and so
// on to "acti,1|discord,true". The last entry adds no bar, so a new one belongs before it.
std::string SettingsText(bool hasChatGroup)
{
    // Exhibitions, tournaments, the backend's copy of the save, and the tutorials on stamina and confidence.
    std::string text;
    for (const char* key : {"pn_e2", "pn_t2", "ssod", "sssf", "sssq", "sssu", "sssr", "btts", "bttc"})
        text += fmt::format("{},true|", key);
    // A cricketer's experience is what he made in the match; the built-in 0 would pay him nothing for it.
    text += "acti,1|";
    return text + fmt::format("discord,{}", hasChatGroup);
}

std::vector<ZBPack> ServedPacks(const std::vector<Season>& seasons)
{
    std::vector<ZBPack> packs;
    // The groups are joined in this order with no check for repeated ids, so a new pack needs an
    // id that none of the five groups uses.
    for (const auto& group : {EssentialPacks(), StorePacks(), DailyRewardPacks(), EventPacks(), SeasonPacks(seasons)})
        packs.insert(packs.end(), group.begin(), group.end());
    return packs;
}

DefaultContent::DefaultContent(platform::TitleData extra) : extraTitleData(std::move(extra)) {}

platform::TitleData DefaultContent::GetTitleData(DateTime now) const
{
    const auto seasons = AnnouncedSeasons(now);
    ZBBattlepassEventInfo calendar;
    std::vector<ZBBattlepass> passes;
    for (const Season& season : seasons) {
        calendar.seasons.push_back(season.Dates());
        passes.push_back(season.Pass());
    }

    // The caller's entries go in first. Emplace leaves an existing key alone, so they win over the
    // defaults below.
    platform::TitleData data = extraTitleData;
    // Debug mode reads only the twin of each list.
    const auto serveList = [&](const std::string& key, const std::string& text) {
        data.emplace(key, text);
        // The twin is filled in separately: a caller who replaces only the plain key still gets
        // the default under the "Test" one.
        data.emplace(key + "Test", text);
    };
    serveList(ZBBackend::KEY_CRICKETERSCSV, ZBData::zBCricketer.ToRosterText());
    serveList(ZBBackend::KEY_PACKS, ToKeyedJson("packs", ServedPacks(seasons)));
    serveList(ZBBackend::KEY_KITS, ListJson(MissingKits()));
    serveList(ZBBackend::KEY_BATTLEPASSES, ListJson(passes));
    serveList(ZBBackend::KEY_QUESTS, ListJson(QuestsOfSeasons(seasons)));
    serveList(ZBBackend::KEY_DAILYREWARDS, ToJson(DailyRewardCalendar()));
    serveList(ZBBackend::KEY_RUNSPACK, ListJson(RunsPackIds()));
    serveList(ZBBackend::KEY_EVENTDATA, EventsJson(now));
    data.emplace(ZBBackend::Battlepass, ToJson(calendar));
    // These two defaults count only when the caller gave neither key. InstallDefaultPlatform
    // supplies both.
    data.emplace("settings", SettingsText(false));
    data.emplace("settingsVersion", "1");
    return data;
}

std::vector<platform::NewsItem> DefaultContent::News(DateTime now) const
{
    // The namespace is spelled out because a bare News would find this method and call itself
    // without end.
    return content::News(now);
}

std::vector<platform::CatalogItem> DefaultContent::Catalog(DateTime /*now*/) const
{
    return content::Catalog();
}

std::vector<platform::Store> DefaultContent::Stores(DateTime now) const
{
    return content::Stores(now);
}

std::vector<platform::CurrencyDefinition> DefaultContent::Currencies() const
{
    return content::Currencies();
}

std::vector<platform::ItemInstance> DefaultContent::WelcomeItems() const
{
    return {WelcomeGift()};
}

std::vector<platform::Rival> DefaultContent::Rivals() const
{
    std::vector<platform::Rival> rivals;
    for (const RivalClub& club : RivalClubs())
        rivals.push_back({club.friendCode, club.isStartingFriend});
    return rivals;
}

std::optional<std::string> DefaultContent::RivalRecord(int rival, const std::string& key) const
{
    // No date is passed in here, so the clock is read at the time of the call.
    return content::RivalRecord(rival, key, Clock::UtcNow());
}

std::vector<std::string> DefaultContent::RivalStatistics() const
{
    return content::RivalStatistics();
}

std::vector<platform::RivalScore> DefaultContent::RivalScores(const std::string& statistic, DateTime now) const
{
    return content::RivalScores(statistic, now);
}

} // namespace luminars::content
