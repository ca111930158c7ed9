/*
 * Builds the screen that offers four modes as tiles and covers the tiles whose mode the server has
 * switched off. Build draws the artwork, passes each picture to EntryTile and lets it fill the
 * handles of the matching Entry. Open relies on those handles, so Build has to run first; it reads
 * the server's switches anew and turns them into enabled or covered tiles. The runs pack in the
 * page's corner is set up on opening and again when its popup calls back.
 */
#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "data/sheet_team.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_runs_pack.h"
#include "services/zb_server_settings.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

using Setting = ZBServerSettings;

// The pictures on the tiles are drawn in a square of this side.
constexpr float artSize = 360;

// Gives the pictures a common canvas of 360 by 360 units with a glow behind them. What is added to
// it is placed in those units, whatever size the tile ends up with.
ui::Piece<ui::Element> Art()
{
    return ui::Stack(theme::Glow(theme::color::text).Cover()).DesignSize(artSize, artSize);
}

// The id is looked up in the team sheet, and the result goes to the logo as it is. The size comes
// from the caller's Place.
ui::Piece<ZBLogoCreator> Crest(std::string_view teamId)
{
    auto crest = ui::Make<ZBLogoCreator>();
    crest->SetLogo(ZBData::team.Find(teamId));
    return crest;
}

// The modes that are played with collected teams.
class Menu_PlayNow : public MenuGroup {
public:
    void Build() override;
    void Open() override;

private:
    // A tile, and what covers it while the server has its mode switched off.
    struct Entry {
        Handle<ui::Button> button;
        Handle<ui::Element> disabled;

        // Both handles must be bound, which EntryTile does while Build runs. The two states are
        // set together, so that a tile under the cover does not react to a click.
        void SetEnabled(bool isEnabled) const
        {
            button->SetInteractable(isEnabled);
            disabled->SetActive(!isEnabled);
        }
    };

    static ui::Piece<ui::Button> EntryTile(Entry& entry, theme::Hue hue, const char* title, const char* text,
                                           ui::Piece<ui::Element> picture, Action open);

    Entry exhibition, tournaments, teams, trophyRoom;
    Handle<UIRunsPack> runsPack;
};

REGISTER_SCREEN(Menu_PlayNow);

// The entry is taken by reference because the button and the cover are bound into it; SetEnabled
// later works through them. The click sound plays before the action, which moves on to another
// screen.
ui::Piece<ui::Button> Menu_PlayNow::EntryTile(Entry& entry, theme::Hue hue, const char* title, const char* text,
                                              ui::Piece<ui::Element> picture, Action open)
{
    return theme::Tile(hue, ui::Stack(picture.Size(artSize)).Grow(), theme::Title(title).TextSize(76).CenterText(),
                       theme::Body(text).CenterText().TopText().Height(132),
                       theme::Pill("Not open yet", theme::color::quiet)
                           .At(ui::anchor::top, {0, theme::gap})
                           .BIND(entry.disabled))
        .Gap(theme::smallGap)
        .Grow()
        .BIND(entry.button)
        .OnClick([open] {
            ZBMenuAudio::Positive();
            open();
        });
}

void Menu_PlayNow::Build()
{
    using theme::Hue;
    namespace picture = art::picture;
    // The crests overlap in the middle and use the whole canvas: the second starts at 160 and is
    // 200 wide, so it ends at 360.
    auto versus = Art().Add(Crest("Team_WC15_India").Place(0, 0, 200, 200),
                            Crest("Team_WC15_Australia").Place(160, 160, 200, 200),
                            theme::Callout("VS", theme::color::gold).TextSize(96).Place(10, 220, 140, 110));
    auto collection = Art().Add(Crest("Team_WC15_England").Place(10, 10, 160, 160),
                                Crest("Team_WC15_Pakistan").Place(190, 10, 160, 160),
                                Crest("Team_WC15_WestIndies").Place(10, 190, 160, 160),
                                Crest("Team_WC15_NewZealand").Place(190, 190, 160, 160));
    // The side cups reach slightly over the canvas: silver starts at -20, and bronze ends at 210 +
    // 160 = 370.
    auto cups = Art().Add(ui::Picture(picture::silverCup).Place(-20, 160, 180, 180),
                          ui::Picture(picture::bronzeCup).Place(210, 180, 160, 160),
                          ui::Picture(picture::goldCup).Place(40, 60, 280, 280));
    auto world = Art().Add(ui::Picture(picture::Emblem("laurel")).Tint(theme::color::gold).Cover(),
                           ui::Picture(picture::Emblem("globe")).Place(90, 70, 180, 180));
    Add(theme::Page(
        theme::PageOptions{.title = "Play now", .corner = ui::Make<UIRunsPack>().BIND(runsPack)},
        ui::Grid(EntryTile(exhibition, Hue::Blue, "Exhibition", "One match between two sides of your choice",
                           std::move(versus), [] { Menus().GoToExhibition(); })
                     .Name("btnExhibition"),
                 EntryTile(tournaments, Hue::Purple, "Tournaments", "From the group stage to the final",
                           std::move(world), [] { Menus().GoToTournanents(); })
                     .Name("btnTournaments"),
                 EntryTile(teams, Hue::Teal, "Teams", "Collect teams and make them stronger", std::move(collection),
                           [] { Menus().GoToTeamCollection(); })
                     .Name("btnTeams"),
                 EntryTile(trophyRoom, Hue::Amber, "Trophy room", "Every cup that you have lifted", std::move(cups),
                           [] { Menus().GoToTournamentTrophyRoom(); })
                     .Name("btnTrophyRoom"))
            .Columns(4)));
    // Set after the page is built, since runsPack is bound there. The popup gets a callback that
    // focuses this screen again and refreshes the pack's display.
    runsPack->SetOnClick([this] {
        Menus().GoToRunPackPopup([this] {
            Focus();
            runsPack->Setup();
        });
    });
}

void Menu_PlayNow::Open()
{
    MenuGroup::Open();
    // Read on each opening, so a switch that changes while the screen is open shows at the next
    // Open.
    const bool hasExhibition = Setting::GetBool(Setting::PLAYNOW_EXHIBITION2);
    const bool hasTournaments = Setting::GetBool(Setting::PLAYNOW_TOURNAMENTS2);
    exhibition.SetEnabled(hasExhibition);
    // Servers rely on the exhibition's switch for this one.
    tournaments.SetEnabled(hasExhibition);
    // Either switch is enough here. With the exhibition off and tournaments on, this tile and the
    // trophy room are open while the first two are covered; the other way round, the trophy room
    // alone is covered.
    teams.SetEnabled(hasExhibition || hasTournaments);
    trophyRoom.SetEnabled(hasTournaments);
    runsPack->Setup();
}

} // namespace
} // namespace luminars
