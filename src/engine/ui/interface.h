#pragma once

#include "engine/base/vector.h"
#include "engine/host/interface_layer.h"

namespace luminars::ui {

class Element;

// Turns the pointer and the keys into what the elements of the active canvases hear, and draws those canvases.
class Interface : public InterfaceLayer {
public:
    void HandleInput() override;
    void Draw(glm::ivec2 size) override;

    // In canvas units.
    static Vec2 PointerPosition();
    // Whether the pointer is the interface's business: it is over something that blocks it, or was pressed there.
    static bool IsPointerOver();
    static bool IsDragging();

    // The topmost element at a point that blocks the pointer.
    static Element* ElementAt(Vec2 canvasPoint);
    // The control that a tap there would reach, if it would react.
    static Element* ControlAt(Vec2 canvasPoint);

    // True for the first to ask in the step in which the back key was pressed, so one press goes back once.
    static bool TakeBackKey();

    // Null gives the keyboard to nobody. A press anywhere else takes it away too.
    static void GiveKeyboardTo(Element* element);
    static bool HasKeyboard(const Element& element);
    // Some element has it, so letters are not shortcuts.
    static bool IsTyping();

private:
    static void Hover(Element* control);
    static void Press(Element* hit, Vec2 point);
    static void Move(Vec2 point);
    static void Release(Vec2 point);
    static void EndPress();
};

} // namespace luminars::ui
