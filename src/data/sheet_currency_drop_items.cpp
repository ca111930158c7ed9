/*
 * Builds the currency and XP amounts that drop tables give by name. Two local helpers append to
 * one list: the first adds a row under a fixed id, the second derives ids from a prefix and a
 * position. The draws in sheet_drop_tables.cpp spell out the same ids, so a renamed or dropped row
 * must be changed there too.
 */
#include "data/sheet_currency_drop_items.h"

#include <fmt/format.h>

namespace luminars {

using namespace ZBDataTypes;

namespace {

SheetCurrencyDropItems::Rows BuildRows()
{
    SheetCurrencyDropItems::Rows rows;
    const auto add = [&](std::string id, const char* code, int amount) {
        CurrencyDropItems& row = rows.emplace_back();
        row.id = std::move(id);
        row.currencyType = code;
        row.amount = amount;
    };
    // One row for each amount, numbered from 01.
    const auto addNumbered = [&](const char* prefix, const char* code, std::initializer_list<int> amounts) {
        // The id comes from the position, so an amount inserted early shifts the later ids: in the
        // XP list 100 is third and becomes XP_Level_03.
        int number = 0;
        for (int amount : amounts)
            add(fmt::format("{}{:02}", prefix, ++number), code, amount);
    };

    add("Currency_Cash_SecondPack", "CR", 1000);
    addNumbered("Currency_Cash_Level_", "CR", {100, 200, 400, 800, 1000, 1500, 2000, 4000, 8000});
    addNumbered("XP_Level_", "XP", {50, 75, 100, 150, 200, 250, 300, 350, 500});
    add("Currency_Gold_Level_01", "GD", 2);
    add("Currency_Cash_FirstPack", "CR", 500);
    add("Currency_Gold_FirstPack", "GD", 20);
    add("Currency_Cash_KitPack", "CR", 10000);
    add("Currency_Cash_LogoPack", "CR", 10000);
    addNumbered("Currency_Gold_", "GD", {10, 20, 60});
    // Equal amounts still need their own rows: quick-match draws 01 and 02 name different ids,
    // both worth 5.
    addNumbered("Currency_Gold_Quickmatch_", "GD", {5, 5, 10, 10, 15, 20});
    addNumbered("Currency_Gold_Battlepass_Free_", "GD", {5, 10, 15, 20, 25, 30, 40, 40, 50, 50});
    addNumbered("Currency_Cash_Battlepass_Free_", "CR",
                {1000, 5000, 8000, 10000, 15000, 20000, 25000, 32000, 40000, 50000});
    addNumbered("Currency_Gold_Battlepass_Premium_", "GD", {5, 10, 15, 20, 25, 30, 40, 40, 50, 50});
    addNumbered("Currency_Cash_Battlepass_Premium_", "CR",
                {1000, 5000, 8000, 10000, 15000, 20000, 25000, 32000, 40000, 50000});
    addNumbered("Currency_EC_Level_", "EC", {1, 2, 5, 10, 15, 20, 30, 50, 100});
    addNumbered("Currency_ZB_Level_", "ZB", {1, 2, 5, 10, 15, 20, 30, 50, 100});
    return rows;
}

} // namespace

constinit const SheetCurrencyDropItems ZBData::currencyDropItems{BuildRows};

} // namespace luminars
