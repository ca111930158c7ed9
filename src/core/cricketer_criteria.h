#pragma once

#include "core/cricketer_modified.h"

#include <string>
#include <vector>

namespace luminars {

// Something that a match asks of the player's side, such as two keepers or three gold cards.
struct CricketerCriteria {
    enum class CriteriaTypeEnum {
        Batter,
        Bowler,
        Keeper,
        Nationality,
        Level,
        CardType,
        SpecificPlayer,
        BattingOrderTop,
        BattingOrderMid,
        BattingOrderLow,
        Women,
    };
    NESTED_ENUM(CriteriaTypeEnum, Batter, Bowler, Keeper, Nationality, Level, CardType, SpecificPlayer, BattingOrderTop,
                BattingOrderMid, BattingOrderLow, Women)

    // The label that is shown.
    std::string nameCopy;
    CriteriaTypeEnum typeEnum = CriteriaTypeEnum::Batter;
    // A nation, a level, a tier id, or roster ids joined by ",".
    std::string criteriaValueString;
    int criteriaCount = 0;

    // What is not a number reads as 0.
    int GetRequirementAsInt() const;
    std::vector<int> GetRequirementAsIntArray() const;
    const ZBPlayerCardTypes* GetCardValue() const;

    int GetMatchingCricketers(const CricketerList& cricketers) const;
    bool IsCriteriaMet(const CricketerList& cricketers) const;

    FIELDS(CricketerCriteria, nameCopy, typeEnum, criteriaValueString, criteriaCount)
};

} // namespace luminars
