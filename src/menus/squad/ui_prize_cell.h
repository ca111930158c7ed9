#pragma once

#include "menus/squad/ui_pack_item.h"

namespace luminars {

// One prize on a track of the daily rewards or the season pass: a pack in a box that shows how near it is.
class UIPrizeCell : public ui::Element {
public:
    enum class State {
        Ahead,
        // The one that comes next, though not yet.
        Next,
        Ready,
        Claimed,
    };

    explicit UIPrizeCell(bool isPremium);

    // Without a pack it is an empty place.
    void Set(const ZBPack* pack, State state, Action onClick);
    void SetState(State state);

    Handle<UIPackItem> prize;
    // A line under the prize, which a claim mark or a countdown may stand in.
    Handle<ui::Element> foot;

private:
    bool isPremium;
    bool hasPack = false;
    Handle<ui::Button> btnPrize;
    Handle<ui::Element> light, claim, claimed;
    Tween readyAnimation;
};

// The upright label at the start of such a track.
ui::Piece<ui::Element> PrizeTrackLabel(bool isPremium);

} // namespace luminars
