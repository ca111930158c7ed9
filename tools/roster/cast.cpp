// Which cards there are, and which of them show the same person.

#include "roster/roster.h"

#include <algorithm>
#include <array>
#include <map>

namespace luminars::roster {

namespace {

// A run of consecutive card ids, both ends included. The collection quotas add up to its length:
// 670 to 695 is 26 cards, dealt as 10, 8, 6 and 2. Without a firstWoman the default lies past the
// last card, so nobody in the block is female.
struct Block {
    int first;
    int last;
    const char* tier;
    Quotas collections;
    int firstWoman = cardCount + 1;
};

// The base blocks get their tiers with their ratings.
const Block blocks[] = {
    {1, 213, "", {{"WC15", 213}}},
    {214, 347, "", {{"IPL15", 134}}},
    {348, 506, "", {{"BBL16", 159}}},
    {507, 553, "", {{"G2016", 47}}},
    {554, 667, "", {{"WBBL16", 114}}, 554},
    {668, 669, "ipl20Superstars", {{"IPL20", 2}}},
    {670, 695, "winter20", {{"WC15", 10}, {"IPL15", 8}, {"BBL16", 6}, {"IPL20", 2}}},
    {696, 748, "bbl21", {{"BBL16", 30}, {"WC15", 9}, {"IPL15", 9}, {"G2016", 5}}},
    {749, 852, "legends99", {{"cwc99", 104}}},
    {853, 902, "psl21", {{"psl21", 50}}},
    {903, 1056, "r2n21", {{"IPL15", 133}, {"WC15", 15}, {"psl21", 3}, {"G2016", 1}, {"BBL16", 1}, {"r2n21", 1}}},
    {1057, 1112, "npl21", {{"WC15", 30}, {"IPL15", 18}, {"BBL16", 4}, {"G2016", 3}, {"psl21", 1}}},
    {1113, 1169, "spring21", {{"", 57}}},
    {1170, 1204, "wc19", {{"", 35}}},
    {1205, 1229, "hundred", {{"Trent Rockets", 25}}, 1220},
    {1230, 1253, "hundred", {{"Southern Brave", 24}}, 1243},
    {1254, 1280, "hundred", {{"Birmingham Phoenix", 27}}, 1269},
    {1281, 1311, "hundred", {{"London Spirit", 31}}, 1297},
    {1312, 1340, "hundred", {{"Manchester", 29}}, 1326},
    {1341, 1370, "hundred", {{"Northern", 30}}, 1358},
    {1371, 1399, "hundred", {{"Oval", 29}}, 1388},
    {1400, 1430, "hundred", {{"Welsh Fire", 31}}, 1416},
};

// LayOutBlocks forbids these cards any other collection. The three psl21 entries and the one r2n21
// entry use up those quotas of the r2n21 block, so no other card there can get them.
const std::map<int, std::string> fixedCollections = {
    {678, "WC15"},   {690, "IPL15"},  {1036, "IPL15"}, {1040, "psl21"}, {1042, "r2n21"},
    {1047, "psl21"}, {1054, "psl21"}, {1059, "WC15"},  {1080, "WC15"},
};

// People whose cards are settled; the first three have beards and get no others.
constexpr int beardedPeople = 3;
// Given out as they stand, without asking MayShow. The order of the rows decides who has a beard.
// ChooseOverallTexts looks for a wc19 card beside 1235, 1321, 1355, 1379 and 1411, so those pairs
// must stay together.
const std::vector<std::vector<int>> fixedPeople = {
    {2, 668, 678, 1059, 1115}, {45, 1080, 1116},  {875, 1047, 1268}, {260, 690, 1036}, {52, 1174},
    {140, 1171, 1235},         {143, 1178, 1321}, {24, 1186, 1355},  {38, 1193, 1379}, {66, 1201, 1411},
    {7, 1140, 1160},           {26, 1141, 1161},  {55, 1142, 1162},  {83, 1143, 1163},
};

// How many people have one card, two, and so on.
constexpr std::array<int, 7> peopleByCardCount = {0, 692, 218, 57, 20, 9, 1};
// The squads after this card are those of small nations, which have no later cards.
constexpr int lastOfLargeNations = 153;

// The blocks ascend without gaps, so the first one whose end reaches the id is the right one. An
// id past the last block has no answer.
const Block& BlockOf(const Card& card)
{
    return *std::ranges::find_if(blocks, [&](const Block& block) { return card.id <= block.last; });
}

// Tells repeats from cards that bring a new person. The psl21 block opens with twelve repeats, and
// each hundred squad with two men and two women; other cards after the base blocks are repeats,
// except legends99.
bool ShowsSomeoneAgain(const Card& card)
{
    const Block& block = BlockOf(card);
    if (card.tier == "psl21")
        return card.id < block.first + 12;
    if (card.tier == "hundred")
        return card.id < (card.isFemale ? block.firstWoman : block.first) + 2;
    return card.id > lastBaseCard && card.tier != "legends99";
}

// A person has at most one card of a tier, so a card's present holder is refused too and a swap
// finds someone else. The first card must stay the one with the lowest id. Six cards are the most:
// with six, 6 + 1 >= 7 refuses another, which keeps the count a valid index into
// peopleByCardCount.
bool MayShow(const Card& card, const Person& person)
{
    const Card& first = person.First();
    const bool hasThatTier = std::ranges::any_of(person.cards, [&](const Card* own) { return own->tier == card.tier; });
    if (hasThatTier || person.hasBeard || person.isFemale != card.isFemale || first.id == 1 || first.id > card.id ||
        Count(person.cards) + 1 >= Count(peopleByCardCount) ||
        (first.collection == "WC15" && first.id > lastOfLargeNations))
        return false;
    // The associate nations among the G2016 cards have none either.
    if (first.id >= 524 && first.id <= 553)
        return false;
    if (card.tier == "psl21")
        return first.id >= 46 && first.id <= 92;
    if (card.tier == "wc19")
        return first.collection == "WC15";
    if (card.tier == "hundred" || card.tier == "spring21")
        return first.id <= lastBaseCard;
    return first.collection == (IsAmong(card.collection, {"IPL20", "r2n21"}) ? "IPL15" : card.collection);
}

// Takes the card from its holder, if any, and keeps the new holder's cards in id order, which
// First and IndexOf rely on. Cards keep the address of their person, so people must not move in
// memory once they hold one.
void Give(Card& card, Person& person)
{
    if (card.person)
        std::erase(card.person->cards, &card);
    card.person = &person;
    person.cards.push_back(&card);
    std::ranges::sort(person.cards, {}, &Card::id);
}

// Counts how many single-card steps the people are from the wanted counts, by summing the running
// shortage from six cards down to one. One person too few with three cards and one too many with
// two gives 1; if the extra person has one card instead, it gives 2. A move partway therefore
// already counts as progress.
int DistanceFromWantedCounts(const Roster& roster)
{
    auto missing = peopleByCardCount;
    for (const Person& person : roster.people)
        --missing[person.cards.size()];
    int distance = 0;
    int atLeast = 0;
    for (int count = Count(missing) - 1; count > 0; --count)
        distance += std::abs(atLeast += missing[count]);
    return distance;
}

// Cards up to 902 stand for themselves and later ones get 0, but an r2n21 card points to an
// earlier card of its person. For 1036 that is the second, 690, not 260.
int IndexOf(const Card& card)
{
    if (card.tier != "r2n21")
        return card.id <= 902 ? card.id : 0;
    if (card.collection == "psl21")
        return card.id;
    return card.person->cards[card.id == 1036 ? 1 : 0]->id;
}

} // namespace

// Has to run before CastPeople, which chooses by the tier, sex and collection set here.
void LayOutBlocks(Roster& roster)
{
    for (const Block& block : blocks) {
        for (int id = block.first; id <= block.last; ++id)
            roster[id] = {.id = id, .tier = block.tier, .isFemale = id >= block.firstWoman};
        const auto cost = [](const Card& card, const std::string& collection) {
            const auto fixed = fixedCollections.find(card.id);
            return fixed != fixedCollections.end() && fixed->second != collection ? forbidden : 0;
        };
        Deal(roster, roster.Cards(block.first, block.last), block.collections, cost,
             [](Card& card, const std::string& collection) { card.collection = collection; });
    }
}

void CastPeople(Roster& roster)
{
    for (const auto& ids : fixedPeople) {
        // The count is taken before the person is added, so it is 0, 1 and 2 for the three with
        // beards.
        Person& person = roster.people.emplace_back(Person{.hasBeard = Count(roster.people) < beardedPeople});
        for (const int id : ids)
            Give(roster[id], person);
    }

    // Only these cards change hands later. Fixed cards and those that brought a new person stay
    // put, so nobody ends up without a card.
    std::vector<Card*> repeats;
    for (Card& card : roster.cards) {
        if (card.person)
            continue;
        if (ShowsSomeoneAgain(card))
            repeats.push_back(&card);
        else
            Give(card, roster.people.emplace_back(Person{.isFemale = card.isFemale}));
    }

    // Tries people at random. When nobody fits, the card's present holder comes back, and the swap
    // below changes nothing.
    const auto someoneFor = [&](const Card& card) -> Person* {
        for (int tries = 0; tries < 20000; ++tries) {
            if (Person& person = roster.random.Pick(roster.people); MayShow(card, person))
                return &person;
        }
        return card.person;
    };
    for (Card* card : repeats)
        Give(*card, *someoneFor(*card));

    // Cards change hands, never for the worse, until enough people have each number of them.
    for (int distance = DistanceFromWantedCounts(roster); distance > 0;) {
        Card& card = *roster.random.Pick(repeats);
        Person& before = *card.person;
        Give(card, *someoneFor(card));
        // An equal distance is accepted as well, so the search can move sideways where no single
        // swap helps. The loop ends only at 0: 997 people sharing 1430 cards.
        if (const int after = DistanceFromWantedCounts(roster); after <= distance)
            distance = after;
        else
            Give(card, before);
    }

    // Waits until the casting is settled, because an index can depend on the person's other cards.
    for (Card& card : roster.cards)
        card.index = IndexOf(card);
}

} // namespace luminars::roster
