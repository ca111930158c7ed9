#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"

namespace luminars {

class UIPlayerCard;

// Lets the player carry a card and drop it on another draggable card. What that means is the listener's business.
// In a list that scrolls, the card must be pulled sideways out of it, or held for a moment first.
class UIPlayerCardDrag : public Component {
public:
    explicit UIPlayerCardDrag(UIPlayerCard& card);

    // The card that was dropped on, then the one that was carried.
    static inline Event<UIPlayerCard&, UIPlayerCard&> OnDragCardToCard;

    void SetDraggable(bool isDraggable);

private:
    void OnDisable() override;
    void Carry(Vec2 point);
    void Drop(Vec2 point);
    bool GlideBack();
    void Settle();

    UIPlayerCard& card;
    Handle<UIPlayerCard> cardDraggedTo;
    Job glide;
};

} // namespace luminars
