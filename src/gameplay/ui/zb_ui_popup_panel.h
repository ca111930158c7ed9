#pragma once

#include "engine/scene/animation.h"
#include "gameplay/ui/zb_ui_control.h"

#include <limits>

namespace luminars {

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
    bool AcceptsTap() const;

    // Null for a panel that cannot be tapped.
    Handle<ui::Button> button;
    // A panel that fills the screen has the heads-up widgets make way.
    bool hidesHud = false;

protected:
    void Update() override;
    void OnDisable() override { onClick = buttonAction = nullptr; }

    // These three are for constructors.
    void AddTapSurface();
    // The words appear once a tap counts.
    void AddTapPrompt(float secondsBefore, std::string words = "Tap to continue");
    void AddClip(Animation::Clip clip);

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

private:
    void Open(Action onTap);

    Action buttonAction;
};

} // namespace luminars
