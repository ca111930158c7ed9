#pragma once

#include "core/cricketer.h"
#include "engine/scene/component.h"

namespace luminars {

class UIPlayerCard;

// Opens a built-in pack and logs what it gives. Nothing is granted or saved.
class ZBGachaPull : public Component {
public:
    static void Pull(std::string_view packID);
};

// Shows a row of the built-in roster on a card.
class DebugPlayerCardDraw : public Component {
public:
    static void Pull(std::string_view packID) { ZBGachaPull::Pull(packID); }
    // By position. One outside the table is logged, and the card keeps what it showed.
    void Draw(int index);

    // May be absent. It points at this component's cricketer, so it must not outlive the component.
    Handle<UIPlayerCard> card;

private:
    Cricketer drawn;
};

} // namespace luminars
