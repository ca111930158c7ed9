/*
 * Looks up the same icon path in two catalogues, team logos and sponsors.
 */
#include "core/zb_logo.h"

#include "data/sheet_storage.h"

namespace luminars {

std::string ZBLogo::GetTexture() const
{
    return ZBData::storage.TeamLogos().Picture(iconPath);
}

std::string ZBLogo::GetSprite() const
{
    return ZBData::storage.Sponsors().Picture(iconPath);
}

} // namespace luminars
