/*
 * Shows a heading and a text for a moment before a match, then fades the screen over and goes to
 * the match. Open starts the entrance and a timer, the timer starts the fade, and the end of the
 * fade calls LoadMatch.
 */
#include "menus/modes/menu_popup_loading_match.h"

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_pack_showoff.h"

namespace luminars {

REGISTER_SCREEN(Menu_PopupLoadingMatch);

namespace {

// The tip is read while the stinger of the match's start plays, and the match's own music comes in as it ends.
constexpr float introSeconds = 0.65f;
// Added to introSeconds, this makes a wait of 1.05 seconds. With the fade, the match is loaded
// after about 1.45 seconds.
constexpr float pauseSeconds = 0.4f;
constexpr float fadeSeconds = 0.4f;

} // namespace

void Menu_PopupLoadingMatch::Build()
{
    SetAsPopup();
    scaleIn = false;
    UIPrizeStage& stage = Add(ui::Make<UIPrizeStage>());
    stage.content->Add(ui::Column(ui::Picture(art::picture::gameMark).Size(360).BIND(emblem),
                                  theme::Callout({}, theme::color::gold).BIND(txtHeading),
                                  theme::Heading().CenterText().TextShadow().BIND(txtText))
                           .Justify(ui::Align::Center)
                           .Cover());
    Add(theme::Spinner().At(ui::anchor::bottom).Margin(2 * theme::margin).Name("spinner"));
    // Added last so that it covers everything else once it fades in.
    Add(ui::Box({.color = theme::color::deep}).Cover().BIND(fadeOut));
}

void Menu_PopupLoadingMatch::Open()
{
    MenuGroup::Open();
    if (!parameters.match) {
        Menus().menuSystem->CloseMenu(Type());
        return;
    }
    txtHeading->SetText(parameters.heading);
    txtText->SetText(parameters.text);
    ui::PopIn(*emblem, introSeconds / 2);
    ui::SlideIn(*txtText, {0, 80}, introSeconds / 2);

    // An earlier opening leaves the cover opaque, so it is cleared before the wait.
    fadeOut->alpha = 0;
    // skipAnimation drops the wait but not the fade.
    whileEnabled.After(parameters.skipAnimation ? 0 : introSeconds + pauseSeconds, [this] {
        ui::FadeTo(*fadeOut, 1, fadeSeconds).OnComplete(whileEnabled.Guard([this] { LoadMatch(); }));
    });
}

void Menu_PopupLoadingMatch::LoadMatch()
{
    ZBMatchTracker::SetCurrentGenre(parameters.match);
    Menus().GoToMatch();
}

} // namespace luminars
