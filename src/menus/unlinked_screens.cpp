// Earlier home screens. They work, but nothing in the game leads to them.

#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_series_map.h"
#include "meta/session_clock.h"
#include "meta/zb_quickmatch_format.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

using ui::Align;
using Setting = ZBServerSettings;
using theme::Hue;

// Returned as an unfinished piece, so that the caller can still chain a name and a click action
// onto it. The tile and its picture both grow, so tiles in one grid share out the room they are
// given.
ui::Piece<ui::Button> PictureTile(Hue hue, std::string title, std::string picture)
{
    return theme::Tile(hue, ui::Picture(std::move(picture)).AutoSize().Grow(),
                       theme::Heading(std::move(title)).CenterText())
        .Grow();
}

// A compact main menu.
class Menu_Main : public MenuGroup {
public:
    void Build() override
    {
        using art::picture::Emblem;
        // The name is kept apart from the title, so the wording on a tile can change without
        // changing what the button is called.
        const auto entry = [](const char* name, Hue hue, const char* title, std::string picture, Action open) {
            return PictureTile(hue, title, std::move(picture)).Name(name).OnClick(std::move(open));
        };
        // The logo panel has a fixed width and is stretched to the row's height, while the grid
        // takes the width that is left. Four entries in two columns make two rows.
        Add(theme::Page(
            theme::PageOptions{.title = "Main menu", .hasBackButton = false},
            ui::Row(
                theme::Panel(ui::Stack(theme::Glow().Size(520), ui::Make<ZBLogoCreator>().Size(400).BIND(logo)).Grow(),
                             theme::SecondaryButton("Art style", "palette").Name("btnArtStyle").OnClick([] {
                                 Menus().GoToArtStyleChecker();
                             }))
                    .Width(600)
                    .AlignSelf(Align::Stretch),
                ui::Grid(
                    entry("btnSeriesMap", Hue::Blue, "Series", art::picture::goldStar, [] { Menus().GoToSeriesMap(); }),
                    entry("btnMySquad", Hue::Teal, "My squad", Emblem("helmet"), [] { Menus().GoToMyTeam(); }),
                    entry("btnRandomMatches", Hue::Red, "Random match", Emblem("crossed-bats"),
                          [] { Menus().GoToRandomMatches(); }),
                    entry("btnStorePacks", Hue::Purple, "Packs", art::picture::gift,
                          [] { Menus().GoToGoldBuy(StoreTab::Packs); }))
                    .Columns(2)
                    .Grow())));
    }

    // Build only binds an empty logo. What depends on the save is filled in here, so a team
    // changed since the last opening shows correctly. The save must be loaded by now, for the file
    // and the team are used without a null check.
    void Open() override
    {
        MenuGroup::Open();
        ZBMainData::file->userData.RefreshCurrencies();
        logo->SetLogo(*ZBMainData::file->mySquad.GetTeam(true));
    }

private:
    Handle<ZBLogoCreator> logo;
};

REGISTER_SCREEN(Menu_Main);

// A home screen round the map of the series.
class Menu_SeriesMap : public MenuWith<SeriesMapParameters> {
public:
    void Build() override;
    void Open() override;
    void PressBackButton() override;

private:
    // Makes the page's corner row and binds its handles, so it must run before Open uses them.
    ui::Piece<ui::Element> Shortcuts();
    // Takes the server's time, which arrives some time after the screen has opened.
    void UpdateTime(DateTime date);

    Handle<UISeriesMap> seriesMap;
    Handle<ui::Button> btnRandomMatches, btnQuickmatches, btnFeedback;
    Handle<UITimerLabel> timerQuickmatches;
    Handle<ui::Element> quickmatchesNewIcon;
    Handle<ui::Label> txtVersion, txtName1, txtName2, txtOvr;
    Handle<ZBLogoCreator> logo;
    // Worked out in Open and kept for UpdateTime, which runs once the server's time is known.
    bool canShowQuickmatches = false;
};

REGISTER_SCREEN(Menu_SeriesMap);

// The sign-in is checked at the press and not when the screen opens, since it can change in
// between. Signed out, the button stays in view and explains itself.
void OpenQuickmatches()
{
    if (MPCenter::isLoggedIn)
        Menus().GoToQuickmatches();
    else
        Menus().Tell("Go online to play this mode",
                     "This game mode requires an active internet connection to load the latest information.");
}

void Menu_SeriesMap::Build()
{
    // Shortcuts runs while the page's options are being made, so one Build binds both the corner's
    // handles and the map.
    Add(theme::Page(theme::PageOptions{.title = "Series map", .corner = Shortcuts()},
                    ui::Make<UISeriesMap>().BIND(seriesMap)));
    Add(theme::Caption()
            .Plain()
            .OneLine()
            .TextSize(26)
            .At(ui::anchor::bottomRight, {-theme::margin, -6})
            .BIND(txtVersion));
}

