/*
 * Carries printed text from a shared event to a label, and lets a button that is held long enough
 * open a prompt. Print raises the event, and each attached DebugPrints puts the text on its own
 * label. The button gathers time in Update while isDown is set by its hover, press and release
 * handlers.
 */
#include "debug/debug_prints.h"

#include "art/theme.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"

namespace luminars {
namespace {

Handle<DebugPrints> firstPrints;

} // namespace

void UIGameplayDebugTest::ShowHide(bool shouldShow)
{
    if (GetNode().ChildCount() > 0)
        GetNode().Children().front()->SetActive(shouldShow);
}

bool UIGameplayDebugTest::IsHidden() const
{
    // A panel without content counts as hidden, and so does one whose content is switched off
    // through a parent.
    return GetNode().ChildCount() == 0 || !GetNode().Children().front()->IsActiveInHierarchy();
}

DebugPrints::DebugPrints(ui::Label& debugText) : debugText(debugText) {}

DebugPrints* DebugPrints::Instance()
{
    return firstPrints.Get();
}

void DebugPrints::OnAttach()
{
    // The place is taken only when it is vacant, so a later component becomes the instance if the
    // earlier one has gone by the time it attaches.
    if (!firstPrints)
        firstPrints = this;
    UIGameplayDebugTest::OnDebugPrinted.Subscribe(scope, [this](const std::string& s) { DebugPrint(s); });
}

void DebugPrints::DebugPrint(const std::string& s)
{
    if (debugText)
        debugText->SetPlainText(s + "\n" + debugText->GetText());
}

void DebugButtonEngage::OnEnable()
{
    SetInteractable(false);
    SetActive(false);
}

void DebugButtonEngage::OnHover(bool isOver)
{
    Button::OnHover(isOver);
    isDown = isOver;
}

void DebugButtonEngage::OnPress(Vec2 canvasPoint)
{
    Button::OnPress(canvasPoint);
    isDown = true;
}

void DebugButtonEngage::OnRelease()
{
    Button::OnRelease();
    isDown = false;
}

void DebugButtonEngage::Update()
{
    if (!isDown)
        return;
    // Release leaves timeSpent as it is, so holds of 3 and 2.5 seconds together pass a threshold
    // of 5.
    timeSpent += Clock::step;
    if (timeSpent > timeThreshold) {
        OpenPrompt();
        // Ending the hold here stops the same press from gathering time towards a second prompt.
        isDown = false;
        timeSpent = 0;
    }
}

// A desktop has no keyboard on its screen, so a text field stands for it.
void DebugButtonEngage::OpenPrompt()
{
    constexpr int longestReport = 200;
    // Submitting destroys the field and so empties this handle, and the next prompt builds a new
    // one. A field that was never submitted is reused, with its text put back.
    if (!keyboard) {
        GetCanvas()->Add(theme::TextField({}, longestReport)
                             .Width(1200)
                             .At(ui::anchor::bottom)
                             .Margin(theme::margin)
                             .BIND(keyboard));
        keyboard->onSubmit.Add([field = keyboard](const std::string&) { field->Destroy(); });
    }
    keyboard->SetText("send bug report: ");
    keyboard->Focus();
}

} // namespace luminars
