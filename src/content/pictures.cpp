/*
 * Builds picture names for events, seasons and store piles, and lists them for the whole default
 * content. All goes through the same name builders as callers do, so a change to a pattern reaches
 * both. Undated relies on the season pattern that OfSeason writes: the shared folder, then the
 * season's id up to the next slash.
 */
#include "content/pictures.h"

#include "content/default_content.h"
#include "content/event_themes.h"
#include "content/seasons.h"
#include "engine/base/text.h"
#include "meta/zb_pack.h"
#include "meta/zb_tournament_data.h"

#include <fmt/format.h>
#include <set>

namespace luminars::content::picture {
namespace {

constexpr std::string_view seasonFolder = "Battlepass/";

} // namespace

std::string EventLogo(const EventTheme& theme)
{
    return "Events/logo/" + theme.id;
}

std::string EventBackground(const EventTheme& theme)
{
    return "Events/bg/" + theme.id;
}

std::string EventPoster(const EventTheme& theme)
{
    return "Events/poster/" + theme.id;
}

// The id goes in twice, as folder and as ending: id "x" with part "logo" gives
// "Battlepass/x/battlepass_logo_x".
std::string OfSeason(std::string_view seasonId, std::string_view part)
{
    return fmt::format("{0}{1}/battlepass_{2}_{1}", seasonFolder, seasonId, part);
}

std::string GoldPile(int size)
{
    return fmt::format("Store/gold_{}", size);
}

std::string CashPile(int size)
{
    return fmt::format("Store/cash_{}", size);
}

std::vector<std::string> All()
{
    // A set, because packs may share a texture; the list therefore comes out sorted and without
    // repeats.
    std::set<std::string> names{eventToken, welcomeNews};
    for (int size = 1; size <= pileSizes; ++size)
        names.insert({GoldPile(size), CashPile(size)});

    for (const EventTheme& theme : EventThemes()) {
        names.insert({EventLogo(theme), EventBackground(theme), EventPoster(theme)});
        // A tournament works out its own picture names from iconResource, so they are asked of it
        // rather than spelled out again here.
        if (const ZBTournamentData cup{.iconResource = theme.id}; theme.kind == EventKind::Cup)
            names.insert({cup.GetCard(), cup.GetLogo(), cup.GetBG()});
    }

    std::vector<Season> oneOfEach;
    for (const SeasonTheme& theme : SeasonThemes()) {
        // The size before the push is the number, so the rounds count 0, 1, 2 in step with the
        // themes.
        oneOfEach.push_back({.round = {.number = std::ssize(oneOfEach)}});
        for (const char* part : {"logo", "cleanlogo", "btn", "background"})
            names.insert(OfSeason(theme.id, part));
    }
    for (const ZBPack& pack : ServedPacks(oneOfEach))
        names.insert(pack.GetPackTexture());
    return {names.begin(), names.end()};
}

std::string Undated(std::string_view name)
{
    if (!name.starts_with(seasonFolder))
        return std::string(name);
    const std::string seasonId = Split(name.substr(seasonFolder.size()), '/').front();
    const SeasonTheme* theme = FindSeasonTheme(seasonId);
    // Both places that hold the id must change, hence ReplaceAll. An id that matches no theme
    // leaves the name alone.
    return theme ? ReplaceAll(name, seasonId, theme->id) : std::string(name);
}

} // namespace luminars::content::picture
