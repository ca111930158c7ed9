/*
 * Resolves a kit's texts into colours and picture names, looking the pictures up in separate
 * catalogues of the storage table.
 */
#include "core/zb_kit.h"

#include "core/zb_util.h"
#include "data/sheet_storage.h"

namespace luminars {

Color ZBKit::GetColor(std::string_view text)
{
    return ZBUtil::GetColorFromHex(text);
}

Color ZBKit::GetColor(int index) const
{
    // The index counts from 0 but the fields from 1, so index 2 reads color3.
    switch (index) {
    case 0:
        return GetColor(color1);
    case 1:
        return GetColor(color2);
    case 2:
        return GetColor(color3);
    default:
        return Color::White();
    }
}

std::string ZBKit::GetTexturePattern() const
{
    // A pattern that starts with a slash is treated like none, before the prefix is added.
    // Otherwise "stripes" would be looked up as "v3/stripes".
    if (kitPattern.empty() || kitPattern.starts_with('/'))
        return {};
    return ZBData::storage.KitPatterns().Picture("v3/" + kitPattern);
}

std::string ZBKit::LoadTextureFromResources() const
{
    return ZBData::storage.KitRenders().Picture(id);
}

std::string ZBKit::GetLogoFrontSprite() const
{
    return ZBData::storage.Sponsors().Picture(logoFront);
}

} // namespace luminars
