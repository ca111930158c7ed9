#pragma once

#include "engine/base/maths.h"
#include "engine/base/random.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The generator of the built-in roster. It invents people, gives them cards, and picks the teams' elevens, so that the
// roster keeps the blocks and totals that packs, teams and opponents are balanced for.

namespace luminars::roster {

struct Card;

// Values are spelt as the enumerators and keys that they become.
struct Person {
    std::vector<Card*> cards;
    std::string nation;
    std::string role;
    std::string order;
    std::string hand;
    std::string bowling;
    std::string face;
    std::string firstname;
    std::string lastname;
    int shirtNo = 0;
    bool usesFirstName = false;
    bool isFemale = false;
    bool hasBeard = false;

    const Card& First() const { return *cards.front(); }
};

struct Card {
    int id = 0;
    Person* person = nullptr;
    std::string tier;
    std::string collection;
    bool isFemale = false;
    int overall = 0;
    bool isRatingFixed = false;
    int bat = 0;
    int bowl = 0;
    int index = 0;
    int overallText = 0;
    std::string lastname;
    std::string alteredName;
};

inline constexpr int cardCount = 1430;
inline constexpr int lastBaseCard = 667;

struct Roster {
    std::vector<Card> cards = std::vector<Card>(cardCount);
    std::deque<Person> people;
    RandomGenerator random{2015};

    Card& operator[](int id) { return cards[id - 1]; }
    std::vector<Card*> Cards(int firstId = 1, int lastId = cardCount);
    std::vector<Person*> People();
};

inline bool IsAmong(const std::string& value, std::initializer_list<const char*> values)
{
    return Contains(values, value);
}

// How many cards are to have each value.
using Quotas = std::vector<std::pair<std::string, int>>;

// A cost that a deal must not pay.
inline constexpr float forbidden = 1000;

// Gives each item a value so that the items' weights fill the quotas exactly, at a low total cost.
std::vector<std::string> Deal(RandomGenerator& random, const std::vector<int>& weights, Quotas quotas,
                              const std::function<float(int item, const std::string& value)>& cost);

inline int Weight(const Card&)
{
    return 1;
}
inline int Weight(const Person& person)
{
    return Count(person.cards);
}

template <class Item, class Cost, class Set>
void Deal(Roster& roster, const std::vector<Item*>& items, const Quotas& quotas, Cost cost, Set set)
{
    std::vector<int> weights;
    for (const Item* item : items)
        weights.push_back(Weight(*item));
    const auto values = Deal(roster.random, weights, quotas,
                             [&](int item, const std::string& value) -> float { return cost(*items[item], value); });
    for (int item = 0; item < Count(items); ++item)
        std::invoke(set, *items[item], values[item]);
}

struct Eleven {
    std::string team;
    std::vector<int> players;
};

// The stages, in the order they run.
void LayOutBlocks(Roster& roster);
void CastPeople(Roster& roster);
void DescribePeople(Roster& roster);
void RateCards(Roster& roster);
void NamePeople(Roster& roster);
std::vector<Eleven> PickElevens(Roster& roster);

// The sides whose line-ups are settled, and which the people are made to fit.
const std::vector<Eleven>& FixedElevens();

} // namespace luminars::roster
