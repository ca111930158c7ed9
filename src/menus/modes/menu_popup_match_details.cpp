#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "menus/menu_system_controller.h"

namespace luminars {
namespace {

// Starts the match as it opens, and stays up while the ground loads.
class Menu_PopupMatchDetails : public MenuWith<MatchDetailsParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(theme::PopupOptions{.title = "Match day", .width = 860},
                         ui::Stack(ui::Picture(art::picture::stadium)
                                       .Fit(ui::Fit::Cover)
                                       .With([](ui::Image& image) { image.cornerRadius = theme::radius; })
                                       .Cover(),
                                   ui::Picture(art::picture::Emblem("crossed-bats")).Size(220))
                             .Height(340),
                         ui::Row(theme::Spinner(64), theme::Body("The sides are taking the field").OneLine())
                             .Justify(ui::Align::Center)));
    }

    void Open() override
    {
        MenuGroup::Open();
        Invoke(std::exchange(parameters.onComplete, {}));
    }

    // The cross leaves the screen beneath as it is. Neither it nor the back key stops the match.
    void SetBackButtonFunction(Action onClick) override
    {
        onBackButtonClick = std::move(onClick);
        backButton->SetOnClick([] { Menus().GoBack(false); });
    }
};

REGISTER_SCREEN(Menu_PopupMatchDetails);

} // namespace
} // namespace luminars
