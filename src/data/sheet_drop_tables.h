#pragma once

#include "core/zb_data.h"
#include "meta/zb_drop_tables.h"

namespace luminars::ZBDataTypes {

// A built-in drop table: one weighted draw of a pack.
struct DropTables : ZBDropTables {};

class SheetDropTables : public Sheet<DropTables> {
public:
    using Sheet::Sheet;
};

} // namespace luminars::ZBDataTypes
