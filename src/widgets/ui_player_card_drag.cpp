/*
 * Carries a card under the pointer, lights up the draggable card beneath it, and on release
 * reports the pair and glides the carried card home. The card's drag events drive it: begin raises
 * the card, each move goes through Carry, and the end goes through Drop, which starts GlideBack.
 * Settle closes every path, whether the glide finishes or the component is disabled midway.
 */
#include "widgets/ui_player_card_drag.h"

#include "engine/base/clock.h"
#include "engine/base/reset.h"
#include "engine/ui/interface.h"
#include "widgets/ui_player_card.h"

namespace luminars {
namespace {

// The share of the way home that a second would cover.
constexpr float glideRate = 10;
constexpr float homeDistance = 1;
constexpr float carriedScale = 1.08f;

// The event is static and outlives any one card, so a reset has to empty its listeners.
const ResetHook resetHook{[] { UIPlayerCardDrag::OnDragCardToCard.Clear(); }};

// A carried card lets the pointer through, so it never finds itself.
UIPlayerCard* DraggableCardAt(Vec2 point)
{
    ui::Element* hit = ui::Interface::ElementAt(point);
    UIPlayerCard* card = hit ? hit->GetInParents<UIPlayerCard>() : nullptr;
    // The hit may be a label or picture deep inside a card, hence the search through its parents.
    return card && card->Get<UIPlayerCardDrag>() && card->Drags().isEnabled ? card : nullptr;
}

} // namespace

UIPlayerCardDrag::UIPlayerCardDrag(UIPlayerCard& card) : card(card)
{
    ui::DragEvents& drags = card.Drags();
    drags.onBegin.Subscribe(scope, [this](const ui::Drag&) {
        // A card caught again while still gliding home would otherwise be pulled from the pointer
        // by the old job.
        glide.Cancel();
        this->card.SetRaised(true);
        this->card.SetLocalScale(carriedScale);
    });
    drags.onMove.Subscribe(scope, [this](const ui::Drag& drag) { Carry(drag.position); });
    drags.onEnd.Subscribe(scope, [this](const ui::Drag& drag) { Drop(drag.position); });
}

void UIPlayerCardDrag::SetDraggable(bool isDraggable)
{
    card.Drags().isEnabled = isDraggable;
}

void UIPlayerCardDrag::OnDisable()
{
    glide.Cancel();
    Settle();
}

void UIPlayerCardDrag::Carry(Vec2 point)
{
    card.SetCanvasPosition(point);
    UIPlayerCard* target = DraggableCardAt(point);
    if (cardDraggedTo && cardDraggedTo != target)
        cardDraggedTo->SetSelected(false);
    cardDraggedTo = target;
    if (target)
        target->SetSelected(true);
}

void UIPlayerCardDrag::Drop(Vec2 point)
{
    // Without this, a card that was switched off in mid-drag would still report a drop and start a
    // glide.
    if (!card.IsActiveInHierarchy())
        return;
    Carry(point);
    card.SetLocalScale(1);
    glide = scope.EveryStep([this] { return GlideBack(); });
    // Emptied before the event goes out, so a listener that disables this card makes Settle run
    // with no target left.
    if (const Handle<UIPlayerCard> target = std::exchange(cardDraggedTo, nullptr))
        OnDragCardToCard.Raise(*target, card);
}

bool UIPlayerCardDrag::GlideBack()
{
    // Each step keeps a share of the offset: at 1/60 s that is 5/6, so 60 becomes 50, then about
    // 41.7. The clamp stops a step longer than 0.1 s from overshooting home.
    card.SetOffset(card.Offset() * (1 - Clamp01(glideRate * Clock::step)));
    if (glm::length(card.Offset()) > homeDistance)
        return true;
    Settle();
    return false;
}

void UIPlayerCardDrag::Settle()
{
    if (const Handle<UIPlayerCard> target = std::exchange(cardDraggedTo, nullptr))
        target->SetSelected(false);
    // Being raised marks a card as carried or gliding, so disabling an idle card leaves its offset
    // and scale alone.
    if (!card.IsRaised())
        return;
    card.SetOffset({0, 0});
    card.SetLocalScale(1);
    card.SetRaised(false);
}

} // namespace luminars
