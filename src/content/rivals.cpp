/*
 * Invents the computer-run clubs and answers for their records and leaderboard scores. A rival is
 * an index into RivalClubs, a list made once from the built-in tables and ordered from strongest
 * to weakest. The rest is worked out on request from that index, the time and generators seeded by
 * purpose, so a club keeps its players and habits without any of it being saved. Strength drives
 * the eleven, trophies, wins and level; keenness drives season and event scores.
 */
#include "content/rivals.h"

#include "content/events.h"
#include "content/seasons.h"
#include "core/zb_data.h"
#include "core/zb_progress_data.h"
#include "core/zb_squad.h"
#include "data/sheet_cities.h"
#include "data/sheet_kits.h"
#include "data/sheet_logos.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/random.h"
#include "engine/base/serialize.h"
#include "services/zb_backend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace luminars::content {
namespace {

using RosterRow = ZBDataTypes::ZBCricketer;
using Role = RosterRow::eBatOrBowl;

// Has to stay above the largest index in startingFriends. Strength is spread over the whole count,
// so changing it shifts nearly every club's strength.
constexpr int rivalCount = 200;
// One a new club soon passes, one it catches within days and one to chase for weeks.
constexpr int startingFriends[] = {165, 115, 60};
constexpr size_t longestFriendCode = 25;

// The words that players choose from would, with a real city, spell some real clubs.
constexpr const char* nicknames[] = {
    "Googlies",   "Yorkers", "Sloggers", "Stumpers", "Doosras",  "Bouncers",   "Sweepers", "Seamers",
    "Tailenders", "Gullies", "Willows",  "Flippers", "Nurdlers", "Nightwatch", "Cavalry",  "Lamplighters",
    "Mongooses",  "Herons",  "Jackdaws", "Ibises",   "Geckos",   "Pangolins",  "Narwhals", "Kestrels",
    "Hornbills",  "Ocelots", "Monsoons", "Zephyrs",  "Embers",   "Meteors",    "Corsairs", "Vagabonds"};

// Rivals draw from generators of their own, so that they neither follow nor disturb the game's luck.
RandomGenerator GeneratorFor(std::string_view purpose, int rival = 0)
{
    // Folds the letters into the rival's index: purpose "a" for rival 2 gives 2 * 131 + 97 = 359.
    // Overflow just wraps, as the type is unsigned. Renaming a purpose, or adding a draw before
    // others, changes what the rivals get from it.
    uint64_t seed = rival;
    for (const char letter : purpose)
        seed = seed * 131 + static_cast<unsigned char>(letter);
    return RandomGenerator(seed);
}

template <class Sheet, class Test>
std::vector<std::string> IdsWhere(const Sheet& sheet, Test test)
{
    std::vector<std::string> ids;
    for (const auto& row : sheet) {
        if (test(row))
            ids.push_back(row.id);
    }
    return ids;
}

// Only what can be typed into the friend code box.
std::string FriendCodeOf(const RivalClub& club)
{
    // "New Town" and "Herons" give "newtown.herons". Dropping characters and cutting the end can
    // make two codes equal, which MakeClubs checks for.
    std::string code = ToLower(club.city + "." + club.nickname);
    std::erase_if(code, [](char letter) { return letter != '.' && (letter < 'a' || letter > 'z'); });
    return code.substr(0, longestFriendCode);
}

std::vector<RivalClub> MakeClubs()
{
    auto cities = IdsWhere(ZBData::cities, [](const ZBCity&) { return true; });
    const auto kits = IdsWhere(ZBData::kits, [](const ZBKit& kit) { return kit.id.starts_with("Kit_TrophyLeagues"); });
    const auto logos = IdsWhere(ZBData::logos, [](const ZBLogo& logo) {
        return logo.id.starts_with("Logo_Intro") || logo.id.starts_with("logo_bp_");
    });

    RandomGenerator random = GeneratorFor("clubs");
    // Cities are shuffled once and then dealt in turn, so none comes up again until all have been
    // used.
    random.Shuffle(cities);
    std::vector<RivalClub> clubs;
    std::set<std::string> codes;
    // The index is the number of clubs kept so far. Strength falls evenly from 1 for rival 0 to 0
    // for rival 199.
    while (clubs.size() < rivalCount) {
        const int rival = Count(clubs);
        RivalClub club{.city = cities[rival % cities.size()],
                       .nickname = random.Pick(nicknames),
                       .kitId = random.Pick(kits),
                       .logoId = random.Pick(logos),
                       .strength = 1 - static_cast<float>(rival) / (rivalCount - 1)};
        club.friendCode = FriendCodeOf(club);
        // Strength is only half of it, so a weak club can be keener than a stronger one.
        club.keenness = (club.strength + random.Range(0.1f, 1.0f)) / 2;
        club.isStartingFriend = std::ranges::count(startingFriends, rival) > 0;
        // A club whose code is taken is dropped, and the same index is drawn again with the same
        // city and strength. Codes stay unique, provided that the cities and nicknames allow
        // enough of them.
        if (codes.insert(club.friendCode).second)
            clubs.push_back(std::move(club));
    }
    return clubs;
}

int RatingOf(const RosterRow* row)
{
    return std::max(row->batOverall, row->bowlOverall);
}

// Weakest first.
const std::vector<const RosterRow*>& RosterOf(Role role)
{
    // Sorted once, on first use. The pointers lead into the built-in table, so its rows must not
    // move afterwards. The stable sort keeps equal ratings in table order, which keeps the draws
    // in ElevenOf repeatable.
    static const auto byRole = [] {
        std::map<Role, std::vector<const RosterRow*>> rows;
        for (const RosterRow& row : ZBData::zBCricketer)
            rows[row.batOrBowl].push_back(&row);
        for (auto& group : rows)
            std::ranges::stable_sort(group.second, {}, RatingOf);
        return rows;
    }();
    return byRole.at(role);
}

// Five batters, the keeper and five bowlers, each a different person.
std::vector<const RosterRow*> ElevenOf(int rival)
{
    constexpr float weakestSide = 64;
    constexpr float strongestSide = 89;
    constexpr int spread = 4;
    // Rival 0 gets level 89 and picks from ratings 85 to 93; rival 199 gets 64 and picks from 60
    // to 68.
    const int level = static_cast<int>(std::lerp(weakestSide, strongestSide, RivalClubs()[rival].strength));

    RandomGenerator random = GeneratorFor("eleven", rival);
    std::vector<const RosterRow*> eleven;
    for (const auto& [role, count] : {std::pair{Role::bat, 5}, {Role::keep, 1}, {Role::bowl, 5}}) {
        const auto& rows = RosterOf(role);
        std::vector candidates(std::ranges::lower_bound(rows, level - spread, {}, RatingOf),
                               std::ranges::upper_bound(rows, level + spread, {}, RatingOf));
        // Too few candidates near the level leave the side short rather than widening the search.
        for (int picked = 0; picked < count && !candidates.empty(); ++picked) {
            const RosterRow* row = random.Pick(candidates);
            eleven.push_back(row);
            // Removes every row with the same key, not just the picked one, since a person may
            // have several.
            std::erase_if(candidates, [&](const RosterRow* other) { return other->Key() == row->Key(); });
        }
    }
    return eleven;
}

// As for any side: halfway between the batters' batting and the bowlers' bowling.
int OverallOf(int rival)
{
    // The keeper counts as a batter. Each division drops its fraction: averages of 80 and 77 give
    // 78. The max keeps an empty group from dividing by zero.
    int batting = 0, batters = 0, bowling = 0, bowlers = 0;
    for (const RosterRow* row : ElevenOf(rival)) {
        if (row->batOrBowl == Role::bowl) {
            bowling += row->bowlOverall;
            ++bowlers;
        } else {
            batting += row->batOverall;
            ++batters;
        }
    }
    return (batting / std::max(batters, 1) + bowling / std::max(bowlers, 1)) / 2;
}

// Most clubs are near the bottom, where a new one passes several with each win.
float UsualTrophies(int rival)
{
    // Grows by a constant factor rather than a constant step: strength 0 gives 30, 0.5 about 849
    // and 1 gives 24,000.
    constexpr float fewest = 30;
    constexpr float most = 24'000;
    return fewest * std::pow(most / fewest, RivalClubs()[rival].strength);
}

// Each club has good and bad spells, which last a week or two.
int TrophiesOf(int rival, DateTime now)
{
    constexpr double swing = 0.08;
    constexpr int smallestChange = 5;
    RandomGenerator random = GeneratorFor("form", rival);
    const double daysPerCycle = random.Range(12.0f, 30.0f);
    // Only the date counts, so a club's trophies hold still all day and agree wherever they are
    // shown. Its sine wave moves them up to 8% either way over a cycle of 12 to 30 days.
    const double cycles = (now.Date() - DateTime{}).TotalDays() / daysPerCycle;
    const double trophies = UsualTrophies(rival) * (1 + swing * std::sin(cycles * 2 * std::numbers::pi));
    // Rounds down to a multiple of 5, so 848 becomes 845.
    return static_cast<int>(trophies) / smallestChange * smallestChange;
}

// Based on the usual trophies, not today's, so that a bad spell never takes wins away. The weakest
// club has 1 and the strongest 632.
int WinsOf(int rival)
{
    constexpr float trophiesKeptPerWin = 38;
    return static_cast<int>(std::ceil(UsualTrophies(rival) / trophiesKeptPerWin));
}

// The added 2 keeps matches above wins even for the smallest club, where 1 * 1.3 is cut to 1.
int MatchesOf(int rival)
{
    return static_cast<int>(static_cast<float>(WinsOf(rival)) * GeneratorFor("matches", rival).Range(1.3f, 2.0f)) + 2;
}

ZBSquad SquadOf(int rival)
{
    const RivalClub& club = RivalClubs()[rival];
    ZBSquad squad;
    squad.name = club.Name();
    squad.city = ZBData::cities.Get(club.city);
    squad.subtitle = ZBName{.id = club.nickname, .isSubtitle = true};
    squad.hasSetCity = squad.hasSetTeamName = true;
    squad.kitID = club.kitId;
    squad.logoID = club.logoId;
    for (const RosterRow* row : ElevenOf(rival)) {
        const auto card = std::make_shared<CricketerModified>(row->intID);
        // Cards are made afresh for each request, with full contracts.
        card->contractMatchesLeft = card->GetMaxContracts();
        squad.cricketersList.push_back(card);
    }
    return squad;
}

// The level is cut to a whole number, so only rival 0 reaches 9. The best player is taken from the
// eleven, which must not be empty.
ZBPlayerProgressData SummaryOf(int rival, DateTime now)
{
    constexpr float highestLevel = 9;
    return {.trophyCount = TrophiesOf(rival, now),
            .squadOverall = OverallOf(rival),
            .metaXPLevel = static_cast<int>(RivalClubs()[rival].strength * highestLevel),
            .bestPlayerId = std::ranges::max(ElevenOf(rival), {}, RatingOf)->intID};
}

// Seeding with the season's id gives each club a new pace every season and a steady one within it.
// A pace of 0.5 at progress 0.33 makes 3465, rounded down to 3450.
int SeasonScoreOf(int rival, const Season& season, DateTime now)
{
    constexpr float bestScore = 21'000;
    constexpr int smallestQuest = 25;
    const float pace = RivalClubs()[rival].keenness * GeneratorFor(season.Id(), rival).Range(0.6f, 1.0f);
    return static_cast<int>(bestScore * pace * season.round.Progress(now)) / smallestQuest * smallestQuest;
}

// What a very good player scores by winning every match of a ladder.
float BestEventScore(const std::string& scoring)
{
    // A scoring that is not listed makes the lookup throw, so an event theme with a new one needs
    // an entry here.
    static const std::map<std::string, float> scores{
        {"runsCume", 1000}, {"sixesCume", 120}, {"foursCume", 110}, {"boundariesInRowCume", 130}, {"winMatch", 16}};
    return scores.at(scoring);
}

// Each league has its own board for an event, so each board gets a different few of the rivals.
std::optional<int> EventScoreOf(int rival, const LiveEvent& event, const std::string& board, DateTime now)
{
    constexpr float shareTakingPart = 0.15f;
    RandomGenerator random = GeneratorFor(board, rival);
    // This draw comes first and depends only on board and rival, so a club that sits out does so
    // for the whole event.
    if (random.Value() >= shareTakingPart)
        return std::nullopt;
    const float pace = RivalClubs()[rival].keenness * random.Range(0.6f, 1.0f);
    // Most of an event is played in its first days.
    return static_cast<int>(BestEventScore(event.Theme().scoring) * pace * std::sqrt(event.round.Progress(now)));
}

// Takes functions that return a plain int as well as an optional one. No value leaves the club off
// the board, while a score of 0 keeps it on. Scores come in index order, not ranked.
template <class ScoreOf>
std::vector<platform::RivalScore> Board(ScoreOf scoreOf)
{
    std::vector<platform::RivalScore> scores;
    for (int rival = 0; rival < rivalCount; ++rival) {
        if (const std::optional<int> score = scoreOf(rival))
            scores.push_back({rival, *score});
    }
    return scores;
}

} // namespace

