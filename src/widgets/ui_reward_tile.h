#pragma once

#include "art/theme.h"
#include "core/currency_type.h"

namespace luminars {

struct ZBPack;
struct ZBReward;

// A prize at a glance, for rows of prizes where a whole card would be too small to read: its picture over its amount
// or name. It is 200 by 220 and scales to any width or height that it is given.
class UIRewardTile : public ui::Element {
public:
    UIRewardTile();
    explicit UIRewardTile(const ZBReward& reward);

    void Set(const ZBReward& reward);
    void Set(const ZBPack& pack);
    void Set(CurrencyType type, int amount);
    // Dims it under a tick. Every Set takes that off.
    void SetClaimed(bool isClaimed);

    // Replaces what a row or grid holds with a tile for each reward.
    static void Fill(ui::Element& list, const std::vector<ZBReward>& rewards, float tileWidth = 180);

    Handle<ui::Label> txtName;

private:
    void Show(ui::Child picture, std::string_view caption);

    Handle<ui::Element> art;
    Handle<ui::Element> tick;
};

} // namespace luminars
