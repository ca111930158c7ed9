#include "art/theme.h"
#include "menus/menu_system_controller.h"

namespace luminars {

class Menu_MainHubScreen : public MenuWith<MainHubParameters> {
public:
    void Build() override
    {
        const auto button = [](const char* name, const char* text, const char* icon, Action action) {
            return theme::MenuButton(text, icon).Name(name).Size(260).OnClick(std::move(action));
        };
        Add(ui::Row(button("btnMySquad", "My squad", "groups", [] { Menus().GoToMySquad(); }),
                    button("btnCustomise", "Club", "checkroom", [] { Menus().GoToCustomiseTeam(); }),
                    button("btnChallenges", "Challenges", "star", [] { Menus().GoToChallenges(); }),
                    button("btnSettings", "Settings", "settings", [] { Menus().GoToSettings(); }))
                .At(ui::anchor::center));
    }
};

REGISTER_SCREEN(Menu_MainHubScreen);

} // namespace luminars
