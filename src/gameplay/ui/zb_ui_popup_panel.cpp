/*
 * Gives popups their common life: Popup sets the words and the completion action, and Open arms
 * the button and resets the timers. A tap that AcceptsTap allows and a `waitTime` that runs out in
 * Update both lead to OnClickComplete, which invokes `onClick`. A subclass can therefore change
 * what completing means by replacing `onClick` after the base Popup has run.
 */
#include "gameplay/ui/zb_ui_popup_panel.h"

#include "gameplay/time_manager.h"
#include "gameplay/ui/broadcast.h"

namespace luminars {
namespace {

// The test for a `text` member is made at compile time for each request type, so a type without
// one yields nothing and the label keeps its words.
std::optional<std::string> TextOf(const PopupRequest& data)
{
    return std::visit(
        [](const auto& request) -> std::optional<std::string> {
            if constexpr (requires { request.text; })
                return request.text;
            return std::nullopt;
        },
        data);
}

} // namespace

ZBUIPopupPanel::ZBUIPopupPanel()
{
    ui::Edit(*this).Cover();
}

void ZBUIPopupPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    if (const auto words = TextOf(item.data); words && text)
        text->SetText(*words);
    onClick = [close = std::move(uiControlClose), action = item.action] {
        Invoke(close);
        Invoke(action);
    };
    // Calls the method rather than holding `onClick` itself, so a later replacement of `onClick`
    // takes effect.
    Open([this] { OnClickComplete(); });
}

void ZBUIPopupPanel::BindActionFirst(const PopupItem& item, Action uiControlClose)
{
    Open([close = std::move(uiControlClose), action = item.action] {
        Invoke(action);
        Invoke(close);
    });
}

void ZBUIPopupPanel::Open(Action onTap)
{
    buttonAction = std::move(onTap);
    if (button) {
        button->SetOnClick([this] {
            if (AcceptsTap())
                Invoke(buttonAction);
        });
    }
    if (waitBeforeInputAllowedObject)
        waitBeforeInputAllowedObject->SetActive(false);
    elapsed = 0;
    // This must come before PlayFirstAnimation, which may set `waitTime` to the clip's length.
    waitTime = never;
    PlayFirstAnimation();
}

bool ZBUIPopupPanel::AcceptsTap() const
{
    // The comparison is strict, so even with no wait set a tap counts only after the first Update.
    return buttonAction && button && button->IsActiveInHierarchy() && button->IsInteractable() && !disableClick &&
           elapsed > waitBeforeInputAllowed;
}

void ZBUIPopupPanel::PlayFirstAnimation()
{
    if (!anim)
        return;
    anim->Play();
    if (automaticallyEndsWhenAnimationCompletes)
        waitTime = anim->Length();
}

void ZBUIPopupPanel::OnClickComplete()
{
    Invoke(onClick);
}

void ZBUIPopupPanel::Update()
{
    // `never` is so large that taking off a step leaves it unchanged. While paused the time still
    // runs down, and the panel completes on the first update after the pause.
    waitTime -= Clock::step;
    if (waitTime <= 0 && !TimeManager::isPaused)
        return OnClickComplete();
    if (waitBeforeInputAllowedObject && !waitBeforeInputAllowedObject->IsActive() && elapsed > waitBeforeInputAllowed)
        ui::FadeIn(*waitBeforeInputAllowedObject);
    elapsed += Clock::step;
}

void ZBUIPopupPanel::AddTapSurface()
{
    Add(ui::TapSurface().BIND(button));
}

// Set `hidesHud` before calling this, since the prompt's height above the bottom edge depends on
// it.
void ZBUIPopupPanel::AddTapPrompt(float secondsBefore, std::string words)
{
    waitBeforeInputAllowed = secondsBefore;
    ui::Element& prompt =
        Add(ui::Row(ui::Icon("touch_app", 44, theme::color::good), theme::Subheading(std::move(words)))
                .Gap(theme::smallGap)
                .Box({.color = theme::color::deep.WithAlpha(0.8f), .radius = broadcast::round})
                .Padding({36, 10})
                .At(ui::anchor::bottom, {0, hidesHud ? -broadcast::barMargin : -broadcast::footHeight})
                .Name("tapPrompt"));
    waitBeforeInputAllowedObject = prompt;
    ui::Pulse(prompt, 0.04f);
}

void ZBUIPopupPanel::AddClip(Animation::Clip clip)
{
    if (!anim)
        anim = AddComponent<Animation>();
    anim->Add(std::move(clip));
}

} // namespace luminars
