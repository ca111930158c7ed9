/*
 * Makes the drop tables and packs that the default content is built from. Most of the functions
 * write the text of one entry and pass it to Only, which wraps it in a table of its own. BuiltIn
 * copies a table from the game data instead, and MakePack puts finished tables into a pack.
 */
#include "content/drops.h"

#include "core/zb_data.h"
#include "data/sheet_currency_drop_items.h"
#include "data/sheet_drop_tables.h"
#include "data/sheet_team_collections.h"
#include "engine/base/text.h"

#include <fmt/format.h>

namespace luminars::content {
namespace {

ZBDropTables Only(const std::string& entry, std::string contains, bool isKnownInAdvance)
{
    // The entry doubles as the table's id, so equal entries give equal ids.
    return {.id = entry, .contains = std::move(contains), .weightedItems = {entry, "1"}, .teaseItem = isKnownInAdvance};
}

ZBDropTables Currency(std::string_view code, int amount, std::string_view name)
{
    // Cash(750) gives the entry "Currency_CR|750". The entry keeps the bare digits, and only the
    // description goes through FormatNumber.
    return Only(fmt::format("Currency_{}|{}", code, amount), FormatNumber(amount, "N0") + " " + CountWord(amount, name),
                true);
}

} // namespace

ZBDropTables drop::Cash(int amount)
{
    return Currency("CR", amount, "Cash");
}

ZBDropTables drop::Gold(int amount)
{
    return Currency("GD", amount, "Gold");
}

ZBDropTables drop::Tokens(int amount)
{
    return Currency("EC", amount, "Event Tokens");
}

ZBDropTables drop::PassXP(int amount)
{
    return Currency("QuestXP", amount, "Season Pass XP");
}

ZBDropTables drop::Training(int size)
{
    // Padded to two digits, so 7 looks up "XP_Level_07". The amount in the description is read
    // from that row and follows the sheet.
    const std::string entry = fmt::format("XP_Level_{:02}", size);
    return Only(entry, fmt::format("{} Player XP", ZBData::currencyDropItems.Get(entry).amount), true);
}

ZBDropTables drop::Player(std::string_view tags, std::string contains)
{
    return Only(fmt::format("Cricketer_{}", tags), std::move(contains), false);
}

ZBDropTables drop::Shards(std::string_view collection, int count)
{
    return Only(fmt::format("Team_Count:{}|Collection:{}", count, collection),
                fmt::format("{} team", ZBData::teamCollections.Get(collection).name), false);
}

ZBDropTables drop::BuiltIn(std::string_view id, std::string_view contains)
{
    // A copy, so a new description does not reach the shared game data.
    ZBDropTables table = ZBData::dropTables.Get(id);
    if (!contains.empty())
        table.contains = contains;
    return table;
}

ZBPack MakePack(std::string id, std::string name, std::string picture, std::vector<ZBDropTables> items)
{
    return {.id = std::move(id),
            .imagePath = std::move(picture),
            .name = std::move(name),
            .packType = ZBPack::instantType,
            .items = std::move(items)};
}

} // namespace luminars::content
