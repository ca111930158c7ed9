/*
 * Decides whether a side of cricketers satisfies one requirement of a match. IsCriteriaMet
 * compares the count from GetMatchingCricketers with criteriaCount. Wanted player ids are counted
 * id by id, while the other kinds are counted card by card through Meets, which reads the roster
 * entry or the card's own level. criteriaValueString is parsed afresh on each use, in the form
 * that typeEnum calls for.
 */
#include "core/cricketer_criteria.h"

#include "data/sheet_player_card_type.h"
#include "engine/base/text.h"
#include "services/zb_backend.h"

#include <algorithm>

namespace luminars {

namespace {

// Works one way: a held BronzeRare counts as a wanted Bronze, but a held Bronze counts as
// BronzeRare only if its own canCountAsOtherCardType lists that id. A tier that is null on either
// side matches nothing.
bool CountsAs(const ZBPlayerCardTypes* held, const ZBPlayerCardTypes* wanted)
{
    if (!held || !wanted)
        return false;
    const auto& tiers = ZBData::playerCardType;
    const auto isRareOf = [&](const ZBPlayerCardTypes& rare, const ZBPlayerCardTypes& base) {
        return held->id == rare.id && wanted->id == base.id;
    };
    return held->id == wanted->id || isRareOf(tiers.BronzeRare(), tiers.Bronze()) ||
           isRareOf(tiers.SilverRare(), tiers.Silver()) || isRareOf(tiers.GoldRare(), tiers.Gold()) ||
           Contains(held->canCountAsOtherCardType, wanted->id);
}

bool Meets(const CricketerCriteria& criteria, const CricketerModified& card)
{
    const Cricketer* cricketer = card.GetCricketer();
    if (!cricketer)
        return false;

    using enum CricketerCriteria::CriteriaTypeEnum;
    switch (criteria.typeEnum) {
    case Batter:
        return cricketer->IsBatter();
    case Bowler:
        return cricketer->IsBowler();
    case Keeper:
        return cricketer->IsKeeper();
    case Nationality:
        return EqualsIgnoringCase(cricketer->GetInfo(CricketerInfoType::Nationality), criteria.criteriaValueString);
    case Level:
        return card.upgradeConfidenceLevel >= criteria.GetRequirementAsInt();
    case CardType:
        return CountsAs(cricketer->GetCardType(), criteria.GetCardValue());
    case BattingOrderTop:
        return cricketer->info.GetBattingOrder() == Cricketer::eBattingOrder::top;
    case BattingOrderMid:
        return cricketer->info.GetBattingOrder() == Cricketer::eBattingOrder::mid;
    case BattingOrderLow:
        return cricketer->info.GetBattingOrder() == Cricketer::eBattingOrder::low;
    case Women:
        return cricketer->GetInfoBool(CricketerInfoType::Female);
    // SpecificPlayer would end here, but GetMatchingCricketers handles it before Meets is called.
    default:
        return false;
    }
}

} // namespace

int CricketerCriteria::GetRequirementAsInt() const
{
    return ParseInt(criteriaValueString).value_or(0);
}

std::vector<int> CricketerCriteria::GetRequirementAsIntArray() const
{
    std::vector<int> numbers;
    // An empty string gives no ids, while "12,x,7" gives 12, 0 and 7.
    if (!criteriaValueString.empty()) {
        for (const std::string& piece : Split(criteriaValueString, ','))
            numbers.push_back(ParseInt(piece).value_or(0));
    }
    return numbers;
}

const ZBPlayerCardTypes* CricketerCriteria::GetCardValue() const
{
    return ZBBackend::GetPlayerCardType(criteriaValueString);
}

int CricketerCriteria::GetMatchingCricketers(const CricketerList& cricketers) const
{
    if (typeEnum == CriteriaTypeEnum::SpecificPlayer) {
        // Counts wanted ids, not cards: for "7,9", a side with two copies of 7 and no 9 gives 1.
        return std::ranges::count_if(GetRequirementAsIntArray(), [&](int id) {
            return std::ranges::any_of(cricketers, [id](const CricketerPtr& card) { return card && card->id == id; });
        });
    }
    return std::ranges::count_if(cricketers, [&](const CricketerPtr& card) { return card && Meets(*this, *card); });
}

bool CricketerCriteria::IsCriteriaMet(const CricketerList& cricketers) const
{
    // A criteriaCount of 0 is met even by an empty side.
    return GetMatchingCricketers(cricketers) >= criteriaCount;
}

} // namespace luminars
