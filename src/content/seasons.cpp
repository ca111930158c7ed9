/*
 * Turns the calendar into seasons and what they need. Season::At finds the round, the round's
 * number picks the theme, and Pass fills in ids only; SeasonPacks and QuestsOfSeasons make the
 * things that carry those ids. Rewards and packs come from the same ladder and go through PackId,
 * so their ids agree. A caller must therefore give SeasonPacks and QuestsOfSeasons the same
 * seasons whose passes it publishes.
 */
#include "content/seasons.h"

#include "content/drops.h"
#include "content/quests.h"
#include "core/zb_data.h"
#include "data/sheet_drop_tables.h"
#include "engine/base/text.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_bp_info.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace luminars::content {
namespace {

// Rounds are counted in this length, so another value can change the running theme and the date in
// the season's id as well.
constexpr int weeksPerSeason = 4;
// One season begins on 25 January 2027.
constexpr int shiftDays = 21;
// The running season is one of them, so the list reaches at least eight weeks ahead.
constexpr int announcedCount = 3;
// A season is not running at the very moments of its start and end, so each lasts a minute into the next.
constexpr TimeSpan overlap{TimeSpan::ticksPerMinute};

// A prize drawn from a theme's built-in drop tables. Not every theme has named cricketers or a signature kit.
struct ThemedPrize {
    const char* key;
    const char* name;
    const char* table;
    const char* fallbackTable = nullptr;
};

// The first six are in the order of SeasonPack.
constexpr ThemedPrize themedPrizes[] = {
    {"recruit", "Recruit", "players_basic"},
    {"regular", "Player", "players_premium"},
    {"star", "Star", "players_80"},
    {"superstar", "Superstar", "players_90"},
    {"kit", "Kit", "kits"},
    {"logo", "Logo", "logos"},
    {"favourite1", "Favourite", "players_free_1", "players_80"},
    {"favourite2", "Favourite", "players_free_2", "players_80"},
    {"favourite3", "Favourite", "players_free_3", "players_90"},
    {"headliner1", "Headliner", "players_wanted_1", "players_80"},
    {"headliner2", "Headliner", "players_wanted_2", "players_90"},
    {"headliner3", "Headliner", "players_wanted_3", "players_90"},
    {"headliner4", "Headliner", "players_wanted_4", "players_90"},
    {"homeKit", "Home Kit", "kit_wanted_free", "kits"},
    {"awayKit", "Away Kit", "kit_wanted_premium", "kits"},
};

// A prize is the key of a themed one, or an amount.
struct Prize {
    std::string_view key;
    // Zero marks a themed prize; PackId and SeasonPacks tell the two kinds apart by it alone.
    int amount = 0;
};

struct Tier {
    Prize free;
    Prize premium;
};

// The last tier takes 17,500 XP, about two thirds of what a season's quests pay.
constexpr Tier ladder[Season::tierCount] = {
    {{"recruit"}, {"kit"}},
    {{"cash", 1000}, {"gold", 10}},
    {{"logo"}, {"regular"}},
    {{"gold", 10}, {"cash", 1500}},
    {{"recruit"}, {"star"}},
    {{"cash", 2000}, {"tokens", 5}},
    {{"kit"}, {"gold", 15}},
    {{"training", 9}, {"regular"}},
    {{"gold", 15}, {"logo"}},
    {{"favourite1"}, {"headliner1"}},
    {{"cash", 3000}, {"training", 9}},
    {{"tokens", 5}, {"gold", 20}},
    {{"regular"}, {"cash", 4000}},
    {{"logo"}, {"kit"}},
    {{"homeKit"}, {"star"}},
    {{"gold", 20}, {"cash", 5000}},
    {{"cash", 5000}, {"tokens", 10}},
    {{"star"}, {"gold", 25}},
    {{"training", 9}, {"logo"}},
    {{"favourite2"}, {"headliner2"}},
    {{"gold", 25}, {"cash", 7500}},
    {{"kit"}, {"training", 9}},
    {{"cash", 7500}, {"awayKit"}},
    {{"tokens", 10}, {"gold", 40}},
    {{"star"}, {"headliner3"}},
    {{"gold", 40}, {"cash", 10000}},
    {{"cash", 10000}, {"star"}},
    {{"regular"}, {"gold", 50}},
    {{"gold", 50}, {"superstar"}},
    {{"favourite3"}, {"headliner4"}},
};

// An amount pack is the same in every season, so its id leaves the theme out: 1000 of cash is
// "season-cash-1000", while the kit of "psl21" is "season-psl21-kit".
std::string PackId(const SeasonTheme& theme, Prize prize)
{
    return prize.amount ? fmt::format("season-{}-{}", prize.key, prize.amount)
                        : fmt::format("season-{}-{}", theme.id, prize.key);
}

ZBPack AmountPack(std::string id, Prize prize)
{
    const auto pack = [&](const char* picture, const ZBDropTables& table) {
        return MakePack(std::move(id), table.contains, picture, {table});
    };
    if (prize.key == "cash")
        return pack("pack-cash", drop::Cash(prize.amount));
    if (prize.key == "gold")
        return pack("pack-basic-gold", drop::Gold(prize.amount));
    if (prize.key == "tokens")
        return pack("pack-tokens", drop::Tokens(prize.amount));
    // Whatever is not cash, gold or tokens becomes training, so a new kind of amount needs its own
    // branch above.
    return pack("pack-training", drop::Training(prize.amount));
}

// It goes by the picture of its drop table.
ZBPack ThemedPack(const SeasonTheme& theme, const ThemedPrize& prize)
{
    std::string table = fmt::format("drop_bp_{}_{}", theme.id, prize.table);
    // For "hundred" and "favourite1" this looks for "drop_bp_hundred_players_free_1" and, if there
    // is none, takes "drop_bp_hundred_players_80" without looking that one up.
    if (prize.fallbackTable && !ZBData::dropTables.ContainsKey(table))
        table = fmt::format("drop_bp_{}_{}", theme.id, prize.fallbackTable);
    const std::string name = fmt::format("{} {}", theme.title, prize.name);
    return MakePack(PackId(theme, {prize.key}), name, "", {drop::BuiltIn(table, name)});
}

std::vector<ZBQuest> LongTermQuests(const SeasonTheme& theme)
{
    auto quests = SeasonQuests();
    std::ranges::move(NationQuests(theme.nation, theme.nationInWords), std::back_inserter(quests));
    // Being stable, the sort keeps season quests ahead of nation quests with the same dayIndex.
    std::ranges::stable_sort(quests, {}, &ZBQuest::dayIndex);
    return quests;
}

} // namespace

