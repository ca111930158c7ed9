#pragma once

#include "engine/ui/image.h"

namespace luminars {

enum class CurrencyType;

// Flies a currency's icons from where it was won to its counter.
class ShowerController : public ui::Element {
public:
    static constexpr int MAX_GEM_COUNT = 100;

    explicit ShowerController(CurrencyType currency);

    // One icon for each unit, up to the limit. The callback gets the share of them that has arrived.
    void StartShower(int gemCount, Vec2 posStart, Vec2 posEnd, std::function<void(float)> onCoinReachedDestination);
    void InteruptShower();
    // From the middle of the screen to the cash counter.
    void Test(int gemCount);

private:
    // An icon that is not flying. The pool only grows.
    ui::Image& GetGem();

    CurrencyType currency;
    std::vector<Handle<ui::Image>> gems;
};

} // namespace luminars
