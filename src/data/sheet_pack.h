/*
 * Gives the built-in packs their sheet type, with shortcuts that find three of them by the ids set
 * in BuildRows.
 */
#pragma once

#include "core/zb_data.h"
#include "meta/zb_pack.h"

namespace luminars::ZBDataTypes {

// A built-in pack.
struct Pack : ZBPack {};

class SheetPack : public Sheet<Pack> {
public:
    using Sheet::Sheet;

    const Pack& PlayerPack() const { return Get("PlayerPack"); }
    const Pack& IntroPack() const { return Get("IntroPack"); }
    const Pack& TeamPack() const { return Get("TeamPack"); }
};

} // namespace luminars::ZBDataTypes
