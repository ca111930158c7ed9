#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace luminars {

// A text with two options, for a scene that has no screen stack.
class UIPopup : public ui::Element {
public:
    UIPopup();

    // The first that was made and still lives, or null.
    static UIPopup* Instance();

    // The actions are added to those of earlier calls.
    void TriggerPopup(std::string_view text, std::string_view option1, std::string_view option2, Action option1Action,
                      Action option2Action);

private:
    Handle<ui::Element> popup;
    std::vector<Handle<ui::Button>> buttons;
    Handle<ui::Label> textField;
};

} // namespace luminars
