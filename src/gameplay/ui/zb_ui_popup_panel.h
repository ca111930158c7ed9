#pragma once

#include "gameplay/ui/zb_ui_control.h"

#include <limits>

namespace luminars {

class Animation;

namespace ui {
class Button;
class Label;
} // namespace ui

// The base of every popup of the match. A panel is made once and used again for each request of its kind.
class ZBUIPopupPanel : public ui::Element {
public:
    static constexpr float never = std::numeric_limits<float>::max();

    ZBUIPopupPanel();

    // Completing the panel closes it and then runs the item's action.
    virtual void Popup(const PopupItem& item, Action uiControlClose);
    virtual void PlayFirstAnimation();
    virtual void OnClickComplete();
    void OverrideClick() { OnClickComplete(); }

    // Whether a tap on `button` would count now.
    bool AcceptsTap() const { return onClick && !disableClick && elapsed > waitBeforeInputAllowed; }

    // Null for a panel that cannot be tapped.
    Handle<ui::Button> button;

protected:
    void Update() override;

    // For a constructor: a tap anywhere completes the panel.
    void AddTapSurface();
    // For a constructor: the words "tap to continue", which appear once a tap counts.
    void AddTapPrompt(float secondsBefore);
    // In place of Popup: the button runs the action and then closes the panel, and nothing else completes it.
    void BindActionFirst(const PopupItem& item, Action uiControlClose);

    Handle<ui::Label> text;
    // In real seconds, until the panel completes by itself.
    float waitTime = never;
    float waitBeforeInputAllowed = 0;
    Handle<ui::Element> waitBeforeInputAllowedObject;
    Action onClick;
    Handle<Animation> anim;
    bool automaticallyEndsWhenAnimationCompletes = false;
    bool disableClick = false;
    float elapsed = 0;
};

} // namespace luminars
