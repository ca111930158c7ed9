#pragma once

#include "core/zb_data.h"

#include <string>
#include <vector>

namespace luminars::ZBDataTypes {

// Alternative texts for one piece of a tournament news item. In them '#' and '$' stand for the two teams (in a report,
// winner and loser), '*' and '%' for their best players, '^' for a number and '@' for a stat line.
struct News {
    std::string id;
    std::vector<std::string> text;
};

class SheetNews : public Sheet<News> {
public:
    using Sheet::Sheet;

    const News& HypeUp() const { return Get("HYPE UP"); }
    const News& MatchReportHeadline() const { return Get("MATCH REPORT HEADLINE"); }
    const News& MatchReportDesc() const { return Get("MATCH REPORT DESC"); }
    const News& MatchTied() const { return Get("MATCH TIED"); }
    const News& HypeUpBodyStart() const { return Get("hypeUpBodyStart"); }
    const News& HypeUpBodyEnd() const { return Get("hypeUpBodyEnd"); }
    const News& NewsBgSprites() const { return Get("newsBgSprites"); }
};

} // namespace luminars::ZBDataTypes
