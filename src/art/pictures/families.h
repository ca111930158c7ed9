#pragma once

#include "art/pictures/ornaments.h"

// The families of pictures. Each Add function registers one with the catalogue.

namespace luminars::art {

// Like Pictures::AddSvgFamily, but the maker is given the member's name in lower case.
void AddFamily(std::string_view prefix, std::function<std::optional<std::string>(const std::string& member)> make);

// One picture, which is not drawn until it is needed.
void AddSingle(std::string_view name, std::function<std::optional<std::string>()> make);

// A family with a member for each row of a table that lasts as long as the program.
template <typename Rows, typename Draw>
void AddTable(std::string_view prefix, const Rows& rows, Draw draw)
{
    AddFamily(prefix, [&rows, draw](const std::string& id) {
        const auto* row = FindById(rows, id);
        return row ? std::optional(draw(*row)) : std::nullopt;
    });
}

void AddCardFrames();
void AddPortraits();
void AddCrests();
void AddPacks();
void AddPrizes();
void AddCompetitions();

// Drawings that one family lends to another.

// A heap of coins or of banknotes, of a size from 1 to 4, within about 300 by 240 round the origin.
void AddGoldPile(Svg& svg, int size);
void AddCashPile(Svg& svg, int size);
// The icon of the currency with this lower-case name, within 200 by 200 round the origin. False if there is none.
bool AddCurrencyIcon(Svg& svg, std::string_view currency);
// The star over a ball that stands for the game.
void AddGameMark(Svg& svg, Vec2 center, float size);

// What stands behind a ground.
enum class Skyline { None, City, Hills, Palms, Trees, Domes };

// A floodlit ground in these colours, dark enough for white text.
std::string Scenery(Vec2 size, const Palette& palette, Pattern sky, Skyline skyline);

// A tournament, a collection of teams, a season or an event: all its pictures are made from this.
struct Competition {
    std::string id;
    // The two lines of its name.
    std::string title;
    std::string subtitle;
    std::string emblem;
    Palette palette;
    Shape shape;
    Pattern pattern;
    Skyline skyline;
};

// Null for an unknown id.
const Competition* FindCompetition(std::string_view id);

} // namespace luminars::art
