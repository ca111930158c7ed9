/*
 * Opens packs: each drop table yields one weighted draw, and each drawn entry becomes a reward.
 * OpenGacha runs the whole path, from reading the table's text through the roll to the conversion,
 * and then adds up equal rewards. Entries that cannot be read or given are skipped, so a pack may
 * yield fewer rewards than it has tables. Nothing is awarded here; the caller receives the list.
 */
#include "meta/zb_gacha.h"

#include "core/cricketer.h"
#include "core/master_cricketer_list.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "data/sheet_currency_drop_items.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "meta/zb_pack.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

namespace {

using RewardType = ZBReward::eRewardType;

constexpr int xpSuffixCount = 1000;

std::optional<ZBReward> Unusable(const ZBGachaItem& item)
{
    // The shared way out for drops that match nothing: the log names the drop, and the empty
    // result makes OpenGacha pass over it.
    Log::Error("The drop \"{}\" names nothing that can be given", item.name);
    return std::nullopt;
}

// Either a row of the currency table, or a code and an amount such as "Currency_CR|250".
std::optional<ZBReward> CurrencyReward(const ZBGachaItem& item)
{
    std::optional<ZBReward> reward;
    // A table row with the drop's name goes first; the code and amount in the tags are read only
    // without one. An amount of 0 is accepted, a negative one is not.
    if (const auto* row = ZBData::currencyDropItems.Find(item.name)) {
        reward.emplace(RewardType::currency, row->amount, row->currencyType);
    } else if (item.tags.size() >= 2) {
        if (const auto amount = ParseInt(item.tags[1]); amount && *amount >= 0)
            reward.emplace(RewardType::currency, *amount, item.tags[0]);
    }
    // The currency code is checked last, so both forms must name a known currency.
    return reward && reward->CastCurrencyType() ? reward : Unusable(item);
}

std::optional<ZBReward> XpReward(const ZBGachaItem& item)
{
    const auto* row = ZBData::currencyDropItems.Find(item.name);
    if (!row)
        return Unusable(item);
    // A subtype of its own keeps the reward from being added to another.
    const std::string time = Clock::LocalNow().ToString("dd/MM/yyyy HH:mm:ss");
    // The time is exact only to the second, so the random number helps to tell apart drops made
    // within the same second.
    return ZBReward(RewardType::xp, row->amount,
                    fmt::format("{}{}_{}", row->currencyType, time, Random::Range(0, xpSuffixCount)));
}

std::optional<ZBReward> CosmeticReward(const ZBGachaItem& item, RewardType type, const ZBGachaItem* cosmetic)
{
    // The reward carries the id of the item found, which need not be the text by which the drop
    // named it.
    return cosmetic ? ZBReward(type, 1, cosmetic->id) : Unusable(item);
}

} // namespace

std::optional<ZBGacha::WeightedItem> ZBGacha::WeightedItem::Parse(std::string_view entry, std::string_view weight)
{
    auto item = ZBGachaItem::Parse(entry);
    const auto weighting = ParseInt(weight);
    // A negative weight would make the running total fall during the draw, so the entry is
    // rejected. Zero is allowed.
    if (!item || !weighting || *weighting < 0)
        return std::nullopt;
    return WeightedItem{std::move(*item), *weighting};
}

std::vector<ZBGacha::WeightedItem> ZBGacha::GetWeightedItems(const std::vector<std::string>& entriesAndWeights)
{
    std::vector<WeightedItem> items;
    // Steps over pairs. A last entry without a partner is given an empty weight instead of a read
    // past the end.
    for (size_t index = 0; index < entriesAndWeights.size(); index += 2) {
        const std::string& entry = entriesAndWeights[index];
        const std::string weight = index + 1 < entriesAndWeights.size() ? entriesAndWeights[index + 1] : "";
        if (auto item = WeightedItem::Parse(entry, weight))
            items.push_back(std::move(*item));
        else
            Log::Error("The drop \"{}\" with the weight \"{}\" cannot be read", entry, weight);
    }
    return items;
}

