/*
 * Maps each kind of picture to its catalogue folder, and joins that folder with a picture's name
 * to give the full catalogue name.
 */
#include "data/sheet_storage.h"

#include "engine/base/text.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetStorage::Rows BuildRows()
{
    return {
        {"Series", "MatchData/Series"},
        {"Icons", "Icons"},
        {"Cards", "Cards"},
        {"Hair", "Character/Hair"},
        {"Hats", "Character/Hats"},
        {"Logos", "TeamLogos"},
        {"KitPatterns", "KitPatterns"},
        {"Flags", "Flags"},
        {"SeriesLogos", "SeriesLogos"},
        {"SeriesTiers", "SeriesTiers"},
        {"TeamLogos", "TeamLogos/textures"},
        {"Packs", "Packs"},
        {"TrophyRanks", "TrophyRanks"},
        {"Sponsors", "Sponsors"},
        {"QuickmatchEvents", "QuickmatchEvents"},
        {"KitRenders", "KitRenders"},
        {"UpgradeIcons", "UpgradeIcons"},
    };
}

} // namespace

constinit const SheetStorage ZBData::storage{BuildRows};

std::string Storage::Picture(std::string_view name) const
{
    // A backslash is refused too, since it can also separate folders. Slashes further in are let
    // through, so "a/b" passes, but ".." is refused anywhere, even in "a..b".
    if (name.empty() || name.starts_with('/') || ContainsText(name, "..") || ContainsText(name, "\\"))
        return {};
    // "india" in Flags gives "Flags/india".
    return path + '/' + std::string(name);
}

} // namespace luminars
