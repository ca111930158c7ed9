#pragma once

#include "engine/ui/label.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

namespace theme {
class PopupView;
}

// Asks, or only tells. It closes before either action runs, so that action may open another popup.
class Menu_PopupQuestion : public MenuWith<QuestionParameters> {
public:
    void Build() override;
    void Open() override;

protected:
    // The text, and whatever a subclass puts beside it.
    Handle<ui::Element> content;
    Handle<ui::Label> txtText;
    Handle<theme::PopupView> popup;

private:
    void Accept();
    void Decline();

    Handle<ui::Button> btnDecline;
    Handle<ui::Button> btnAccept;
};

// A notice with one button. A subclass calls this Build, then sets the title and fills `content`.
class Menu_PopupQuestion_SingleButtonAccept : public MenuWith<CompletionParameters> {
public:
    void Build() override;
    void Open() override;

protected:
    Handle<theme::PopupView> popup;
    // A column.
    Handle<ui::Element> content;
    Handle<ui::Button> btnAccept;
};

} // namespace luminars
