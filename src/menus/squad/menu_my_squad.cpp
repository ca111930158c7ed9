/*
 * Builds two plain club screens from the saved squad: one puts the eleven beside a side panel, the
 * other shows the club's name, rating and logo. In the first, the selected cricketer and the
 * bench's visibility decide which of three side panels shows, and ShowBench makes that choice.
 * Tapping a card in the eleven selects its cricketer, while tapping one on the bench asks about
 * promoting them. Reloading the lists drops the selection, and that happens on every Focus. The
 * second screen reads the squad again each time it opens.
 */
#include "art/figure/zb_logo_creator.h"
#include "engine/base/log.h"
#include "menus/squad/squad_page.h"
#include "menus/squad/ui_squad_cricketer_details.h"
#include "widgets/debug_ui_player_list.h"

// The two screens that came before Menu_MySquadXI. Nothing that a player can reach leads to them.

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

using save::Squad;

// The eleven and the whole bench, without swapping.
class Menu_MySquad : public MenuGroup {
public:
    void Build() override;
    void Open() override;
    void Focus() override;

private:
    void RefreshLists();
    void SelectedPlayer(CricketerPtr cricketer);
    void ShowBench(bool isShown);

    Handle<theme::PageView> page;
    Handle<DebugUIPlayerList> squadPlayerList, benchPlayerList;
    Handle<UISquadCricketerDetails> cricketerDetails;
    Handle<ui::Element> benchUI, noSelection;
    Handle<ui::Button> btnBenchShow;
    CricketerPtr selectedCricketer;
};

void Menu_MySquad::Build()
{
    // The handlers are made once, in Build, but they capture this and read selectedCricketer only
    // when tapped, so the next screen gets whoever is selected at that moment.
    const auto view = [this](ScreenType screen) {
        return [this, screen] { Menus().menuSystem->GoToMenu(screen, CricketerParameters{selectedCricketer}); };
    };
    // Six cards to a line fit the design width of 1160 used below: 6 * 178 + 5 * 14 = 1138. A
    // seventh would need 1330.
    const CardListLayout eleven{.cardWidth = 178, .gap = 14, .showsPositions = true};
    const CardListLayout bench{.cardWidth = 170, .scroll = CardListLayout::Scroll::Down, .gap = 14};
    ui::Edit(*this).Add(
        theme::Page("Squad",
                    ui::Stack(ui::Make<DebugUIPlayerList>(eleven, Squad().maxCricketers)
                                  .DesignSize(1160, 600)
                                  .Cover()
                                  .BIND(squadPlayerList))
                        .Grow(),
                    theme::ButtonRow(theme::SecondaryButton("Bench", "event_seat").BIND(btnBenchShow).OnClick([this] {
                        ShowBench(true);
                    }),
                                     theme::PrimaryButton("Store", "storefront").Name("btnStore").OnClick([] {
                                         Menus().GoToGoldBuy(StoreTab::Packs);
                                     })))
            .Padding(squad_page::mainInsets)
            .BIND(page),
        squad_page::AtSide(
            theme::Panel(theme::EmptyNote("Tap a player to see their details.", "touch_app")).BIND(noSelection)),
        squad_page::AtSide(
            ui::Make<UISquadCricketerDetails>(
                UISquadCricketerDetails::Owner{}, ui::Child(),
                theme::ButtonRow(theme::SecondaryButton("Extend")
                                     .Name("btnPlayerContract")
                                     .OnClick(view(ScreenType::Menu_PlayerContract)),
                                 theme::SecondaryButton("Progress")
                                     .Name("btnPlayerLeveling")
                                     .OnClick(view(ScreenType::Menu_PlayerLeveling)),
                                 // This screen never removed anybody.
                                 theme::IconButton("person_remove").Disabled().Name("btnRemoveCricketer"))
                    .Gap(theme::smallGap))
                .BIND(cricketerDetails)),
        squad_page::AtSide(
            theme::Panel(ui::Row(theme::Heading("Bench").Grow(),
                                 theme::IconButton("close").Name("btnBenchHide").OnClick([this] { ShowBench(false); })),
                         ui::Make<DebugUIPlayerList>(bench).Grow().BIND(benchPlayerList))
                .Padding(theme::gap)
                .BIND(benchUI)));

    squadPlayerList->OnPlayerClicked.Add([this](UIPlayerCard& card) {
        // This clears the ring on the tapped card too. The list rings that card itself after its
        // handlers have run, so one ring is left.
        for (const auto& other : squadPlayerList->cards)
            other->SetSelected(false);
        SelectedPlayer(card.cricketerModified);
    });
    benchPlayerList->OnPlayerClicked.Add([this](UIPlayerCard& card) {
        for (const auto& other : benchPlayerList->cards)
            other->SetSelected(false);
        squad_page::AskToPromote(card.cricketer, [this] {
            // The lists are reloaded while the bench is still open, and then it is closed.
            // RefreshLists has dropped the selection by then, so the side ends up with the
            // noSelection note.
            RefreshLists();
            ShowBench(false);
        });
    });
}

