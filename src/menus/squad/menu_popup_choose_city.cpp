/*
 * Lets the player pick the club's city from a sorted grid of buttons. Build makes the grid once,
 * Open selects a starting city, and each tap moves the selection through SetCity. Nothing reaches
 * the save until Apply, which stores the city, closes the popup and then calls whoever was
 * waiting.
 */
#include "menus/squad/menu_popup_choose_city.h"

#include "art/ground/celebrations.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "data/sheet_cities.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "services/zb_analytics.h"
#include "widgets/ui_tab_group.h"

#include <algorithm>

namespace luminars {

REGISTER_SCREEN(Menu_PopupChooseCity);

void Menu_PopupChooseCity::Build()
{
    SetAsPopup();
    Add(theme::Popup(
        theme::PopupOptions{.title = "Choose your city", .width = 1760, .height = 984, .hasCloseButton = false},
        ui::Row(
            ui::Column(theme::Banner(
                           theme::Hue::Blue,
                           ui::Make<art::Radiance>(theme::color::info).Size(800).CenterOn(ui::anchor::center, {0, -80}),
                           ui::Icon("place", 280, theme::color::gold).Pivot(ui::anchor::bottom).BIND(pin),
                           theme::Body("Home of your club").CenterText(),
                           theme::Title().CenterText().TextShadow().BIND(finalSelectedItem))
                           .Justify(ui::Align::Center)
                           .Gap(theme::smallGap)
                           .Clip()
                           .Grow(),
                       theme::PrimaryButton("Apply", "check").Name("btnApply").OnClick([this] { Apply(); }))
                .Width(500),
            ui::ScrollDown(ui::Grid().Columns(3).Gap(theme::smallGap).BIND(selectorParent)).Grow().BIND(scroll))
            .Grow()));

    // The list holds addresses into the table, not copies, so the table must stay in place while
    // this screen lives.
    for (const ZBCity& city : ZBData::cities)
        cityList.push_back(&city);
    std::ranges::stable_sort(cityList, {}, &ZBCity::id);
    // Adding the buttons in the sorted order is what makes button i belong to city i.
    for (const ZBCity* city : cityList) {
        UIButtonText& button = selectorParent->Add(ui::Make<UIButtonText>().BIND(cityButtonList));
        button.SetButton(city->id, false, [this, city] { SetCity(*city); });
    }
}

void Menu_PopupChooseCity::Open()
{
    // Drops the callback of an earlier opening.
    if (!hasNewParameters)
        parameters = {};
    MenuGroup::Open();
    const ZBSquad& squad = ZBMainData::file->mySquad;
    if (!squad.hasSetCity) {
        Menus().ftue->ShowFTUE(FTUEStep::FTUE_ChangeTeamName, {}, nullptr, false, "Where is your team located?",
                               "Choose anywhere in the world. You can change this anytime later...");
    }
    // Both branches select a city, and Apply counts on that when it dereferences selectedCity.
    if (squad.hasSetCity && squad.city)
        SetCity(*squad.city);
    else
        SetCity(ZBData::cities.Random());

    for (const auto& button : cityButtonList) {
        if (button->IsSelected())
            scroll->ScrollTo(*button);
    }
}

void Menu_PopupChooseCity::SetCity(const ZBCity& city)
{
    selectedCity = city;
    finalSelectedItem->SetText(city.id);
    ui::Punch(*finalSelectedItem);
    ui::SlideIn(*pin, {0, -70}, 0.5f).SetEase(Ease::OutBounce);
    for (int i = 0; i < Count(cityList); ++i)
        cityButtonList[i]->SetSelected(cityList[i]->id == city.id);
}

void Menu_PopupChooseCity::Apply()
{
    ZBSquad& squad = ZBMainData::file->mySquad;
    // Sets the flag and keeps its former value in one step. The first choice thus closes the popup
    // with false, a later change with true.
    const bool hadCity = std::exchange(squad.hasSetCity, true);
    squad.city = selectedCity;
    ZBMainData::SaveFile();
    ZBAnalytics::TrackEvent("CityChosen", {{"city", selectedCity->id}});
    ZBMainData::file->progressData.FinishedTutorialStep(TutorialProgress::SelectCity);
    Menus().menuSystem->ClosePopupMenu(hadCity);
    // The callback is taken out so that it runs once, and runs last, when the city is saved and
    // the popup closed.
    Invoke(std::exchange(parameters.onComplete, {}));
}

} // namespace luminars
