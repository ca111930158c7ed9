#pragma once

#include "content/rotation.h"

#include <span>
#include <string>
#include <vector>

namespace luminars {
struct ZBBattlepass;
struct ZBBattlepassBPInfo;
struct ZBPack;
struct ZBQuest;
} // namespace luminars

namespace luminars::content {

// What gives a season its character. The themes take turns, four weeks each.
struct SeasonTheme {
    // Also the id of its card tier, and part of the names of its built-in drop tables and pictures.
    std::string id;
    std::string title;
    std::string story;
    // The nation that some of its quests ask for: as the roster spells it, and as a sentence does.
    std::string nation;
    std::string nationInWords;
    std::string middleColor;
    std::string edgeColor;
    std::string starsColor;
};

std::span<const SeasonTheme> SeasonThemes();
// Null for an id that belongs to no theme.
const SeasonTheme* FindSeasonTheme(std::string_view seasonId);

// One running of a theme.
struct Season {
    static constexpr int tierCount = 30;

    static Season At(DateTime now);

    const SeasonTheme& Theme() const { return round.Pick(SeasonThemes()); }
    std::string Id() const { return round.IdFor(Theme().id); }

    ZBBattlepassBPInfo Dates() const;
    ZBBattlepass Pass() const;

    Round round;
};

// The running season and those after it, enough for a game that is left open for weeks.
std::vector<Season> AnnouncedSeasons(DateTime now);

// The packs that hold a theme's cricketers, kits and logos.
enum class SeasonPack { Recruit, Regular, Star, Superstar, Kit, Logo };
std::string SeasonPackId(const SeasonTheme& theme, SeasonPack pack);

// Everything that these seasons' passes name.
std::vector<ZBPack> SeasonPacks(const std::vector<Season>& seasons);
std::vector<ZBQuest> QuestsOfSeasons(const std::vector<Season>& seasons);

} // namespace luminars::content
