#pragma once

#include "engine/ui/button.h"

namespace luminars {

namespace ui {
class Label;
class TextField;
} // namespace ui

// A debug panel, whose content is its node's first child. It also hands debug text to whoever listens.
class UIGameplayDebugTest : public Component {
public:
    static inline Event<const std::string&> OnDebugPrinted;

    static void Print(const std::string& s) { OnDebugPrinted.Raise(s); }
    void ShowHide(bool shouldShow);
    bool IsHidden() const;
};

// Keeps every line that is printed on a label, newest on top.
class DebugPrints : public Component {
public:
    explicit DebugPrints(ui::Label& debugText);

    // The first that was made, while it lives; otherwise null.
    static DebugPrints* Instance();

    void DebugPrint(const std::string& s);

private:
    void OnAttach() override;

    Handle<ui::Label> debugText;
};

// Held for long enough, it opens a prompt for a bug report. It is switched off: it hides itself whenever it is
// enabled, and what is typed goes nowhere.
class DebugButtonEngage : public ui::Button {
public:
    // Shorter holds add up to this many seconds.
    float timeThreshold = 5;
    Handle<ui::TextField> keyboard;

protected:
    void OnEnable() override;

private:
    void Update() override;
    void OnHover(bool isOver) override;
    void OnPress(Vec2 canvasPoint) override;
    void OnRelease() override;

    void OpenPrompt();

    float timeSpent = 0;
    bool isDown = false;
};

} // namespace luminars
