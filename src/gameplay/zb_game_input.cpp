#include "gameplay/zb_game_input.h"

#include "engine/host/input.h"
#include "engine/ui/interface.h"

namespace luminars {

void ZBGameInput::UpdateLogic()
{
    hasJustDragged = false;
    // A press on a button is the button's, but one that began on the ground may wander anywhere.
    const bool startsDrag = Input::WasPointerPressed() && !ui::Interface::IsPointerOver();
    if (!startsDrag && !isDragging)
        return;

    position = Input::PointerPosition();
    isDragging = Input::IsPointerHeld();
    hasJustDragged = !isDragging;
    (hasJustDragged ? OnEndDrag : startsDrag ? OnStartDrag : OnContinueDrag).Raise(position);
}

} // namespace luminars
