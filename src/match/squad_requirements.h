#pragma once

#include "engine/base/fields.h"

#include <memory>
#include <string>
#include <vector>

namespace luminars {

struct CricketerCriteria;
class CricketerModified;

// What a match asks of the cricketers picked for it. A count of 0 asks nothing.
struct SquadRequirements {
    int maxCricketers = 0;
    int reqBatters = 0;
    int reqBowlers = 0;
    int reqKeepers = 0;
    int reqWomen = 0;
    int reqOrderTop = 0;
    int reqOrderMid = 0;
    int reqOrderLow = 0;
    std::string reqNationality;
    int reqNationalityCount = 0;
    // Pairs of a nation and a count.
    std::vector<std::string> reqNationalityMultiple;
    int reqCricketerLevel = 0;
    int reqCricketerLevelCount = 0;
    std::vector<int> reqSpecificCricketers;
    int reqCricketersBronzeRare = 0;
    int reqCricketersBronze = 0;
    int reqCricketersSilverRare = 0;
    int reqCricketersSilver = 0;
    int reqCricketersGoldRare = 0;
    int reqCricketersGold = 0;
    int reqCricketersLuminar = 0;
    int reqCricketersLegendary = 0;
    // Pairs of a card tier and a count.
    std::vector<std::string> reqCricketersCardType;
    int reqCricketersCardTypeAmount = 0;

    // The sum of the eight counts by tier.
    int GetCardCricketerCount() const;
    // How many cricketers the player picks.
    int GetMaxCricketers() const;
    std::vector<CricketerCriteria> GetCriteria() const;
    bool IsCriteriaMet(const std::vector<std::shared_ptr<CricketerModified>>& cricketers) const;

    FIELDS(SquadRequirements, maxCricketers, reqBatters, reqBowlers, reqKeepers, reqWomen, reqOrderTop, reqOrderMid,
           reqOrderLow, reqNationality, reqNationalityCount, reqNationalityMultiple, reqCricketerLevel,
           reqCricketerLevelCount, reqSpecificCricketers, reqCricketersBronzeRare, reqCricketersBronze,
           reqCricketersSilverRare, reqCricketersSilver, reqCricketersGoldRare, reqCricketersGold, reqCricketersLuminar,
           reqCricketersLegendary, reqCricketersCardType, reqCricketersCardTypeAmount)
};

} // namespace luminars
