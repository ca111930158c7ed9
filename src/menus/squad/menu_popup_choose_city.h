#pragma once

#include "core/zb_city.h"
#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIButtonText;

// Where the player chooses the club's city. Apply is the only way out.
class Menu_PopupChooseCity : public MenuWith<CompletionParameters> {
public:
    void Build() override;
    void Open() override;
    void PressBackButton() override {}

private:
    void SetCity(const ZBCity& city);
    void Apply();

    Handle<ui::Label> finalSelectedItem;
    Handle<ui::Element> pin;
    Handle<ui::ScrollView> scroll;
    Handle<ui::Element> selectorParent;
    // By name. They pair by position.
    std::vector<const ZBCity*> cityList;
    std::vector<Handle<UIButtonText>> cityButtonList;
    std::optional<ZBCity> selectedCity;
};

} // namespace luminars
