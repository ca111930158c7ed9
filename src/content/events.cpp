/*
 * Works out which live events to announce around a date, and builds the full definition and prize
 * packs of each. A lane fixes the weekday on which its kind changes over, and a theme gives the
 * event its look and players. The kinds other than Cup are ladders made from the shared rungs,
 * while a cup gets a tournament and a tier for each stage. Definitions refer to prizes by id
 * alone, so PrizeId and ChampionPrizeId are used both where a pack is named and where it is made.
 */
#include "content/events.h"

#include "content/drops.h"
#include "content/pictures.h"
#include "core/zb_data.h"
#include "core/zb_util.h"
#include "data/sheet_team.h"
#include "engine/base/color.h"
#include "meta/zb_special_event.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::content {
namespace {

// Counted on top of the running round, so a ladder kind has six rounds in the list.
constexpr int weeksAhead = 5;
// Cups stay in the list for this many rounds after they end, which makes ten cup rounds in all.
// The other kinds drop out at once.
constexpr int pastCups = 4;

// The kinds change over on different days, so that something new starts all through the week.
struct Lane {
    EventKind kind;
    int weekday;
};
// Each EventKind needs a lane here, because LiveEvent::At uses the result of its search without
// checking that one was found.
constexpr Lane lanes[] = {
    {EventKind::Chase, 0}, {EventKind::HeadToHead, 2}, {EventKind::Cup, 4}, {EventKind::SlogFest, 5}};

// One series of a ladder.
struct Rung {
    const char* matchRow; // Decides how many cricketers are picked.
    int matches;
    int balls;
    // The price of the series. A slog fest adds one to it.
    int tokens;
    // A chase's target is 1.4 times this.
    int target;
    // The first opponent's rating against the player's own, which it follows as the club grows. It rises by one
    // with each match. A head-to-head turns on small differences, so it has leads of its own.
    int opponentLead;
    int rivalLead;
    // The low end of a range 40 wide: -80 stands for -80 to -40.
    int opponentTrophies;
    // The fewest upgrades an opponent has; the most is two above this.
    int upgrades;
    int batters;
    int bowlers;
    // Zero leaves the criterion out altogether. HowToPlay tells players that specialists are
    // needed from series 3, so the first rung above zero has to stay the third.
    int specialists;
};

// The chases ask for about two runs a ball from series 3 on. A good batter scores that against a side five points
// weaker most of the time, and seldom against an equal one. The few that the club picks are rated above its
// eleven, so the opponents come closer series by series; a novice wins the first series now and then.
constexpr Rung rungs[] = {
    {"Quickmatch_00", 2, 12, 1, 13, -8, -6, -80, 0, 2, 1, 0}, {"Quickmatch_04", 3, 18, 1, 23, -6, -5, -60, 0, 3, 1, 0},
    {"Quickmatch_14", 3, 24, 1, 32, -4, -4, -40, 1, 3, 1, 1}, {"Quickmatch_13", 3, 30, 2, 44, -3, -3, -20, 2, 3, 2, 1},
    {"Quickmatch_18", 4, 36, 2, 56, -2, -3, 0, 4, 4, 2, 2},
};

// The group stage, the semi-finals and the final.
constexpr int cupStageTokens[] = {1, 2, 2};

std::string PrizeId(const EventTheme& theme, int series)
{
    // Series count from 0 here and from 1 in the id, so series 1 of Monsoon Chase gives
    // "event-monsoon-chase-2". The first series shares one prize across all themes and ignores the
    // theme.
    return series == 0 ? "event-warm-up" : fmt::format("event-{}-{}", theme.id, series + 1);
}

std::string ChampionPrizeId(const EventTheme& theme)
{
    return fmt::format("event-{}-champion", theme.id);
}

ZBQuickmatchTierSettingsCriteria CriteriaOf(const EventTheme& theme, const Rung& rung, int match)
{
    // The list is flat, each key followed by its value. The last match of series 3 in Monsoon
    // Chase gives OpponentOvrRelative -2, Batters 3, Bowlers 1, Keepers 1 and Nationality
    // "india,1".
    ZBQuickmatchTierSettingsCriteria criteria;
    const auto add = [&](const std::string& key, int number, const std::string& argument = {}) {
        criteria.list.insert(criteria.list.end(), {key, argument + std::to_string(number)});
    };
    // In series 5 the leads run -2, -1, 0, 1 over the four matches, and -3 to 0 in a head-to-head.
    add("OpponentOvrRelative", (theme.kind == EventKind::HeadToHead ? rung.rivalLead : rung.opponentLead) + match);
    add("Batters", rung.batters);
    add("Bowlers", rung.bowlers);
    // Only the last match of a series asks for a keeper.
    if (match == rung.matches - 1)
        add("Keepers", 1);
    if (rung.specialists > 0)
        add(theme.specialist.criterion, rung.specialists, theme.specialist.argument);
    return criteria;
}

ZBQuickmatchFormat Ladder(const EventTheme& theme)
{
    using MatchType = ZBMatchData::eMatchType;
    constexpr int trophySpread = 40;
    ZBQuickmatchFormat format;
    // Anything that is neither a chase nor a head-to-head becomes a slog fest. Cups do not come
    // this way, as Definition sends them to CupStages.
    format.matchType = theme.kind == EventKind::Chase        ? MatchType::aITargetChase
                       : theme.kind == EventKind::HeadToHead ? MatchType::pvpHighestScore
                                                             : MatchType::slogFest;
    for (int series = 0; const Rung& rung : rungs) {
        // The variation is a whole-number division, so a target of 32 gives 6. The series number
        // goes up as the prize id is made, so it must be used just once for each rung.
        ZBQuickmatchTierSettings tier{.matchid = rung.matchRow,
                                      .matchcount = rung.matches,
                                      .balls = rung.balls,
                                      .target = rung.target,
                                      .targetVariation = rung.target / 5,
                                      .opponentTrophiesMin = rung.opponentTrophies,
                                      .opponentTrophiesMax = rung.opponentTrophies + trophySpread,
                                      .opponentMinUpgrades = rung.upgrades,
                                      .opponentMaxUpgrades = rung.upgrades + 2,
                                      .rewardPack = PrizeId(theme, series++),
                                      .energyCost = rung.tokens};
        // A slog fest cannot be lost, so it is short and dearer.
        if (theme.kind == EventKind::SlogFest) {
            // Series 4 and 5 come down from 30 and 36 balls to the 24 of series 3. The shorter
            // series keep their length.
            tier.balls = std::min(rung.balls, rungs[2].balls);
            ++tier.energyCost;
        }
        // One set of criteria for each match, in playing order, so the list is as long as the
        // match count.
        for (int match = 0; match < rung.matches; ++match)
            tier.criteria.push_back(CriteriaOf(theme, rung, match));
        format.tiers.push_back(std::move(tier));
    }
    return format;
}

// A cup's tiers give each stage its price, and the event's card a prize to show.
ZBQuickmatchFormat CupStages(const EventTheme& theme)
{
    ZBQuickmatchFormat format;
    // The prices are in playing order. Every stage names the same champion's pack, and its single
    // match has one empty set of criteria.
    for (const int tokens : cupStageTokens)
        format.tiers.push_back({.matchid = "Tournament_5",
                                .matchcount = 1,
                                .balls = 30,
                                .target = 42,
                                .rewardPack = ChampionPrizeId(theme),
                                .energyCost = tokens,
                                .criteria = {{}}});
    return format;
}

ZBTournamentData Cup(const EventTheme& theme, std::string id)
{
    // Two groups with two winners each leave four teams, hence two semi-finals and a final: the
    // three stages priced in cupStageTokens.
    ZBTournamentData cup{.id = std::move(id),
                         .title = theme.name,
                         .groupCount = 2,
                         .groupMatchesAgainstEachTeam = 1,
                         .groupWinnerCount = 2,
                         .pointsPerWin = 2,
                         .pointsPerTie = 1,
                         .iconResource = theme.id,
                         .visible = true,
                         .oversAvailable = {5, 10},
                         .packInRotation = ChampionPrizeId(theme),
                         .freeTeams = true,
                         .matchPrizeCashWin = 500,
                         .matchPrizeCashLose = 150,
                         .xpForWin = 50};
    // The teams come from the sheet, so adding a team to the collection there also adds it to the
    // cup.
    for (const ZBTeam& team : ZBData::team) {
        if (team.collection == theme.collection)
            cup.teams.push_back(team.id);
    }
    return cup;
}

std::string HowToPlay(const EventTheme& theme)
{
    // Used by the ladders only. A cup has no specialist to name and leaves the switch for the text
    // at the end.
    const std::string squads =
        fmt::format(" Each series ends in a pack. From series 3 your side needs {}, and the packs will find you some.",
                    theme.specialist.plural);
    switch (theme.kind) {
    case EventKind::Chase:
        return "Pick a small side and reach the target before the balls run out." + squads;
    case EventKind::HeadToHead:
        return "Bat ball for ball against a rival. The higher score wins, and a wicket costs 10 runs." + squads;
    case EventKind::SlogFest:
        return "There is no target: swing at everything and see the innings out." + squads;
    case EventKind::Cup:
        break;
    }
    return "Lead any of the teams, whether you have collected it or not. The top two of each group reach the "
           "semi-finals. Every match pays Cash, and the champion takes the pack.";
}

// The base colour made lighter or darker.
std::string Shade(const std::string& hex, float factor)
{
    const Color base = ZBUtil::GetColorFromHex(hex);
    // The cap keeps a lightened channel within two hex digits: 0.9 times 1.3 is cut to 1.0 and
    // gives FF. Fractions are dropped, so 0.5 times 1.3 gives 165, or A5.
    const auto channel = [&](float value) { return static_cast<int>(std::min(value * factor, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(base.r), channel(base.g), channel(base.b));
}

std::vector<ZBPack> LadderPrizes(const EventTheme& theme)
{
    using namespace drop;
    // For India, 70 and 77 give the tags "Nationality:india|MinOvr:70|MaxOvr:77" and the words
    // "Player from India, rated 70 to 77".
    const auto specialist = [&](int lowest, int highest) {
        return Player(fmt::format("{}|MinOvr:{}|MaxOvr:{}", theme.specialist.dropTag, lowest, highest),
                      fmt::format("{}, rated {} to {}", theme.specialist.singular, lowest, highest));
    };
    // The series must be the same index that Ladder passes to PrizeId, or a tier would name a pack
    // that is not made. Series 0 is absent because its warm-up pack is shared.
    const auto prize = [&](int series, const char* rank, const char* picture, std::vector<ZBDropTables> items) {
        return MakePack(PrizeId(theme, series), fmt::format("{} {}", theme.name, rank), picture, std::move(items));
    };
    // The ratings do not overlap, so the specialists are different cards.
    return {
        prize(1, "Bronze", "s02", {specialist(70, 77), Cash(1000), PassXP(50)}),
        prize(2, "Silver", "s03", {specialist(78, 82), Gold(10), PassXP(75)}),
        prize(3, "Gold", "s04", {Shards(theme.collection, 4), Cash(2500), Training(7), PassXP(100)}),
        prize(4, "Trophy", "s05", {specialist(83, 90), Gold(25), PassXP(150)}),
    };
}

} // namespace

LiveEvent LiveEvent::At(DateTime now, EventKind kind)
{
    return {kind, Round::At(now, 1, std::ranges::find(lanes, kind, &Lane::kind)->weekday)};
}

ZBSpecialEvent LiveEvent::Definition() const
{
    using Genre = ZBMatchTracker::ZBMatchGenre;
    const EventTheme& theme = Theme();
    // Decides the genre, the format and the tournament data together, so that the three agree. A
    // ladder gets empty tournament data, and a cup's tournament has the same id as its event.
    const bool isCup = kind == EventKind::Cup;
    return {
        .id = Id(),
        .name = theme.name,
        .subtitle = theme.subtitle,
        .howToPlay = HowToPlay(theme),
        .logoId = picture::EventLogo(theme),
        .genre = isCup ? Genre::Tournament : Genre::Quickmatches,
        .bgId = picture::EventBackground(theme),
        .bgVert = picture::EventPoster(theme),
        .bgBtnColor = theme.accentColor,
        .bgPanelColor = theme.baseColor,
        .bgPanelColor2 = Shade(theme.baseColor, 0.6f),
        .bgPanelColor3 = Shade(theme.baseColor, 1.3f),
        .textColor1 = "#FFFFFF",
        .textColor2 = theme.accentColor,
        .start = round.start.ToString(),
        .end = round.end.ToString(),
        .leaderboard = theme.scoring,
        .currency = picture::eventToken,
        .format = isCup ? CupStages(theme) : Ladder(theme),
        .tournamentData = isCup ? Cup(theme, Id()) : ZBTournamentData{},
    };
}

std::vector<LiveEvent> AnnouncedEvents(DateTime now)
{
    std::vector<LiveEvent> events;
    for (const Lane& lane : lanes) {
        // The other rounds of the lane are counted from the one running now, which is number 0.
        const Round running = LiveEvent::At(now, lane.kind).round;
        for (int later = lane.kind == EventKind::Cup ? -pastCups : 0; later <= weeksAhead; ++later)
            events.push_back({lane.kind, running.Later(later)});
    }
    // The rounds were added lane by lane, so they are put in order of their start. Events with
    // equal starts would keep the order of the lanes.
    std::ranges::stable_sort(events, {}, [](const LiveEvent& event) { return event.round.start; });
    return events;
}

std::vector<ZBPack> EventPacks()
{
    using namespace drop;
    // The empty theme is enough here, since PrizeId does not read it for series 0.
    std::vector<ZBPack> packs{MakePack(PrizeId({}, 0), "Warm-up Prize", "s01", {Cash(500), Training(3)})};
    // Covers every theme, whatever the date, so a prize can still be looked up after its event has
    // ended. A cup adds one pack and a ladder four, which with the warm-up makes 53 for the
    // sixteen themes.
    for (const EventTheme& theme : EventThemes()) {
        if (theme.kind == EventKind::Cup)
            packs.push_back(MakePack(ChampionPrizeId(theme), theme.name + " Champion", "pack-basic-trophylevelup",
                                     {BuiltIn("playerMainlyGold"), Shards(theme.collection, 4), Gold(15), Cash(1500)}));
        else
            std::ranges::move(LadderPrizes(theme), std::back_inserter(packs));
    }
    return packs;
}

} // namespace luminars::content