std::span<const SeasonTheme> SeasonThemes()
{
    // The order is the order of turns: with seven themes, round 9 takes 9 % 7 = 2, "spring21".
    // Adding, removing or moving one can change the theme of a season that is already running. The
    // array is static because spans, references and pointers to its themes are handed out.
    static const SeasonTheme themes[] = {
        {"bbl21", "Aussie Bash", "Long summer evenings, short boundaries and nobody playing for a draw.", "Australia",
         "Australia", "#14708C", "#07243A", "#7DF3FF"},
        {"psl21", "Pakistan League", "Six cities, raw pace and the loudest crowds of the year.", "Pakistan", "Pakistan",
         "#1B7A43", "#062617", "#D8F56A"},
        {"spring21", "Spring Champions", "The covers are off, and a new crop of players wants your attention.",
         "SouthAfrica", "South Africa", "#A83268", "#2E0C26", "#FFD1E3"},
        {"r2n21", "Road to the NPL", "The franchises are building their squads. Get in first.", "WestIndies",
         "the West Indies", "#5B34A8", "#180C3A", "#FFD766"},
        {"npl21", "NPL Nights", "The biggest league of all is under way, and its stars are up for grabs.", "India",
         "India", "#1F4FC4", "#081540", "#FFB347"},
        {"hundred", "Hundred Balls", "Eight teams, men and women, and not one ball to waste.", "England", "England",
         "#8A1C7C", "#14061F", "#6CFF3A"},
        {"legends99", "Legends of '99", "Baggy shirts and heavy bats: the old guard is back for one more month.",
         "SriLanka", "Sri Lanka", "#96501A", "#2B1206", "#FFE2A1"},
    };
    return themes;
}