const ZBGacha::WeightedItem* ZBGacha::GetRandomWeightedItem(const std::vector<WeightedItem>& items,
                                                            int overrideRandomness)
{
    if (items.empty())
        return nullptr;

    int roll = overrideRandomness;
    // A negative override asks for a real roll; zero or more is used as the roll itself, which
    // makes the result predictable.
    if (roll < 0) {
        double sum = 0;
        for (const WeightedItem& item : items)
            sum += item.weighting;
        // Counting from 1 gives every entry exactly as many rolls as its weight.
        roll = 1 + Random::Range(0, ToInt(sum));
    }

    // Weights 1, 3 and 6 give running totals of 1, 4 and 10. Roll 1 takes the first entry, 2 to 4
    // the second and 5 to 10 the third. The 64-bit total keeps large weights from overflowing.
    int64_t total = 0;
    for (const WeightedItem& item : items) {
        total += item.weighting;
        if (total >= roll)
            return &item;
    }
    // Reached when the roll exceeds the total, such as an override of 12 against a total of 10.
    return &items.front();
}

std::vector<ZBGachaItem> ZBGacha::GetGachaItemsFromPack(const ZBPack& pack, int overrideRandomness)
{
    std::vector<ZBGachaItem> drawn;
    for (const ZBDropTables& table : pack.items) {
        const auto items = GetWeightedItems(table.weightedItems);
        // The same override goes to every table. The pointer leads into `items`, which lasts for
        // this pass of the loop only, so the drawn item is copied out.
        if (const WeightedItem* item = GetRandomWeightedItem(items, overrideRandomness))
            drawn.push_back(item->item);
        else
            Log::Error("The pack {} has an empty drop table", pack.id);
    }
    return drawn;
}

std::optional<ZBReward> ZBGacha::GetRewardFromGachaItem(const ZBGachaItem& item)
{
    // The meaning of the value depends on the type: an amount for currency and XP, the cricketer's
    // number for a cricketer, and a count of shards for a team, whose id is the subtype.
    switch (item.RewardType()) {
    case RewardType::currency:
        return CurrencyReward(item);
    case RewardType::xp:
        return XpReward(item);
    case RewardType::cricketer:
        if (const Cricketer* cricketer = MasterCricketerList::GetCricketerFromGachaItem(item))
            return ZBReward(RewardType::cricketer, cricketer->intID, "");
        return std::nullopt;
    case RewardType::team:
        if (const auto shard = GetTeamFromGacha(item))
            return ZBReward(RewardType::team, shard->count, shard->teamID);
        return std::nullopt;
    case RewardType::kit:
        return CosmeticReward(item, RewardType::kit, ZBBackend::GetKit(item.name));
    case RewardType::logo:
        return CosmeticReward(item, RewardType::logo, ZBBackend::GetLogo(item.name));
    case RewardType::battlepass:
        return item.tags.empty() ? Unusable(item) : ZBReward(RewardType::battlepass, 1, item.tags[0]);
    // Other types give no reward and leave no message here.
    default:
        return std::nullopt;
    }
}

std::vector<ZBReward> ZBGacha::OpenGacha(const ZBPack& pack, int overrideRandom)
{
    std::vector<ZBReward> rewards;
    for (const ZBGachaItem& item : GetGachaItemsFromPack(pack, overrideRandom)) {
        Log::Info("GACHA ITEM: {} <<>> {} <<>> {} <<>> {}", item.id, item.name, item.tags.size(), Join(item.tags, "."));
        auto reward = GetRewardFromGachaItem(item);
        if (!reward)
            continue;

        // Cricketers must not reach the merging below, because their value is an id: adding 12 and
        // 30 would name cricketer 42. Two draws of the same one stay two rewards.
        if (reward->rewardType == RewardType::cricketer) {
            // A pack of loans marks the cricketer as lent and stores the initial loan length
            // beside the mark.
            if (pack.onlyLoanPlayers) {
                reward->rewardSubtype = ZBReward::loanSubtype;
                reward->rewardSubtypeValue = ZBServerSettings::GetInt(ZBServerSettings::LOAN_INITIALLENGTH);
            }
            rewards.push_back(std::move(*reward));
            continue;
        }

        // Rewards of the same type and subtype become one: 100 and 250 of a currency give a single
        // 350, in the place of the first. The sum stops at the limit instead of overflowing.
        const auto earlier = std::ranges::find_if(rewards, [&](const ZBReward& other) {
            return other.rewardType == reward->rewardType && other.rewardSubtype == reward->rewardSubtype;
        });
        if (earlier != rewards.end())
            earlier->value = SaturatingAdd(earlier->value, reward->value);
        else
            rewards.push_back(std::move(*reward));
    }
    Log::Info("TOTAL REWARDS: {}", rewards.size());
    return rewards;
}

} // namespace luminars
