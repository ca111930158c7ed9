/*
 * Builds a hidden popup of one text and two buttons, fills and shows it when triggered, and keeps
 * hold of one popup that callers can reach without a reference.
 */
#include "menus/ui_popup.h"

#include "art/theme.h"

#include <algorithm>

namespace luminars {
namespace {

Handle<UIPopup> firstPopup;

} // namespace

UIPopup::UIPopup()
{
    // A later popup leaves the first in place, and takes over only if the handle is empty when it
    // is made.
    if (!firstPopup)
        firstPopup = this;
    ui::Edit(*this).Cover().Add(
        theme::Popup(theme::PopupOptions{.hasCloseButton = false}, theme::Body().CenterText().BIND(textField),
                     theme::ButtonRow(theme::SecondaryButton().BIND(buttons), theme::PrimaryButton().BIND(buttons)))
            .Hidden()
            .BIND(popup));
    // The order in which arguments are made is the compiler's.
    std::ranges::sort(buttons, {}, [](const auto& button) { return button->SiblingIndex(); });
}

UIPopup* UIPopup::Instance()
{
    return firstPopup.Get();
}

void UIPopup::TriggerPopup(std::string_view text, std::string_view option1, std::string_view option2,
                           Action option1Action, Action option2Action)
{
    textField->SetText(text);
    // The constructor sorted the buttons into row order, so index 0 is the secondary button and
    // index 1 the primary.
    buttons[0]->SetText(option1);
    buttons[1]->SetText(option2);
    buttons[0]->onClick.Add(std::move(option1Action));
    buttons[1]->onClick.Add(std::move(option2Action));
    popup->SetActive(true);
}

} // namespace luminars
