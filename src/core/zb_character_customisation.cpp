/*
 * Turns the stored hex text into a colour through ZBUtil.
 */
#include "core/zb_character_customisation.h"

#include "core/zb_util.h"

namespace luminars {

Color ZBCharacterCustomisation::GetColor() const
{
    return ZBUtil::GetColorFromHex(color);
}

} // namespace luminars