const SeasonTheme* FindSeasonTheme(std::string_view seasonId)
{
    const auto themes = SeasonThemes();
    // ThemeIdOf drops the date, so a season's id and a bare theme id find the same theme.
    const auto found = std::ranges::find(themes, ThemeIdOf(seasonId), &SeasonTheme::id);
    return found == themes.end() ? nullptr : &*found;
}

Season Season::At(DateTime now)
{
    // Looking a minute back keeps the old season until the new one has properly begun: 30 seconds
    // after a round starts, this still gives the season before it, which Dates ends half a minute
    // later.
    return {Round::At(now - overlap, weeksPerSeason, shiftDays)};
}

ZBBattlepassBPInfo Season::Dates() const
{
    const SeasonTheme& theme = Theme();
    return {.id = Id(),
            .startTime = round.start.ToString(),
            .endTime = (round.end + overlap).ToString(),
            .bgColorMiddle = theme.middleColor,
            .bgColorEdge = theme.edgeColor,
            .bgColorStars = theme.starsColor};
}

ZBBattlepass Season::Pass() const
{
    const SeasonTheme& theme = Theme();
    ZBBattlepass pass{.id = Id(), .title = theme.title, .description = theme.story, .useDayIndex = true};

    std::vector<std::string> dailyIds;
    for (const ZBQuest& quest : DailyQuests())
        dailyIds.push_back(quest.id);
    pass.dailyQuestIds = Join(dailyIds, ",");
    for (const ZBQuest& quest : LongTermQuests(theme))
        pass.questsLongterm.push_back({quest.id, quest.dayIndex});

    // Both lists gain one entry for each tier, so the same index means the same tier in each.
    for (const Tier& tier : ladder) {
        pass.rewards.push_back({PackId(theme, tier.free)});
        pass.rewardsPremium.push_back({PackId(theme, tier.premium)});
    }
    return pass;
}

std::vector<Season> AnnouncedSeasons(DateTime now)
{
    std::vector<Season> seasons;
    for (int later = 0; later < announcedCount; ++later)
        seasons.push_back({Season::At(now).round.Later(later)});
    return seasons;
}

std::string SeasonPackId(const SeasonTheme& theme, SeasonPack pack)
{
    // The enum's value is an index into themedPrizes: Star is 2, which is "star". Reordering
    // either one alone would pick the wrong pack.
    return PackId(theme, {themedPrizes[static_cast<int>(pack)].key});
}

std::vector<ZBPack> SeasonPacks(const std::vector<Season>& seasons)
{
    std::vector<ZBPack> packs;
    // Tiers and seasons share amount packs; 10 gold is in the second tier and again in the fourth.
    // The set lets each id through once.
    std::set<std::string> amountIds;
    for (const Season& season : seasons) {
        // These go in unchecked, because their ids hold the theme. Two seasons of one theme in the
        // list would repeat them.
        for (const ThemedPrize& prize : themedPrizes)
            packs.push_back(ThemedPack(season.Theme(), prize));
        for (const Tier& tier : ladder) {
            for (const Prize prize : {tier.free, tier.premium}) {
                if (const std::string id = PackId(season.Theme(), prize); prize.amount && amountIds.insert(id).second)
                    packs.push_back(AmountPack(id, prize));
            }
        }
    }
    return packs;
}

std::vector<ZBQuest> QuestsOfSeasons(const std::vector<Season>& seasons)
{
    // Daily and season quests do not depend on the theme, so they go in once; only the nation's
    // quests are added for each season.
    auto quests = DailyQuests();
    std::ranges::move(SeasonQuests(), std::back_inserter(quests));
    for (const Season& season : seasons)
        std::ranges::move(NationQuests(season.Theme().nation, season.Theme().nationInWords),
                          std::back_inserter(quests));
    return quests;
}

} // namespace luminars::content
