/*
 * Turns the flat counts of a squad requirement into a list of criteria and tests picked cricketers
 * against it. GetCriteria is the one place where fields become criteria, through AddCriteria for
 * single counts and AddPairs for lists of text pairs. IsCriteriaMet builds that list afresh on
 * each call, so changed fields take effect at once.
 */
#include "match/squad_requirements.h"

#include "core/cricketer_criteria.h"
#include "data/sheet_player_card_type.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

namespace {

using Criteria = std::vector<CricketerCriteria>;
using Kind = CricketerCriteria::CriteriaTypeEnum;

// Dropping counts of 0 or less here lets GetCriteria pass every field without testing it first.
void AddCriteria(Criteria& list, int count, const char* label, Kind kind, std::string value = {})
{
    if (count > 0)
        list.push_back({label, kind, std::move(value), count});
}

// Names sit at even positions with their counts after them: {"A", "2", "B", "1"} gives two
// criteria. A last name without a count, or a count that is not a number, loses only that pair. A
// count that reads as 0 is dropped without an error.
void AddPairs(Criteria& list, const std::vector<std::string>& pairs, const char* label, Kind kind)
{
    for (int index = 0; index < Count(pairs); index += 2) {
        if (const auto count = HasIndex(pairs, index + 1) ? ParseInt(pairs[index + 1]) : std::nullopt)
            AddCriteria(list, *count, label, kind, pairs[index]);
        else
            Log::Error("The squad requirement \"{}\" has no count and is left out", pairs[index]);
    }
}

} // namespace

// Tiers asked for through the pairs in reqCricketersCardType are not part of this sum.
int SquadRequirements::GetCardCricketerCount() const
{
    return reqCricketersBronzeRare + reqCricketersBronze + reqCricketersSilverRare + reqCricketersSilver +
           reqCricketersGoldRare + reqCricketersGold + reqCricketersLuminar + reqCricketersLegendary;
}

int SquadRequirements::GetMaxCricketers() const
{
    // The largest of the three is taken, not their sum, since one cricketer can fill a role and a
    // tier together. With a maximum of 3, roles adding up to 5 and tiers to 4, the player picks 5.
    return std::max({maxCricketers, reqBatters + reqBowlers + reqKeepers, GetCardCricketerCount()});
}

Criteria SquadRequirements::GetCriteria() const
{
    Criteria list;
    AddCriteria(list, reqBatters, "Batters", Kind::Batter);
    AddCriteria(list, reqBowlers, "Bowlers", Kind::Bowler);
    AddCriteria(list, reqKeepers, "Keepers", Kind::Keeper);
    AddCriteria(list, reqOrderTop, "'Top' Order", Kind::BattingOrderTop);
    AddCriteria(list, reqOrderMid, "'Mid' Order", Kind::BattingOrderMid);
    AddCriteria(list, reqOrderLow, "'Low' Order", Kind::BattingOrderLow);
    AddCriteria(list, reqCricketerLevelCount, "Player Level", Kind::Level, std::to_string(reqCricketerLevel));
    AddCriteria(list, reqNationalityCount, "Players from", Kind::Nationality, reqNationality);
    AddCriteria(list, reqWomen, "Women", Kind::Women);
    AddPairs(list, reqNationalityMultiple, "Players from ", Kind::Nationality);
    // The length of the list is the count, and the IDs travel as one text: 7 and 12 give a count
    // of 2 and "7,12".
    AddCriteria(list, Count(reqSpecificCricketers), "Players", Kind::SpecificPlayer,
                fmt::format("{}", fmt::join(reqSpecificCricketers, ",")));

    const auto& tiers = ZBData::playerCardType;
    AddCriteria(list, reqCricketersLuminar, "Class", Kind::CardType, tiers.Luminar().id);
    AddCriteria(list, reqCricketersLegendary, "Class", Kind::CardType, tiers.Legendary().id);
    AddCriteria(list, reqCricketersGoldRare, "Class", Kind::CardType, tiers.GoldRare().id);
    AddCriteria(list, reqCricketersGold, "Class", Kind::CardType, tiers.Gold().id);
    AddCriteria(list, reqCricketersSilverRare, "Class", Kind::CardType, tiers.SilverRare().id);
    AddCriteria(list, reqCricketersSilver, "Class", Kind::CardType, tiers.Silver().id);
    AddCriteria(list, reqCricketersBronzeRare, "Class", Kind::CardType, tiers.BronzeRare().id);
    AddCriteria(list, reqCricketersBronze, "Class", Kind::CardType, tiers.Bronze().id);
    AddPairs(list, reqCricketersCardType, "Player from", Kind::CardType);
    return list;
}

// With no criteria the answer is true for any list, even an empty one. The test stops at the first
// criterion that fails.
bool SquadRequirements::IsCriteriaMet(const CricketerList& cricketers) const
{
    return std::ranges::all_of(GetCriteria(), [&](const auto& criteria) { return criteria.IsCriteriaMet(cricketers); });
}

} // namespace luminars
