/*
 * Reads the display values of a catalogue item: its colour, price text and texture picture.
 */
#include "core/zb_customisation_item.h"

#include "core/zb_util.h"
#include "data/sheet_storage.h"
#include "engine/base/text.h"

namespace luminars {

Color ZBCustomisationItem::GetColor() const
{
    return ZBUtil::GetColorFromHex(color);
}

std::string ZBCustomisationItem::GetCostString() const
{
    // Cash wins when both prices are set. With neither, the text is that of 0.
    return FormatNumber(cashPrice != 0 ? cashPrice : goldPrice, "N0");
}

std::string ZBCustomisationItem::GetTexture(int textureIndex) const
{
    return HasIndex(textures, textureIndex) ? ZBData::storage.KitPatterns().Picture(textures[textureIndex]) : "";
}

} // namespace luminars