void Menu_MySquad::Open()
{
    // RefreshLists keeps the bench as it finds it, so a bench left open on an earlier visit has to
    // be closed here.
    ShowBench(false);
    MenuGroup::Open();
}

void Menu_MySquad::Focus()
{
    MenuGroup::Focus();
    RefreshLists();
}

void Menu_MySquad::RefreshLists()
{
    Log::Info("Refresh List");
    page->txtSubtitle->SetText(fmt::format("{}/{}", Squad().cricketersList.size(), Squad().maxCricketers));
    squadPlayerList->SetRequired(Squad().maxCricketers);
    squadPlayerList->SetFilter(Squad().cricketersList);
    btnBenchShow->SetActive(Squad().HasCricketersInBench());
    // Cleared before ShowBench, which reads it to choose between the details and the note.
    selectedCricketer = nullptr;
    // Passing the present state back keeps an open bench open and refills its list, while a closed
    // one stays closed and builds no cards.
    ShowBench(benchUI->IsActive());
}

void Menu_MySquad::SelectedPlayer(CricketerPtr cricketer)
{
    // Set before ShowBench(false), which shows the details only if somebody is selected. In the
    // other order the note would stay up in their place.
    selectedCricketer = cricketer;
    cricketerDetails->SetCricketer(cricketer);
    cricketerDetails->Show();
    ShowBench(false);
    ui::SlideIn(*cricketerDetails, {theme::margin, 0});
}

void Menu_MySquad::ShowBench(bool isShown)
{
    // A long bench takes a moment to make, so it waits until it is asked for.
    if (isShown)
        benchPlayerList->SetFilter(Squad().cricketersBenchList);
    // These three lines leave exactly one side panel active: the bench if it is asked for,
    // otherwise the details or the note, depending on whether anybody is selected.
    benchUI->SetActive(isShown);
    cricketerDetails->SetActive(!isShown && selectedCricketer);
    noSelection->SetActive(!isShown && !selectedCricketer);
}

// The club's name, rating and logo.
class Menu_MyTeam : public MenuGroup {
public:
    void Build() override
    {
        Add(theme::Page(
            "My team",
            ui::Row(
                squad_page::Ground(theme::Glow().Cover(), ui::Make<ZBLogoCreator>().Cover().Margin(120).BIND(logo))
                    .Grow(),
                theme::Panel(
                    ui::Spacer(), theme::Title().Plain().CenterText().BIND(txtName1),
                    theme::Display().Plain().CenterText().BIND(txtName2),
                    ui::Row(theme::Heading("OVR").Tint(color::quiet), theme::Title().Tint(color::gold).BIND(txtOvr))
                        .Justify(Align::Center),
                    ui::Spacer(), theme::SecondaryButton("Customise", "edit").Name("btnCustomise").OnClick([] {
                        Menus().GoToCustomiseTeam();
                    }),
                    theme::PrimaryButton("My squad", "groups").Name("btnTeam").OnClick([] { Menus().GoToMySquad(); }))
                    .Gap(theme::smallGap)
                    .Width(squad_page::sideWidth)
                    .AlignSelf(Align::Stretch))));
    }

    void Open() override
    {
        // Build only creates the labels and the logo. Their contents are filled in here, so this
        // class shows a change to the squad at the next Open and not before.
        MenuGroup::Open();
        txtName1->SetText(Squad().GetTitle());
        txtName2->SetText(Squad().GetSubtitle());
        txtOvr->SetText(std::to_string(Squad().GetOvr()));
        logo->SetLogo(*Squad().GetTeam(true));
    }

private:
    Handle<ui::Label> txtName1, txtName2, txtOvr;
    Handle<ZBLogoCreator> logo;
};

REGISTER_SCREEN(Menu_MySquad);
REGISTER_SCREEN(Menu_MyTeam);

} // namespace
} // namespace luminars
