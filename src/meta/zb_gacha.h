#pragma once

#include "meta/zb_gacha_item.h"
#include "meta/zb_team_shard.h"

#include <functional>

namespace luminars {

// Draws from drop tables and turns the drawn entries into rewards. It grants nothing.
class ZBGacha {
public:
    using TeamList = std::vector<const ZBTeam*>;

    struct WeightedItem {
        ZBGachaItem item;
        int weighting = 0;

        // Nothing for a malformed entry, or a weight that is not a whole number of 0 or more.
        static std::optional<WeightedItem> Parse(std::string_view entry, std::string_view weight);
    };

    // Pass one of these as the roll, or any other roll above 0.
    static constexpr int randomRoll = -1;
    static constexpr int previewRoll = 0;

    // One reward for each drop table that gives one. Cricketers stay apart; other rewards of a kind are added up.
    static std::vector<ZBReward> OpenGacha(const ZBPack& pack, int overrideRandom = randomRoll);
    static std::vector<ZBGachaItem> GetGachaItemsFromPack(const ZBPack& pack, int overrideRandomness = randomRoll);

    // Pairs that cannot be read are logged and left out.
    static std::vector<WeightedItem> GetWeightedItems(const std::vector<std::string>& entriesAndWeights);
    // Null only for an empty list.
    static const WeightedItem* GetRandomWeightedItem(const std::vector<WeightedItem>& items,
                                                     int overrideRandomness = randomRoll);

    static std::optional<ZBReward> GetRewardFromGachaItem(const ZBGachaItem& item);
    // Shards of a built-in team that has every tag. A rarity that the named collection lacks gives way to the nearest.
    static std::optional<ZBTeamShard> GetTeamFromGacha(const ZBGachaItem& item);

    // While `value` is above 0, answers the teams of the pool that pass the test. One of them, chosen at random, is
    // added to `picked` (which may be null), leaves the pool unless duplicates are allowed, and counts `value` down.
    static TeamList IfThisThenThat(TeamList& pool, TeamList* picked, bool allowDups, int& value,
                                   const std::function<bool(const ZBTeam&)>& thenThat);
    static TeamList FindTeamsContains(std::string_view fragment);

    // A team rarity from 1 to 5, by the odds of the rarity table.
    static int GetRarity();
    // Draws shards by rarity from the teams that the pack's `specificShards` name.
    static std::vector<ZBTeamShard> GetTeamsFromPack(const ZBPack& pack);
};

} // namespace luminars