const std::vector<RivalClub>& RivalClubs()
{
    static const auto clubs = MakeClubs();
    return clubs;
}

// An index out of range and an unknown key both give no value. "trophyCount" and "progressData"
// share TrophiesOf, so they agree for the same moment.
std::optional<std::string> RivalRecord(int rival, const std::string& key, DateTime now)
{
    if (!HasIndex(RivalClubs(), rival))
        return std::nullopt;
    const RivalClub& club = RivalClubs()[rival];
    if (key == "name")
        return club.Name();
    if (key == "city")
        return club.city;
    if (key == "kit")
        return club.kitId;
    if (key == "logo")
        return club.logoId;
    if (key == "trophyCount")
        return std::to_string(TrophiesOf(rival, now));
    if (key == "progressData")
        return ToJson(SummaryOf(rival, now));
    if (key == ZBBackend::SAVE_DATA_SQUAD)
        return ZBBackend::GetStringFromData(SquadOf(rival));
    return std::nullopt;
}

// The fixed boards only. Season and event boards have ids in their names, and RivalScores
// recognises those itself. A name added here needs a branch there too.
std::vector<std::string> RivalStatistics()
{
    return {"Trophies", "MatchesPlayed", "Wins", "SquadOverall"};
}

std::vector<platform::RivalScore> RivalScores(const std::string& statistic, DateTime now)
{
    if (statistic == "Trophies")
        return Board([&](int rival) { return TrophiesOf(rival, now); });
    if (statistic == "MatchesPlayed")
        return Board(MatchesOf);
    if (statistic == "Wins")
        return Board(WinsOf);
    if (statistic == "SquadOverall")
        return Board(OverallOf);
    // Only the season running now matches; the board of another one falls through to the empty
    // list.
    if (const Season season = Season::At(now); statistic == "season_" + season.Id())
        return Board([&](int rival) { return SeasonScoreOf(rival, season, now); });
    for (const LiveEvent& event : AnnouncedEvents(now)) {
        // A prefix test, because each league's board adds its own ending. The full name is passed
        // on as the seed, so the leagues get different rivals.
        if (event.round.start <= now && statistic.starts_with("event_tier_" + event.Id()))
            return Board([&](int rival) { return EventScoreOf(rival, event, statistic, now); });
    }
    return {};
}

} // namespace luminars::content
