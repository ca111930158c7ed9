/*
 * Looks up cards and people by pointer, and deals values to weighted items so that quotas are used
 * up. A deal fills a table of costs, hands out values greedily, then improves the result by swaps
 * and checks it at the end. The pointers lead into the roster's own containers, so the card list
 * must not be resized while they are in use. The deal draws its randomness from the generator it
 * is given.
 */
#include "roster/roster.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace luminars::roster {

std::vector<Card*> Roster::Cards(int firstId, int lastId)
{
    std::vector<Card*> run;
    for (int id = firstId; id <= lastId; ++id)
        run.push_back(&(*this)[id]);
    return run;
}

std::vector<Person*> Roster::People()
{
    std::vector<Person*> all;
    for (Person& person : people)
        all.push_back(&person);
    return all;
}

std::vector<std::string> Deal(RandomGenerator& random, const std::vector<int>& weights, Quotas quotas,
                              const std::function<float(int, const std::string&)>& cost)
{
    const int count = Count(weights);
    std::vector<std::vector<float>> costs(count);
    for (int item = 0; item < count; ++item) {
        for (const auto& [value, quota] : quotas)
            costs[item].push_back(cost(item, value));
    }

    // Items with one possible value go first, then the heavy ones, so that single cards are left to fill the gaps.
    const auto urgency = [&](int item) {
        // Counts the values that the item may take at all.
        const auto choices = std::ranges::count_if(costs[item], [](float each) { return each < forbidden; });
        return std::pair(choices == 1, weights[item]);
    };
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    // The shuffle before this stable sort leaves items of equal urgency in random order.
    std::ranges::stable_sort(order, std::greater(), urgency);

    std::vector<int> chosen(count, -1);
    for (const int item : order) {
        float best = 0;
        for (int value = 0; value < Count(quotas); ++value) {
            // The quotas are a copy that is counted down, so this is what remains of the value.
            const int left = quotas[value].second;
            if (left < weights[item])
                continue;
            // Between equal costs, a value is drawn in proportion to what is left of it.
            const float score = costs[item][value] - std::log(1 - random.Value()) / static_cast<float>(left);
            if (chosen[item] < 0 || score < best) {
                best = score;
                chosen[item] = value;
            }
        }
        // Can happen although the total would do: an item of weight 3 fits nowhere when two values
        // have 2 left each.
        if (chosen[item] < 0)
            throw std::runtime_error("the quotas of " + quotas[0].first + " and the rest are too small");
        quotas[chosen[item]].second -= weights[item];
    }

    // Only items of equal weight trade places, so the quotas stay as filled as before. Swaps at
    // equal cost are accepted too, which keeps the deal moving and can open the way to trading off
    // a forbidden value taken in the first pass.
    for (int tries = count * 600; tries > 0; --tries) {
        const int a = random.Range(0, count);
        const int b = random.Range(0, count);
        if (weights[a] == weights[b] &&
            costs[a][chosen[b]] + costs[b][chosen[a]] <= costs[a][chosen[a]] + costs[b][chosen[b]])
            std::swap(chosen[a], chosen[b]);
    }

    std::vector<std::string> values;
    for (int item = 0; item < count; ++item) {
        // A forbidden value that survived the swaps, or a dealt value whose quota is not used up,
        // fails the whole deal.
        if (costs[item][chosen[item]] >= forbidden || quotas[chosen[item]].second != 0)
            throw std::runtime_error("the quotas of " + quotas[0].first + " and the rest cannot be met");
        values.push_back(quotas[chosen[item]].first);
    }
    return values;
}

} // namespace luminars::roster