// The labels, logo and timer start empty and are filled by Open and UpdateTime. The random match,
// quickmatch and feedback buttons are bound because Open shows or hides them; the other buttons
// need no handle.
ui::Piece<ui::Element> Menu_SeriesMap::Shortcuts()
{
    return ui::Row(
               ui::Make<ZBLogoCreator>().Size(80).BIND(logo), theme::Subheading().Plain().BIND(txtName1),
               theme::Subheading().Plain().BIND(txtName2), theme::Heading().Tint(theme::color::good).BIND(txtOvr),
               ui::Make<UITimerLabel>().AlignSelf(Align::Center).BIND(timerQuickmatches),
               theme::IconButton("flash_on")
                   .Add(theme::Badge().Hidden().BIND(quickmatchesNewIcon))
                   .OnClick(OpenQuickmatches)
                   .BIND(btnQuickmatches),
               theme::IconButton("shuffle").OnClick([] { Menus().GoToRandomMatches(); }).BIND(btnRandomMatches),
               theme::IconButton("groups").Name("btnMySquad").OnClick([] { Menus().GoToMySquad(); }),
               theme::IconButton("checkroom").Name("btnCustomise").OnClick([] { Menus().GoToCustomiseTeam(); }),
               theme::IconButton("storefront").Name("btnStore").OnClick([] { Menus().GoToGoldBuy(StoreTab::Packs); }),
               theme::IconButton("mail").OnClick([] { ZBUtil::OpenFeedbackMail("Feedback"); }).BIND(btnFeedback))
        .Gap(theme::smallGap);
}

// Fills the screen from the save at each opening. The quickmatch timer and badge come last,
// through UpdateTime, because they wait for the server's time.
void Menu_SeriesMap::Open()
{
    MenuGroup::Open();
    seriesMap->Open();
    // The map is opened first, so that the details have an open map to appear on. Parameters that
    // are not new are passed over, so coming back to the screen does not force the same series
    // open again.
    if (hasNewParameters && !parameters.seriesID.empty()) {
        Log::Info("Direct link to open series details for {}", parameters.seriesID);
        seriesMap->OpenSeriesDetails(parameters.seriesID);
    }

    ZBUserData& user = ZBMainData::file->userData;
    const int level = user.Get(CurrencyType::Level);
    // The level that unlocks a mode is itself enough: with a setting of 5, level 5 shows the
    // button and level 4 hides it.
    btnRandomMatches->SetActive(level >= Setting::GetInt(Setting::LEVEL_TO_UNLOCK_RANDOMMATCHES));
    // Must be set before the server's time is asked for below, because UpdateTime reads it.
    canShowQuickmatches = level >= Setting::GetInt(Setting::LEVEL_TO_UNLOCK_QUICKMATCHES);
    btnQuickmatches->SetActive(canShowQuickmatches);
    // Without a support address there is nowhere to send feedback, so the button is hidden.
    btnFeedback->SetActive(!platform::Get().settings.supportAddress.empty());

    const ZBSquad& squad = ZBMainData::file->mySquad;
    txtVersion->SetText(
        fmt::format("Version {}/{}  UserID {}", ZBVersion::version, ZBVersion::androidCode, MPCenter::PlayerID));
    txtName1->SetText(squad.GetTitle());
    txtName2->SetText(squad.GetSubtitle());
    txtOvr->SetText(std::to_string(squad.GetOvr()));
    logo->SetLogo(*squad.GetTeam(true));

    user.RefreshCurrencies();
    // The callback holds a bare pointer to this screen and may run late, so it goes through the
    // guard of whileEnabled and not straight to the backend.
    ZBBackend::GetServerTime(whileEnabled.Guard([this](DateTime date) { UpdateTime(date); }));
}

void Menu_SeriesMap::UpdateTime(DateTime date)
{
    // While the mode is locked its button is hidden, so the timer, the badge and the shared
    // session number are left as they are.
    if (!canShowQuickmatches)
        return;
    // One clock gives both the session's number and its end, so the two cannot disagree. If the
    // setting were 24, a time of 18:00 UTC would put the timer's end at the coming midnight.
    const SessionClock sessions(Setting::HOURS_IN_QUICKMATCHES);
    // This number is shared by the whole program. It is written before the badge's question is
    // asked, so that anything reading it there sees the current session.
    ZBQuickmatch::sessionNumber = sessions.NumberAt(date);
    quickmatchesNewIcon->SetActive(ZBMainData::file->progressData.HasntStartedQuickmatches());
    // When the timer runs out a new session has begun, so the badge is shown without asking the
    // save again.
    timerQuickmatches->SetTimeExpire(sessions.NextStart(date), [this] { quickmatchesNewIcon->SetActive(true); });
}

// The details count as a step of their own: the first press closes them, and the next one leaves
// the screen.
void Menu_SeriesMap::PressBackButton()
{
    if (seriesMap->IsDetailsOpen())
        seriesMap->CloseDetails();
    else
        MenuGroup::PressBackButton();
}

// Two modes side by side. Its buttons do nothing.
class UIModeSelect : public ui::Element {
public:
    UIModeSelect()
    {
        // Two tiles in two columns make a single row.
        Add(ui::Grid(PictureTile(Hue::Teal, "International", art::picture::Emblem("globe")).Name("btnInternational"),
                     PictureTile(Hue::Blue, "Luminars", art::picture::gameMark).Name("btnLuminars"))
                .Columns(2));
    }
};

// Holds the mode picker.
class Menu_ModeSelect : public MenuGroup {
    void Build() override { Add(theme::Page("Choose a mode", ui::Make<UIModeSelect>())); }
};

REGISTER_SCREEN(Menu_ModeSelect);

// A mode that has no content.
class Menu_InternationalMode : public MenuGroup {
    // Everything here is fixed text, so there is no Open to refresh it.
    void Build() override
    {
        Add(theme::Page("International", theme::Panel(theme::EmptyNote("This mode has no matches yet", "public"))));
    }
};

REGISTER_SCREEN(Menu_InternationalMode);

} // namespace
} // namespace luminars
