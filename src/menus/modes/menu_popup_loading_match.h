#pragma once

#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

// Stands before the first match of all: a word to the player, a fade, and then the match scene takes over.
class Menu_PopupLoadingMatch : public MenuWith<LoadingMatchParameters> {
public:
    void Build() override;
    void Open() override;

private:
    void LoadMatch();

    Handle<ui::Element> emblem;
    Handle<ui::Label> txtHeading;
    Handle<ui::Label> txtText;
    Handle<ui::Element> fadeOut;
};

} // namespace luminars
