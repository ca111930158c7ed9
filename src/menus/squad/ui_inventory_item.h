#pragma once

#include "engine/ui/ui.h"

namespace luminars {

class UIPlayerCard;
struct ZBReward;

// A row of the inventory: a reward that the player owns and has not opened yet.
class UIInventoryItem : public ui::Element {
public:
    UIInventoryItem();

    void SetInventoryItem(const ZBReward& reward, std::function<void(const ZBReward&)> onOpen);

    Handle<ui::Button> btn;
    Handle<UIPlayerCard> playerCard;
    Handle<ui::Label> txtDisplayName;
    Handle<ui::Label> txtReason;
};

// A reward in words alone: its value over its type and subtype.
class UIRewardCard : public ui::Button {
public:
    UIRewardCard();

    void Set(const ZBReward& reward);
    void AddListener(Action action) { onClick.Add(std::move(action)); }
    void RemoveListeners() { onClick.Clear(); }

    Handle<ui::Label> txtValue;
    Handle<ui::Label> txtType;
};

} // namespace luminars
