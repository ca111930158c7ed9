// luminars-roster FOLDER writes the roster's rows and the teams' elevens there. The game's own are in src/data.

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "roster/roster.h"

#include <fmt/format.h>
#include <stdexcept>

using namespace luminars;
using namespace luminars::roster;

namespace {

constexpr const char* heading = "// Written by luminars-roster (tools/roster). Change the generator, not this file.\n";

// Doubled braces print as single ones. Text goes in quotes, while hand, bowling, nation, role and
// order go in bare, as enumerators. The first field drops blanks, so "Darcy" and "Vane Kesby" give
// DarcyVaneKesby. The family name shown is the card's own, since one card may spell it
// differently.
std::string RowOf(const Card& card)
{
    const Person& person = *card.person;
    return fmt::format(
        R"({{"{}", {}, "{}", "{}", "{}", {}, {}, {}, {}, {}, {}, {}, {:d}, "{}", {}, {}, "{}", "{}", {}, "{}", {}}},)"
        "\n",
        ReplaceAll(person.firstname + person.lastname, " ", ""), card.id, person.firstname, card.lastname,
        card.alteredName, card.index, person.hand, card.bat, person.bowling, card.bowl, person.shirtNo, person.nation,
        !person.usesFirstName, card.overallText, person.role, person.order, card.tier, card.collection, card.isFemale,
        person.face, person.hasBeard);
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    // Turns a failed write into the exception that main reports.
    if (const Status written = Files::Replace(path, heading + text); !written)
        throw std::runtime_error(written.error);
}

void Generate(const std::filesystem::path& folder)
{
    // The stages share this roster and its random generator, so an extra draw in one of them can
    // change the names given later.
    Roster roster;
    LayOutBlocks(roster);
    CastPeople(roster);
    DescribePeople(roster);
    RateCards(roster);
    NamePeople(roster);

    // Both texts are complete before the first file is written, so a failure while picking the
    // elevens leaves both files as they were.
    std::string rows;
    for (const Card& card : roster.cards)
        rows += RowOf(card);
    std::string elevens;
    for (const Eleven& eleven : PickElevens(roster))
        elevens += fmt::format("{{\"{}\", {{{}}}}},\n", eleven.team, fmt::join(eleven.players, ", "));
    Write(folder / "roster_rows.inc", rows);
    Write(folder / "team_elevens.inc", elevens);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Thrown inside the try, so that wrong usage is reported like any other failure and also
        // returns 1.
        if (argc != 2)
            throw std::runtime_error("give the folder to write to");
        Generate(argv[1]);
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "luminars-roster: {}\n", error.what());
        return 1;
    }
}
