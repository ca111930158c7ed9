/*
 * Connects picture names to the code that draws them, and builds the names that the rest of the
 * game asks for. Makers are registered by prefix through AddFamily, and each receives what follows
 * its prefix.
 */
#include "art/pictures/picture_names.h"

#include "art/figure/render_kit_icon.h"
#include "art/pictures/families.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::art {

void AddFamily(std::string_view prefix, std::function<std::optional<std::string>(const std::string& member)> make)
{
    // Lowered here once, so makers can compare with lower-case ids. The prefix is passed on as it
    // is.
    ui::Pictures::AddSvgFamily(prefix,
                               [make = std::move(make)](std::string_view member) { return make(ToLower(member)); });
}

void AddSingle(std::string_view name, std::function<std::optional<std::string>()> make)
{
    // The whole name serves as the prefix, so an exact match leaves nothing over. A longer name
    // with the same beginning is turned down.
    AddFamily(name, [make = std::move(make)](const std::string& rest) { return rest.empty() ? make() : std::nullopt; });
}

void AddPictures()
{
    AddCardFrames();
    AddPortraits();
    AddCrests();
    AddPacks();
    AddPrizes();
    AddCompetitions();
    AddKitPictures();
}

namespace picture {

std::string Currency(CurrencyType type)
{
    return fmt::format("Icons/currency_{}", EnumName(type));
}

std::string TournamentTrophy(std::string_view iconResource)
{
    return fmt::format("Trophies/{}", iconResource);
}

std::string TournamentArms(std::string_view iconResource)
{
    return fmt::format("SeriesLogos/{}", iconResource);
}

std::string League(int level)
{
    return fmt::format("TrophyRanks/Trophy{}", level);
}

std::string Medal(int place)
{
    // Places outside 1 to 3 take the nearest medal: 0 gives medal_1 and 7 gives medal_3.
    return fmt::format("Icons/medal_{}", std::clamp(place, 1, 3));
}

std::string Emblem(std::string_view emblem)
{
    return fmt::format("Emblems/{}", emblem);
}

} // namespace picture
} // namespace luminars::art
