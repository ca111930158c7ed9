/*
 * Resolves the ids that a series stores into match rows, packs, pictures and rewards. The lookups
 * run again at each call, and the match pointers refer to rows that the match table owns.
 */
#include "meta/zb_series.h"

#include "data/sheet_match.h"
#include "data/sheet_series.h"
#include "data/sheet_storage.h"
#include "engine/base/log.h"
#include "services/zb_backend.h"

namespace luminars {

std::vector<const ZBMatchData*> ZBSeries::BuildMatchesFromSheets() const
{
    std::vector<const ZBMatchData*> matches;
    // Without an explicit list, table order becomes play order. Otherwise matchIDs sets the order,
    // and the second loop does the work.
    if (matchIDs.empty()) {
        for (const ZBMatchData& match : ZBData::match) {
            if (match.seriesID == id)
                matches.push_back(&match);
        }
    }
    for (const std::string& matchId : matchIDs) {
        if (const ZBMatchData* match = ZBData::match.Find(matchId))
            matches.push_back(match);
        else
            Log::Error("The match {} of the series {} is unknown", matchId, id);
    }
    return matches;
}

int ZBSeries::GetStarsTotal() const
{
    // Counts the matches that were found, so five ids with one unknown give 12 stars, not 15.
    return starsPerMatch * Count(GetMatches());
}

std::vector<ZBReward> ZBSeries::Rewards() const
{
    using enum CurrencyType;
    std::vector<ZBReward> rewards;
    for (const auto& [currency, amount] :
         {std::pair(MetaXP, rewardXP), {CR, rewardCash}, {GD, rewardGold}, {MR, rewardEnergy}}) {
        // An amount of 0 means no such prize and adds no entry.
        if (amount > 0)
            rewards.emplace_back(ZBReward::eRewardType::currency, amount, std::string(EnumName(currency)));
    }
    // An unknown pack is dropped here, not passed on as a reward that cannot be resolved.
    if (GetRewardPack())
        rewards.emplace_back(ZBReward::eRewardType::pack, 0, rewardPack);
    return rewards;
}

const ZBPack* ZBSeries::GetRewardPack() const
{
    return rewardPack.empty() ? nullptr : ZBBackend::GetPack(rewardPack);
}

const ZBSeries* ZBSeries::GetRequiredSeriesToComplete() const
{
    return ZBData::series.Find(reqSeriesComplete);
}

std::string ZBSeries::GetSeriesLogoSprite() const
{
    const std::string logo = ZBData::storage.SeriesLogos().Picture(iconResource);
    return logo.empty() ? GetFallbackLogoSprite() : logo;
}

std::string ZBSeries::GetFallbackLogoSprite()
{
    return ZBData::storage.SeriesLogos().Picture("debugSampleLogo");
}

} // namespace luminars
