// The line-ups of the built-in teams.

#include "engine/base/text.h"
#include "roster/roster.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

namespace luminars::roster {

namespace {

using Pool = std::vector<Card*>;
using Players = std::vector<int>;

// Caps the WC19 pools alone; the other pools of the built-in sides stop at 213, 347, 506 or
// lastBaseCard.
constexpr int lastTeamCard = 1203;

// Gives eleven ids in a row, so Run(240) is 240 to 250.
Players Run(int first)
{
    Players players(11);
    std::iota(players.begin(), players.end(), first);
    return players;
}

// Takes the best card of that role, or else the best of any, out of the pool, with its person's other cards.
const Card* TakeBest(Pool& pool, const std::string& role)
{
    // Each pick removes all the cards of one person, so a pool of well over eleven cards can still
    // run dry. The maximum below needs at least one card.
    if (pool.empty())
        throw std::runtime_error("there are too few cards for an eleven");
    // Tuples compare from the left and false is below true, so the role outweighs the tier and the
    // tier outweighs the rating. For "keep", a keeper rated 60 beats a batter rated 90; with no
    // keeper left, the first field ties and the other two decide. Between full ties the earlier
    // card in the pool wins.
    const Card* best = std::ranges::max(pool, {}, [&](const Card* card) {
        return std::tuple(card->person->role == role, card->tier == "wc19", card->overall);
    });
    // The pool holds only pointers, so best stays valid after the erasure. Matching the person,
    // not the card, keeps anyone from being picked twice in one draft.
    std::erase_if(pool, [&](const Card* card) { return card->person == best->person; });
    return best;
}

// The sides pick in turn, there and back, until each has a keeper, five batters and five bowlers.
std::vector<Players> Draft(Pool pool, int sideCount)
{
    // Odd rounds run backwards: three sides pick 0, 1, 2 and then 2, 1, 0, which makes up for
    // picking last in the round before.
    std::vector<std::vector<const Card*>> sides(sideCount);
    int round = 0;
    for (const char* role : {"keep", "bat", "bowl", "bat", "bowl", "bat", "bowl", "bat", "bowl", "bat", "bowl"}) {
        for (int turn = 0; turn < sideCount; ++turn)
            sides[round % 2 == 0 ? turn : sideCount - 1 - turn].push_back(TakeBest(pool, role));
        ++round;
    }

    std::vector<Players> elevens;
    for (auto& side : sides) {
        // Sorts into batting order: those neither "low" nor "mid" first, then "mid", then "low",
        // with the higher bat first inside each group. A "mid" with 80 thus follows a higher-order
        // player with 60. PickElevens relies on the last place going to the weakest bat of the
        // lowest group.
        std::ranges::stable_sort(side, {}, [](const Card* card) {
            return std::tuple(card->person->order == "low", card->person->order == "mid", -card->bat);
        });
        std::ranges::transform(side, std::back_inserter(elevens.emplace_back()), &Card::id);
    }
    return elevens;
}

// Works on its own copy, so the caller's pool is untouched, and the cards keep their order.
Pool Where(Pool pool, const std::function<bool(const Card&)>& test)
{
    std::erase_if(pool, [&](const Card* card) { return !test(*card); });
    return pool;
}

} // namespace

const std::vector<Eleven>& FixedElevens()
{
    static const std::vector<Eleven> elevens = {
        {"Team_WC15_India", {5, 14, 2, 9, 4, 10, 1, 6, 3, 12, 15}},
        {"TutorialPlayerTeam", {32, 21, 31, 57, 50, 76, 148, 20, 44, 18, 88}},
        {"TutorialOppositionTeam", {14, 238, 2, 104, 106, 94, 107, 12, 88, 3, 100}},
        {"Team_IPL15_Chennai", {74, 76, 10, 36, 1, 216, 6, 3, 214, 13, 234}},
        {"Team_IPL20_Chennai", Run(1)},
        {"Team_IPL20_Bengluru", {212, 312, 412, 112, 238, 239, 218, 219, 238, 239, 218}},
        {"Team_IPL20_Hyderabad", {326, 327, 328, 335, 336, 337, 342, 324, 346, 312, 301}},
        {"Team_IPL20_Kolkata", Run(240)},
        {"Team_IPL20_Mumbai", {237, 238, 239, 218, 219, 220, 4, 5, 6, 7, 8}},
        {"Team_IPL20_Rajasthan", Run(495)},
    };
    return elevens;
}

std::vector<Eleven> PickElevens(Roster& roster)
{
    std::vector<Eleven> elevens = FixedElevens();
    // Returns a copy, which outlives the growth of elevens. The team must already be in the list,
    // so sides that others build on are added first.
    const auto playersOf = [&](const std::string& team) {
        return std::ranges::find(elevens, team, &Eleven::team)->players;
    };
    // Ignoring case lets "SriLanka" here match the nation "sriLanka". Above lastBaseCard only the
    // wc19 tier counts, whatever the collection.
    const auto ofNation = [&](const std::string& side, int lastId) {
        return Where(roster.Cards(1, lastId), [&](const Card& card) {
            const bool isNational = IsAmong(card.collection, {"WC15", "G2016"}) && card.id <= lastBaseCard;
            return EqualsIgnoringCase(card.person->nation, side) && (isNational || card.tier == "wc19");
        });
    };
    // A side of another year is the best that is left when the last bowler of the earlier one has gone.
    const auto renewed = [&](const Pool& pool, const Players& earlier) {
        const Person* gone = roster[earlier.back()].person;
        return Draft(Where(pool, [&](const Card& card) { return card.person != gone; }), 1)[0];
    };

    // India is not listed because its WC15 side is in the fixed table. The Tri15 and WC19 sides
    // below look these line-ups up, so this loop has to run before them.
    for (const auto& side : Split("Australia England SriLanka Pakistan Afghanistan Bangladesh WestIndies NewZealand "
                                  "SouthAfrica Zimbabwe Ireland Scotland UAE",
                                  ' '))
        elevens.push_back({"Team_WC15_" + side, Draft(ofNation(side, 213), 1)[0]});
    elevens.push_back({"Team_Asia15_Nepal", Draft(ofNation("Nepal", lastBaseCard), 1)[0]});
    elevens.push_back({"Team_Tri15_Australia", renewed(ofNation("Australia", 213), playersOf("Team_WC15_Australia"))});
    // India's earlier side ends with card 15, so that card's person is left out of its WC19 pool.
    for (const auto& side : Split("India Australia England SriLanka Pakistan Afghanistan Bangladesh WestIndies "
                                  "NewZealand SouthAfrica",
                                  ' '))
        elevens.push_back({"Team_WC19_" + side, renewed(ofNation(side, lastTeamCard), playersOf("Team_WC15_" + side))});

    // All the sides of an edition draft from one pool, so nobody plays for two of them. Draft
    // returns them in the order of the names.
    const auto addLeague = [&](const std::string& edition, const char* names, const Pool& pool) {
        const auto sides = Split(names, ' ');
        const auto drafted = Draft(pool, Count(sides));
        for (int side = 0; side < Count(sides); ++side)
            elevens.push_back({"Team_" + edition + "_" + sides[side], drafted[side]});
    };
    // Chennai's side is fixed, so its cards within the league's range, 214, 216 and 234, leave the
    // pool before the other seven sides draft.
    const Players chennai = playersOf("Team_IPL15_Chennai");
    addLeague("IPL15", "Bengaluru Mumbai Rajasthan Kolkata Delhi Hyderabad Punjab",
              Where(roster.Cards(214, 347), [&](const Card& card) { return !Contains(chennai, card.id); }));
    addLeague("BBL16", "MelbourneS SydneyS Perth MelbourneR SydneyT Brisbane Adelaide Hobart", roster.Cards(348, 506));
    return elevens;
}

} // namespace luminars::roster
