// Nations, roles, looks and ratings.

#include "engine/base/text.h"
#include "roster/roster.h"

#include <algorithm>
#include <map>

namespace luminars::roster {

namespace {

// Consecutive cards of one nation, both ends included.
struct Squad {
    int first;
    int last;
    const char* nation;
    // The rating its cards gather round.
    int strength;
};

// Ids in none of these ranges have no squad, and their nation is left to the costs in NationCost.
// The quota for wales is 2, just enough for 1403 and 1404.
constexpr Squad squads[] = {
    {1, 15, "india", 86},          {16, 30, "australia", 89},  {31, 45, "newZealand", 88}, {46, 60, "southAfrica", 87},
    {61, 77, "westIndies", 82},    {78, 92, "pakistan", 84},   {93, 108, "sriLanka", 84},  {109, 123, "bangladesh", 80},
    {124, 138, "afghanistan", 78}, {139, 153, "england", 85},  {154, 168, "zimbabwe", 73}, {169, 183, "ireland", 75},
    {184, 198, "scotland", 73},    {199, 213, "uAE", 70},      {238, 238, "india", 84},    {524, 538, "nepal", 75},
    {539, 553, "netherlands", 75}, {875, 875, "pakistan", 85}, {1403, 1404, "wales", 80},
};

// Returns null for a card outside the squads, which callers also use as a plain yes or no.
const Squad* SquadOf(int id)
{
    const auto found = std::ranges::find_if(squads, [&](const Squad& s) { return id >= s.first && id <= s.last; });
    return found == std::end(squads) ? nullptr : found;
}

bool IsAsian(const std::string& nation)
{
    return IsAmong(nation, {"india", "pakistan", "sriLanka", "bangladesh", "afghanistan", "nepal", "uAE"});
}

// Judges a person by the first card. Squad members can have only their squad's nation. Kenya is
// open to cwc99 people alone, who take it at no cost. Others lean towards the home of their
// collection, at 0 against 3, so foreigners fill what the quotas leave.
float NationCost(const Person& person, const std::string& nation)
{
    const Card& card = person.First();
    if (const Squad* squad = SquadOf(card.id))
        return nation == squad->nation ? 0 : forbidden;
    if (card.collection == "cwc99")
        return IsAmong(nation, {"nepal", "afghanistan", "uAE", "netherlands"}) ? 9 : nation == "kenya" ? 0 : 1;
    if (nation == "kenya" || (person.isFemale && IsAmong(nation, {"afghanistan", "uAE"})))
        return forbidden;
    // "BBL" matches both BBL16 and WBBL16. A G2016 card outside the squads has no home, so its
    // open nations cost the same.
    const char* home = card.collection == "IPL15"             ? "india"
                       : card.collection == "psl21"           ? "pakistan"
                       : ContainsText(card.collection, "BBL") ? "australia"
                       : card.tier == "hundred"               ? "england"
                                                              : "";
    return nation == home ? 0 : 3;
}

// Roles are dealt together with batting orders, as "role order".
void DealRoles(Roster& roster)
{
    // These come before the elevens below. As try_emplace keeps an existing entry, this table wins
    // over a line-up, and an earlier eleven over a later one.
    std::map<const Person*, std::string> fixed = {
        {roster[1].person, "keep mid"},   {roster[10].person, "bat mid"},   {roster[94].person, "keep mid"},
        {roster[7].person, "bowl low"},   {roster[8].person, "bowl low"},   {roster[239].person, "bowl low"},
        {roster[218].person, "bowl low"}, {roster[219].person, "bowl low"}, {roster[112].person, "keep top"},
        {roster[216].person, "bat mid"},  {roster[312].person, "bowl mid"},
    };
    constexpr const char* lineUp[] = {"bat top",  "bat top",  "bat top",  "bat mid",  "bat mid", "keep mid",
                                      "bowl low", "bowl low", "bowl low", "bowl low", "bowl low"};
    for (const Eleven& eleven : FixedElevens()) {
        for (int place = 0; place < Count(eleven.players); ++place)
            fixed.try_emplace(roster[eleven.players[place]].person, lineUp[place]);
    }

    // Any run of thirteen cards is a balanced squad.
    constexpr const char* cycle[] = {"bat top", "bowl low", "bat mid", "bowl low", "keep",    "bowl low", "bat mid",
                                     "bat top", "bowl low", "bat mid", "bowl low", "bat mid", "bowl low"};
    const auto cost = [&](const Person& person, const std::string& role) {
        if (const auto found = fixed.find(&person); found != fixed.end())
            return role == found->second ? 0 : forbidden;
        // The first card's id picks the place in the cycle: 30 % 13 is 4, "keep", which fits a
        // keeper of any order. For "bowl low", another bowling order costs care and another role
        // three times that.
        const std::string wanted = cycle[person.First().id % Count(cycle)];
        // A misfit in a national squad costs 20 or 60 instead of 1 or 3, so the squads stay
        // balanced and people outside them take up what the quotas force.
        const float care = SquadOf(person.First().id) ? 20 : 1;
        return role.starts_with(wanted) ? 0 : role.starts_with(wanted.substr(0, 3)) ? care : 3 * care;
    };
    // These count cards, not people: 115 for keepers, 655 for batters and 660 for bowlers. The
    // quotas for SplitRatings in RateCards have the same three sums, so a change here needs one
    // there.
    const Quotas quotas = {{"keep top", 30}, {"keep mid", 81}, {"keep low", 4},  {"bat top", 173}, {"bat mid", 472},
                           {"bat low", 10},  {"bowl top", 4},  {"bowl mid", 37}, {"bowl low", 619}};
    Deal(roster, roster.People(), quotas, cost, [](Person& person, const std::string& value) {
        person.role = Split(value, ' ')[0];
        person.order = Split(value, ' ')[1];
    });
}

// Lower is likelier, and a comparison counts as 0 or 1. The beard comes first because it overrides
// the nation: the person of card 45 is from newZealand and still gets indianLight. Among the Asian
// nations indianDark is free for sriLanka and costs 1 elsewhere, and indianLight the reverse.
float FaceCost(const Person& person, const std::string& face)
{
    if (person.hasBeard)
        return face == "indianLight" ? 0 : forbidden;
    const bool isAfricanNation = IsAmong(person.nation, {"westIndies", "kenya"});
    if (IsAsian(person.nation))
        return face.starts_with("indian") ? (face == "indianDark") != (person.nation == "sriLanka") : forbidden;
    if (face.starts_with("african"))
        return isAfricanNation ? 0 : IsAmong(person.nation, {"zimbabwe", "southAfrica"}) ? 3 : 6;
    if (face.starts_with("indian"))
        return isAfricanNation ? 8 : person.nation == "england" ? 4 : 5;
    return isAfricanNation ? forbidden : (face == "whitePale") != IsAmong(person.nation, {"ireland", "scotland"});
}

void DealShirtNumbers(Roster& roster)
{
    std::vector<int> usual;
    for (int number = 1; number <= 99; ++number) {
        if (!Contains(std::array{60, 70, 71, 93}, number))
            usual.push_back(number);
    }
    // The 95 usual numbers are shuffled once and then handed out in turn, so none comes round
    // again before all have been used. The large ones go the same way, starting over after nine; 0
    // stands for no number.
    roster.random.Shuffle(usual);
    constexpr int large[] = {451, 100, 111, 123, 200, 222, 333, 360, 400};
    int usualGiven = 0;
    int largeGiven = 0;
    Deal(
        roster, roster.People(), {{"usual", 1329}, {"none", 87}, {"large", 14}},
        [](const Person& person, const std::string& kind) { return kind != "usual" && SquadOf(person.First().id); },
        [&](Person& person, const std::string& kind) {
            person.shirtNo = kind == "usual"   ? usual[usualGiven++ % Count(usual)]
                             : kind == "large" ? large[largeGiven++ % Count(large)]
                                               : 0;
        });
}

// Both ends belong to the band.
struct Band {
    int least;
    int most;
};

// Each tier in use needs an entry, since bands.at throws without one. RateCards also asks for a
// card at both ends of each band.
const std::map<std::string, Band> bands = {
    {"bronze", {52, 71}},   {"bronzeRare", {72, 74}}, {"silver", {75, 80}},          {"silverRare", {81, 82}},
    {"gold", {83, 86}},     {"goldRare", {87, 90}},   {"luminar", {91, 97}},         {"legendary", {83, 88}},
    {"winter20", {72, 97}}, {"bbl21", {69, 97}},      {"ipl20Superstars", {87, 99}}, {"legends99", {70, 99}},
    {"psl21", {72, 94}},    {"r2n21", {55, 95}},      {"npl21", {75, 99}},           {"spring21", {54, 92}},
    {"wc19", {76, 91}},     {"hundred", {62, 96}},
};
// Narrows the band of a keeper's card, whatever its tier; see BandOf.
constexpr Band keeperBand{55, 96};
// Also the range of ratings that RateCards asks of each role.
constexpr Band anyBand{52, 99};

// Cards that other tables name, and the few that are rated below their tier.
const std::map<int, std::pair<std::string, int>> fixedBaseCards = {
    {100, {"luminar", 89}}, {106, {"luminar", 86}},  {122, {"luminar", 84}}, {357, {"luminar", 90}},
    {570, {"luminar", 88}}, {609, {"luminar", 87}},  {638, {"luminar", 85}}, {664, {"luminar", 90}},
    {94, {"goldRare", 86}}, {279, {"goldRare", 85}}, {10, {"gold", 86}},     {30, {"gold", 86}},
    {70, {"gold", 85}},     {516, {"gold", 86}},     {1, {"goldRare", 89}},  {2, {"luminar", 95}},
    {32, {"luminar", 97}},  {21, {"luminar", 94}},   {31, {"luminar", 93}},  {57, {"luminar", 96}},
    {50, {"luminar", 92}},  {18, {"luminar", 94}},
};
// A season's showpiece prizes and its lesser named ones.
constexpr int showpieces[] = {1055, 963,  1049, 944, 1103, 1072, 1066, 1063, 1131, 1130,
                              1120, 1113, 785,  833, 816,  766,  1260, 1207, 1219, 1374};
// ChooseOverall draws these from 81 upwards without looking at the tier's band, and marks them
// fixed.
constexpr int namedPrizes[] = {905, 929, 1042, 1085, 1070, 1075, 1150, 1124, 1135,
                               827, 787, 818,  1407, 1298, 1304, 1392, 1373, 1232};

// Gives each run of base cards a provisional rating and deals the tiers by it. ChooseOverall
// replaces that rating later, so here it only puts the cards in order.
void DealBaseTiers(Roster& roster)
{
    constexpr const char* tiers[] = {"legendary",  "luminar", "goldRare",   "gold",
                                     "silverRare", "silver",  "bronzeRare", "bronze"};
    // The counts follow the order of tiers and add up to the length of the run: 2 + 0 + 1 + 18 +
    // 13 + 44 + 11 + 45 is 134, for 214 to 347.
    const struct {
        int first;
        int last;
        int counts[8];
    } runs[] = {
        {1, 213, {0, 17, 32, 71, 23, 30, 11, 29}}, {214, 347, {2, 0, 1, 18, 13, 44, 11, 45}},
        {348, 506, {3, 1, 0, 17, 13, 61, 21, 43}}, {507, 553, {0, 0, 1, 7, 6, 19, 6, 8}},
        {554, 667, {0, 4, 0, 2, 3, 10, 12, 83}},
    };
    for (const auto& run : runs) {
        Quotas quotas;
        for (int tier = 0; tier < Count(tiers); ++tier)
            quotas.emplace_back(tiers[tier], run.counts[tier]);
        const auto cards = roster.Cards(run.first, run.last);
        for (Card* card : cards) {
            const Squad* squad = SquadOf(card->id);
            // Starts from the squad's strength, or 74 without one. People with more cards rank a
            // little higher.
            card->overall = (squad ? squad->strength : 74) + roster.random.Range(-6, 7) + Count(card->person->cards);
        }
        const auto cost = [](const Card& card, const std::string& tier) {
            // A named card takes a place from its tier's quota. In the last run 570, 609, 638 and
            // 664 fill all four luminar places.
            if (const auto fixed = fixedBaseCards.find(card.id); fixed != fixedBaseCards.end())
                return tier == fixed->second.first ? 0 : forbidden;
            // Measured from the top of the tier and squared, so one bad misfit costs more than
            // several small ones. A card at 86 costs 0 as gold, 1.6 as goldRare and 3.6 as silver.
            const int gap = card.overall - bands.at(tier).most;
            return static_cast<float>(gap * gap) / 10;
        };
        Deal(roster, cards, quotas, cost, [](Card& card, const std::string& tier) { card.tier = tier; });
    }
}

// The part that the tier's band and the role's band share: a keeper on a bronze card gets 55 to
// 71. Needs both the tier and the role to be dealt already.
Band BandOf(const Card& card)
{
    const Band tier = bands.at(card.tier);
    const Band role = card.person->role == "keep" ? keeperBand : anyBand;
    return {std::max(tier.least, role.least), std::min(tier.most, role.most)};
}

// A repeat starts from the rating of the person's first card, is raised a little and then held
// within its own band, so the first card has to be rated earlier in the loop of RateCards. Fixed
// base cards may lie outside their band, like the luminar at 84.
void ChooseOverall(RandomGenerator& random, Card& card)
{
    const auto [least, most] = BandOf(card);
    // The + 1 is there because the upper end of the band is a valid rating.
    const auto draw = [&] { return random.Range(least, most + 1); };
    const auto fixed = fixedBaseCards.find(card.id);
    card.isRatingFixed =
        fixed != fixedBaseCards.end() || Contains(showpieces, card.id) || Contains(namedPrizes, card.id);
    // The higher of the two leans a bronze card towards the top of its band; their mean draws the
    // later cards towards the middle.
    const int one = draw();
    const int other = draw();
    if (fixed != fixedBaseCards.end())
        card.overall = fixed->second.second;
    else if (Contains(showpieces, card.id))
        card.overall = most - random.Range(0, 6);
    else if (Contains(namedPrizes, card.id))
        card.overall = random.Range(81, 87);
    else if (const Card& first = card.person->First(); &first != &card)
        card.overall = Clamp(first.overall + random.Range(0, 4), least + random.Range(0, 3), most - random.Range(0, 3));
    else if (card.tier == "bronze")
        card.overall = std::max(one, other);
    else
        card.overall = card.id <= lastBaseCard ? one : (one + other) / 2;
}

// Sees to it that one of the cards has this rating, by moving the nearest that can be spared.
void Require(Roster& roster, int rating, const std::function<bool(const Card&)>& isCandidate)
{
    Card* nearest = nullptr;
    for (Card& card : roster.cards) {
        const Band band = BandOf(card);
        // A card that already has the rating fits even when it is fixed, and then nothing moves.
        // Others must be free and have the rating within their band, so the move keeps them true
        // to tier and role.
        const bool fits =
            card.overall == rating || (!card.isRatingFixed && rating >= band.least && rating <= band.most);
        if (fits && isCandidate(card) &&
            (!nearest || std::abs(card.overall - rating) < std::abs(nearest->overall - rating)))
            nearest = &card;
    }
    // Fixing the card stops later calls from moving it away again. If no card fits, nothing
    // changes.
    if (nearest) {
        nearest->overall = rating;
        nearest->isRatingFixed = true;
    }
}

// Splits each overall rating into batting and bowling. A card is a specialist, an all-rounder, equally good at both,
// or a little better at the trade that is not its own.
void SplitRatings(Roster& roster, const std::string& role, const Quotas& quotas)
{
    auto cards = roster.Cards();
    std::erase_if(cards, [&](const Card* card) { return card->person->role != role; });
    // Specialists cost nothing, so the other kinds go where they are cheapest. A fixed rating
    // allows only a specialist, and a keeper can be an all-rounder only at 75.
    const auto cost = [&](const Card& card, const std::string& kind) {
        if (kind == "specialist")
            return 0.0f;
        if (card.isRatingFixed || (role == "keep" && card.overall != 75))
            return forbidden;
        // The same on all of a person's cards.
        const float knack = RandomGenerator(card.person->First().id).Value();
        // The seed is the first card's id, so a person's cards tend to become the same kind. A low
        // knack makes the kinds other than specialist cheap; the 12 keeps them mostly to the
        // middle order.
        return knack * 50 + (card.person->order == "mid" ? 0 : 12);
    };
    // The higher of bat and bowl equals the overall rating for each kind. "equal" matches no
    // branch and leaves both as they are; "reversed" lowers the person's own trade, so the other
    // one carries the rating.
    Deal(roster, cards, quotas, cost, [&](Card& card, const std::string& kind) {
        int own = card.overall;
        int other = card.overall;
        // A specialist at 90 would get at most 76 for the other trade, which the clamp lowers to
        // 72. The inverted seed gives a different draw from the knack, still the same for all
        // cards of the person.
        if (kind == "specialist")
            other =
                Clamp(own - 14 - RandomGenerator(~card.person->First().id).Range(0, 32), role == "bowl" ? 33 : 30, 72);
        else if (kind == "allRounder")
            other -= role == "keep" ? 2 : roster.random.Range(1, 5);
        else if (kind == "reversed")
            own -= roster.random.Range(1, 5);
        card.bat = role == "bowl" ? other : own;
        card.bowl = role == "bowl" ? own : other;
    });
}

// The wc19 cards print a rating of their own, which five later cards repeat.
void ChooseOverallTexts(Roster& roster)
{
    // Must finish before the loop below, which reads and changes the texts of the wc19 cards.
    for (Card& card : roster.cards) {
        const bool isOdd = card.id >= 1170 && card.id <= 1203 && !Contains(std::array{1177, 1181, 1182}, card.id);
        card.overallText = card.overall - (isOdd ? roster.random.Range(1, 5) : 0);
    }
    for (const int id : {1235, 1321, 1355, 1379, 1411}) {
        Card& earlier = **std::ranges::find(roster[id].person->cards, "wc19", &Card::tier);
        // The shared text must differ from the ratings of both cards. With 80 on the earlier card,
        // 78 on the later one and a text of 78, it goes down to 77.
        while (earlier.overallText == roster[id].overall || earlier.overallText == earlier.overall)
            --earlier.overallText;
        roster[id].overallText = earlier.overallText;
    }
}

} // namespace

// The order matters: bowling styles look at the role, hands at the bowling style, and faces and
// names at the nation. People must have their cards by now, since most costs start from the first
// one.
void DescribePeople(Roster& roster)
{
    const auto people = roster.People();
    // The quotas dealt to all people add up to 1430 here and below, the number of cards, though
    // there are only 997 people.
    const Quotas nations = {{"australia", 343},  {"india", 296},     {"england", 232},    {"southAfrica", 92},
                            {"pakistan", 81},    {"westIndies", 72}, {"newZealand", 61},  {"sriLanka", 41},
                            {"afghanistan", 37}, {"bangladesh", 36}, {"netherlands", 27}, {"zimbabwe", 23},
                            {"ireland", 21},     {"nepal", 21},      {"scotland", 20},    {"uAE", 16},
                            {"kenya", 9},        {"wales", 2}};
    Deal(roster, people, nations, NationCost, [](Person& person, const std::string& value) { person.nation = value; });
    DealRoles(roster);

    const Quotas styles = {{"rmed", 442}, {"rfast", 333}, {"roff", 261}, {"rleg", 152}, {"loff", 114},
                           {"lfast", 77}, {"lmed", 34},   {"lleg", 16},  {"leg", 1}};
    Deal(
        roster, people, styles,
        [](const Person& person, const std::string& style) { return person.role != "bowl" && style.ends_with("fast"); },
        [](Person& person, const std::string& value) { person.bowling = value; });
    // A hand that differs from the first letter of the bowling style costs 1. Styles with an l
    // come to 242 and left hands to 341, so at least 99 of those go to other bowlers.
    Deal(
        roster, people, {{"r", 1089}, {"l", 341}},
        [](const Person& person, const std::string& hand) {
            // The guided first match is easier to follow with right-handers.
            const bool opensFirstMatch = person.First().id == 32 || person.First().id == 21;
            return hand == "l" && opensFirstMatch ? forbidden : hand[0] != person.bowling[0];
        },
        [](Person& person, const std::string& value) { person.hand = value; });

    const Quotas faces = {{"whiteTanned", 528}, {"indianLight", 489}, {"whitePale", 229},
                          {"africanDark", 81},  {"indianDark", 73},   {"africanLight", 30}};
    Deal(roster, people, faces, FaceCost, [](Person& person, const std::string& value) { person.face = value; });
    // Dealt in two groups so that each has its own share of first names. The sums must match the
    // nation quotas: 61 + 235 is 296 for india, and 43 + 1091 is 1134 for the rest.
    for (const bool isIndian : {true, false}) {
        auto group = people;
        std::erase_if(group, [&](const Person* person) { return (person->nation == "india") != isIndian; });
        Deal(
            roster, group, {{"first", isIndian ? 61 : 43}, {"last", isIndian ? 235 : 1091}},
            [](const Person& person, const std::string& name) { return name == "first" && !IsAsian(person.nation); },
            [](Person& person, const std::string& name) { person.usesFirstName = name == "first"; });
    }
    DealShirtNumbers(roster);
}

// Needs the roles from DescribePeople. Ratings are chosen first, then moved and fixed by Require,
// and only then split, because SplitRatings reads both the final rating and whether it is fixed.
// The texts come last.
void RateCards(Roster& roster)
{
    DealBaseTiers(roster);
    for (Card& card : roster.cards)
        ChooseOverall(roster.random, card);

    for (const auto& [tier, band] : bands) {
        for (const int rating : {band.least, band.most})
            Require(roster, rating, [&](const Card& card) { return card.tier == tier; });
    }
    // Generated opponents ask for every role at every rating.
    for (const char* role : {"keep", "bat", "bowl"}) {
        // Runs from 99 down to 52. Keepers stop at 96 and 55, so for them the calls beyond those
        // ends find no card and change nothing.
        for (int rating = anyBand.most; rating >= anyBand.least; --rating)
            Require(roster, rating, [&](const Card& card) { return card.person->role == role; });
    }

    SplitRatings(roster, "keep", {{"specialist", 114}, {"allRounder", 1}});
    SplitRatings(roster, "bat", {{"specialist", 504}, {"allRounder", 108}, {"equal", 4}, {"reversed", 39}});
    SplitRatings(roster, "bowl", {{"specialist", 524}, {"allRounder", 108}, {"equal", 18}, {"reversed", 10}});
    ChooseOverallTexts(roster);
}

} // namespace luminars::roster
