#include "art/pictures/picture_names.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::art {

void AddPictures() {}

namespace picture {

std::string Currency(CurrencyType type)
{
    return fmt::format("Icons/currency_{}", EnumName(type));
}

std::string TournamentTrophy(std::string_view iconResource)
{
    return fmt::format("Trophies/{}", iconResource);
}

std::string League(int level)
{
    return fmt::format("TrophyRanks/Trophy{}", level);
}

std::string Medal(int place)
{
    return fmt::format("Icons/medal_{}", std::clamp(place, 1, 3));
}

std::string Emblem(std::string_view emblem)
{
    return fmt::format("Emblems/{}", emblem);
}

} // namespace picture
} // namespace luminars::art
