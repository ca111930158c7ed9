/*
 * Builds the home screen and keeps it in step with the player's save, the server settings and the
 * server's answers. Build lays out the rail, the club and the modes and binds the handles that the
 * Show and Check methods fill later. Focus refreshes the hub through OpenHub, then looks for a
 * tutorial prompt, then for news or inventory that may open by itself. Server answers and refresh
 * events hang on the refresh scope, which is cleared on Close and at the start of the next
 * refresh, so nothing late or doubled reaches the controls. IsIdle keeps the automatic openings
 * from getting in each other's way.
 */
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_kit.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_series.h"
#include "data/sheet_trophies.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_event_theme.h"
#include "menus/social_widgets.h"
#include "menus/squad/ui_bag_control.h"
#include "menus/squad/ui_battlepass_button.h"
#include "menus/three_dee_controller.h"
#include "menus/ui_news_small.h"
#include "meta/session_clock.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_pack_slot_progress_data.h"
#include "meta/zb_quickmatch_format.h"
#include "meta/zb_series.h"
#include "meta/zb_special_event_progress_data.h"
#include "platform/platform.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_challenge_series_button.h"
#include "widgets/ui_timer_label.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

using ui::Align;
using Setting = ZBServerSettings;
namespace color = theme::color;

constexpr float railButtonSize = 148;
constexpr float modesWidth = 1000;
constexpr float smallestGap = 8;
// The wait in seconds before a prompt marked isDelayed comes up.
constexpr float promptDelay = 1;
constexpr float notificationSeconds = 6;
// Compared with the title of an opened notification, so these have to stay the same as the titles
// that pack notifications are sent with.
constexpr std::string_view packNotificationTitles[] = {"PLAYER PACK READY!", "Cricket Pack Ready", "Pack Waiting"};

SaveFile& Save()
{
    // The file is dereferenced here, so a save has to be loaded before the screen reads from it.
    return *ZBMainData::file;
}

using save::Progress;

ui::Piece<ui::Button> RailButton(std::string text, std::string_view icon)
{
    auto button = theme::MenuButton(std::move(text), icon).Size(railButtonSize);
    ui::Edit(*button->GetLabel()).TextSize(34);
    button->GetIcon()->SetColor(color::text);
    return button;
}

void OpenDiscord()
{
    const std::string link = Setting::Get(Setting::DISCORD_LINK);
    // The link comes from the server settings. An empty one, or one with another scheme, makes the
    // press do nothing.
    if (link.starts_with("http://") || link.starts_with("https://"))
        platform::Get().device.OpenLink(link);
}

// The home screen: the club, and the way to every mode.
class Menu_MainHubScreen : public MenuWith<MainHubParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void Close() override;

private:
    ui::Piece<ui::Element> Rail();
    ui::Piece<ui::Element> Club();
    ui::Piece<ui::Element> Shortcuts();
    ui::Piece<ui::Element> Modes();
    ui::Piece<ui::Button> SeasonsTile();
    ui::Piece<ui::Element> ChallengesTile();
    ui::Piece<ui::Element> EventTile();

    void OnEnable() override;
    void OpenHub();
    void ShowClub();
    void ShowLeague();
    void ShowSeries();
    void ShowEvents();
    void ShowBattlepass();
    void CheckDailyReward();
    void UpdateTime(DateTime date);
    void CheckTutorials();
    bool CheckNews();
    void CheckAttention();
    void CheckInventory();
    void ShowNotification();
    void OnLocalNotificationOpened(const platform::OpenedNotification& notification);
    // Nothing else has the player's attention, so something may open by itself.
    bool IsIdle() const { return IsCurrent() && !Menus().ftue->IsShown() && !isPromptComing; }

    // Build binds these handles, and the methods below use them without a null check. A control
    // taken out of the layout has to go from those methods too.
    Handle<ui::Button> btnMySquad, btnInvisibleSquadOnCharacter, btnCustomise, btnChallenges, btnSeasons, btnTrophies;
    Handle<ui::Button> btnDailyRewards, btnFeedback, btnDiscord, btnNotification;
    Handle<ui::Element> googlePlayParent, debugButtons;
    Handle<UIBattlepassButton> battlepass;
    Handle<ui::Button> btnSpecialEvents, btnAllEvents;
    Handle<UISpecialEventControl> specialEventControl;
    Handle<UISpecialEventsPanel> eventsPanel;
    Handle<UIFriendsButton> friends;
    Handle<UINewsSmall> newsSmall;
    Handle<UIChallengeSeriesButton> currentSeriesButton;
    Handle<UITimerLabel> timerQuickmatches;
    Handle<ZBUITeam> team;
    Handle<ui::Element> teamColor;
    Handle<ui::Image> imgLeague;
    Handle<ui::Bar> leagueBar;
    Handle<ui::Label> txtLeague, txtSeasonsLock, txtStarChallengesTotal, txtNotification, txtVersion;
    Handle<ui::Element> seasonsOpen, lockSeasons, lockPlayNow, firstSeries, quickmatchesNewIcon;
    Handle<ui::Element> attentionTeams, attentionSeries, attentionSquad, attentionCustomisation, attentionPack,
        attentionInventory, attentionDailyRewards;
    // Null until ShowClub has run for the first time, which a request with quickSkip puts off;
    // hence the checks in Close and ShowClub.
    Handle<ThreeDeeCharacterOne> threedee;

    // Owns the answers that the latest refresh is waiting for.
    Scope refresh;
    // The countdown that hides the notification, kept so that a newer notification can cancel it.
    Job notificationShown;
    // True from the choice of a tutorial prompt until its turn to show. It holds back a second
    // prompt and, through IsIdle, the automatic openings.
    bool isPromptComing = false;
    // This flag and the next are set at the first automatic opening and not reset, so the player
    // is taken to each of the two screens by itself once in the life of this object.
    bool hasAutoRedirectedToInventory = false;
    bool hasAutoRedirectedToDailyRewards = false;
};

// The macro uses the class name as the ScreenType enumerator as well, so the two have to be
// renamed together.
REGISTER_SCREEN(Menu_MainHubScreen);

// Layout.

void Menu_MainHubScreen::Build()
{
    // ShowClub puts the cricketer behind the controls, which is why this screen takes the 3D
    // background.
    background = Background::ThreeDee;
    // A shorter slide than the 1200 that MenuGroup sets by default.
    distanceOfTravel = 240;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Padding({theme::margin, theme::topBarHeight + theme::gap, theme::margin, theme::margin})
        .Add(Rail(), Club().Grow(), Modes(),
             theme::Caption().OneLine().TextSize(26).At(ui::anchor::bottomRight, {-theme::margin, -4}).BIND(txtVersion),
             ui::Make<UISpecialEventsPanel>().BIND(eventsPanel));
}

// The spacer takes up the free height and so pushes Settings to the bottom. The badge on Daily
// starts hidden because its state is known only when CheckDailyReward has its answer; OpenHub
// hides the whole button when the setting is off.
ui::Piece<ui::Element> Menu_MainHubScreen::Rail()
{
    return ui::Column(
        RailButton("Daily", "card_giftcard")
            .Add(theme::Badge().Hidden().BIND(attentionDailyRewards))
            .BIND(btnDailyRewards)
            .OnClick([] { Menus().GoToDailyRewards(); }),
        RailButton("Inbox", "inbox").Add(theme::Badge().BIND(attentionInventory)).Name("btnInventory").OnClick([] {
            Menus().GoToInventory();
        }),
        RailButton("News", "article").Name("btnNews").OnClick([] { Menus().PopupNews(true); }),
        ui::Make<UIFriendsButton>(RailButton("Friends", "people").Name("btnSocial").OnClick([] {
            Menus().GoToSocial();
        })).BIND(friends),
        ui::Spacer(), RailButton("Settings", "settings").Name("btnSettings").OnClick([] { Menus().GoToSettings(); }));
}

// The empty stack on the left is as wide as a shortcut button, which keeps the tap area over the
// cricketer centred. Resetting the pin lets that area take part in the row and grow. The
// notification is pinned 156 plus one gap above the bottom, the height of the customise tile, so a
// new tile height has to be changed in both places.
ui::Piece<ui::Element> Menu_MainHubScreen::Club()
{
    return ui::Column(ui::Row(ui::Stack().Width(theme::tapSize),
                              ui::TapSurface()
                                  .With([](ui::Button& area) { area.EditLayout().pin.reset(); })
                                  .Grow()
                                  .BIND(btnInvisibleSquadOnCharacter)
                                  .OnClick([] { Menus().GoToMySquad(); }),
                              Shortcuts())
                          .Gap(0)
                          .Grow(),
                      theme::Tile(theme::Hue::Navy,
                                  ui::Box({.color = color::info, .radius = 6}).Size(12, 104).BIND(teamColor),
                                  ui::Make<ZBUITeam>(ZBUITeam::Look::Row, 116).Grow().BIND(team),
                                  ui::Icon("edit", 48, color::quiet), theme::Badge().BIND(attentionCustomisation))
                          .Flow(ui::Flow::Row)
                          .Padding({theme::gap, 0})
                          .Gap(16)
                          .Size(600, 156)
                          .BIND(btnCustomise)
                          .OnClick([] { Menus().GoToCustomiseTeam(); }),
                      // At the cricketer's feet, where it hides no control.
                      theme::RowButton(theme::IconDisc("notifications", color::gold),
                                       theme::Body().Plain().Wrap(3).Grow().BIND(txtNotification))
                          .Box(theme::PanelBox(theme::Hue::Amber))
                          .Size(600, 156)
                          .At(ui::anchor::bottomLeft, {0, -156 - theme::gap})
                          .Hidden()
                          .BIND(btnNotification));
}

ui::Piece<ui::Element> Menu_MainHubScreen::Shortcuts()
{
    // Buttons that get a handle of their own pass an empty name; the others are given one.
    const auto shortcut = [](const char* name, std::string_view icon, Action action) {
        return theme::IconButton(icon).Size(theme::tapSize).Name(name).OnClick(std::move(action));
    };
    // OpenHub decides what is seen here: the two Google Play buttons and the debug buttons are
    // each grouped under one handle, so that a single SetActive switches the group.
    return ui::Column(ui::Column(shortcut("btnGooglePlayAchievements", "emoji_events",
                                          [] { platform::Get().gameServices.ShowAchievements(); }),
                                 shortcut("btnGooglePlayLeaderboards", "leaderboard",
                                          [] { platform::Get().gameServices.ShowLeaderboards(); }))
                          .Gap(theme::smallGap)
                          .BIND(googlePlayParent),
                      shortcut("", "forum", OpenDiscord).BIND(btnDiscord),
                      shortcut("", "mail", ZBUtil::ShowFeedbackEmail).BIND(btnFeedback),
                      ui::Column(shortcut("btnQuickmatch", "flash_on", [] { Menus().GoToQuickmatches(); })
                                     .Add(theme::Badge().Hidden().BIND(quickmatchesNewIcon),
                                          ui::Make<UITimerLabel>()
                                              .Width(220)
                                              .At(ui::anchor::right, {-100, 0})
                                              .BIND(timerQuickmatches)),
                                 shortcut("btnTournaments", "public", [] { Menus().GoToTournanents(); }),
                                 shortcut("btnTeamCollection", "collections", [] { Menus().GoToTeamCollection(); })
                                     .Add(theme::Badge().BIND(attentionTeams)))
                          .Gap(theme::smallGap)
                          .BIND(debugButtons))
        .Gap(theme::smallGap);
}

// The battle pass and the small news start hidden, and ShowBattlepass and CheckNews turn them on.
// Their row has a fixed height of 120, so the tiles above do not jump when one of them appears.
ui::Piece<ui::Element> Menu_MainHubScreen::Modes()
{
    return ui::Column(
               SeasonsTile().Grow(),
               ui::Row(ChallengesTile().Width(576).AlignSelf(Align::Stretch), EventTile().Grow()).Grow(1.15f),
               theme::ButtonRow(
                   ui::Make<UIBattlepassButton>().Hidden().BIND(battlepass),
                   ui::Make<UINewsSmall>().Hidden().BIND(newsSmall).OnClick([] { Menus().PopupNews(true); }))
                   .Height(120),
               theme::ButtonRow(theme::MenuButton("My squad", "groups")
                                    .Add(theme::Badge().BIND(attentionSquad))
                                    .BIND(btnMySquad)
                                    .OnClick([] { Menus().GoToMySquad(); }),
                                theme::MenuButton("Play now", "sports_cricket")
                                    .Add(ui::Icon("lock", 40, color::quiet).At(ui::anchor::topRight).BIND(lockPlayNow))
                                    .Name("btnPlayNow")
                                    .OnClick([] { Menus().GoToPlayNow(); }),
                                theme::MenuButton("Store", "storefront").Name("btnStore").OnClick([] {
                                    Menus().GoToGoldBuy(StoreTab::Packs);
                                }))
                   .Height(156))
        .Width(modesWidth)
        .AlignSelf(Align::Stretch);
}

ui::Piece<ui::Button> Menu_MainHubScreen::SeasonsTile()
{
    // Seasons are checked again at the press, because the click can also be raised by code, which
    // the blocksPointer switch in ShowLeague does not stop.
    const auto open = [] {
        if (Progress().CanPlaySeasons())
            Menus().GoToSeasons();
    };
    // The inner Play button raises the tile's own click, so both share one handler. It captures
    // this and not the handle, as btnSeasons is bound only after the inner button has been made.
    // The rows seasonsOpen and lockSeasons take turns in the same place.
    return theme::Tile(
               theme::Hue::Blue,
               ui::Column(
                   theme::Title("Seasons"),
                   ui::Row(theme::PrimaryButton("Play").Size(250, 96).Name("btnPlay").OnClick(
                               [this] { btnSeasons->onClick.Raise(); }),
                           ui::Column(theme::Body().OneLine().BIND(txtLeague), theme::ProgressBar().BIND(leagueBar))
                               .Gap(theme::smallGap)
                               .Justify(Align::Center)
                               .Grow())
                       .BIND(seasonsOpen),
                   ui::Row(theme::IconDisc("lock", color::quiet, 72), theme::Body().Grow().BIND(txtSeasonsLock))
                       .BIND(lockSeasons))
                   .Gap(smallestGap)
                   .Justify(Align::Center)
                   .Grow(),
               ui::Tappable(theme::Glow(color::text).Cover().Margin(-theme::gap), ui::Picture().BIND(imgLeague))
                   .Width(204)
                   .AlignSelf(Align::Stretch)
                   .BIND(btnTrophies)
                   .OnClick([] { Menus().GoToTrophies(); }),
               theme::Badge().BIND(attentionPack))
        .Flow(ui::Flow::Row)
        .Padding({theme::panelPadding, theme::smallGap})
        .Gap(theme::panelPadding)
        .BIND(btnSeasons)
        .OnClick(open);
}

// The banner of the current series and the firstSeries row take turns, as ShowSeries decides. The
// row's logo is read from series[0] during Build, so the series data has to be there by then, with
// at least one entry. The tile is bound as a button first and turned into a plain element last, to
// fit the return type.
ui::Piece<ui::Element> Menu_MainHubScreen::ChallengesTile()
{
    return theme::Tile(theme::Hue::Teal,
                       ui::Row(theme::Heading("Challenges").Grow(), ui::Picture(art::picture::goldStar).Size(44),
                               theme::Subheading().BIND(txtStarChallengesTotal))
                           .Gap(8),
                       ui::Make<UIChallengeSeriesButton>(UIChallengeSeriesButton::Look::Banner)
                           .Box({})
                           .Padding(0)
                           .MinWidth(0)
                           .Grow()
                           .BIND(currentSeriesButton),
                       ui::Row(ui::Picture(ZBData::series[0].GetSeriesLogoSprite()).Size(150),
                               ui::Column(theme::Body("Win stars and prizes").OneLine(),
                                          theme::SecondaryButton("Play").Height(96).Name("btnPlay").OnClick(
                                              [this] { btnChallenges->onClick.Raise(); }))
                                   .Gap(theme::smallGap)
                                   .Justify(Align::Center)
                                   .Grow())
                           .Grow()
                           .BIND(firstSeries),
                       theme::Badge().BIND(attentionSeries))
        .Padding({theme::panelPadding, 20})
        .Gap(smallestGap)
        .BIND(btnChallenges)
        .OnClick([] { Menus().GoToChallenges(); })
        .As<ui::Element>();
}

// Three layers share this place: a plain Events tile, the control for a special event, and a tap
// surface that opens the list of events. ShowEvents chooses between them. The surface leaves a
// strip of tapSize plus a gap free at the bottom, so it does not cover what the control has there.
ui::Piece<ui::Element> Menu_MainHubScreen::EventTile()
{
    return ui::Stack(
        theme::Tile(theme::Hue::Purple, theme::Heading("Events"), ui::Picture(art::picture::goldCup).AutoSize().Grow())
            .Padding({theme::panelPadding, 20})
            .BIND(btnSpecialEvents)
            .OnClick([] { Menus().GoToSpecialEvents(); }),
        ui::Make<UISpecialEventControl>().BIND(specialEventControl),
        ui::TapSurface()
            .Add(ui::Icon("apps", 32).At(ui::anchor::topLeft, {10, 10}))
            .Margin({0, 0, 0, theme::tapSize + theme::gap})
            .BIND(btnAllEvents)
            .OnClick([this] { eventsPanel->Open(); }));
}

// Behaviour.

void Menu_MainHubScreen::OnEnable()
{
    // These subscriptions last while the screen is enabled, unlike those in OpenHub, which are
    // made anew at each refresh. An opened pack can change the league tile, the squad and the
    // badges, so it runs the whole Focus.
    UIBagControl::OnPackOpened.Subscribe(whileEnabled, [this] { Focus(); });
    ZBNews::onNewsLoaded.Subscribe(whileEnabled, [this] { CheckNews(); });
    platform::NotificationService& notifications = platform::Get().notifications;
    notifications.OnDelivered.Subscribe(whileEnabled, [this](const auto&) { ShowNotification(); });
    notifications.OnOpened.Subscribe(whileEnabled, [this](const auto& opened) { OnLocalNotificationOpened(opened); });
}

void Menu_MainHubScreen::Open()
{
    // MenuWith keeps the parameters of the last request. Without this reset, a return by back
    // would act on an old quickSkip or currentSeries. It has to come before MenuGroup::Open, which
    // calls Focus, where they are read.
    if (!hasNewParameters)
        parameters = {};
    MenuGroup::Open();
}

void Menu_MainHubScreen::Focus()
{
    MenuGroup::Focus();
    // With quickSkip the base class still shows the screen and the top bar, but nothing is
    // refreshed and nothing opens by itself.
    if (parameters.quickSkip)
        return;
    OpenHub();
    // Comes before the news and the inventory, because a prompt that is shown or on its way makes
    // IsIdle false and so holds both back.
    CheckTutorials();
    CheckAttention();
    // One opening at a time: when the news has popped up, the inventory waits for a later check.
    if (!CheckNews())
        CheckInventory();
}

void Menu_MainHubScreen::Close()
{
    if (threedee)
        threedee->Hide();
    // Drops the answers and events still awaited, so they do not change a screen that is closed.
    refresh.Clear();
    // The notification and the events panel are hidden one by one, so that they are not still
    // there when the screen is next opened.
    btnNotification->SetActive(false);
    eventsPanel->SetActive(false);
    MenuGroup::Close();
}

void Menu_MainHubScreen::OpenHub()
{
    // Has to come first. Focus runs many times in the life of the screen, and without this each
    // run would add another set of subscriptions, so that one event would be handled several
    // times.
    refresh.Clear();
    ZBUserData& user = Save().userData;
    user.RefreshCurrencies();
    // Scheduling clears what has been delivered.
    ShowNotification();
    user.ScheduleReengagementNotifications();

    debugButtons->SetActive(ZBUtil::IsDebugMode());
    btnDiscord->SetActive(Setting::GetBool(Setting::DISCORD_AVAILABLE));
    btnFeedback->SetActive(!platform::Get().settings.supportAddress.empty());
    // Needs both the server setting and a player who uses Google Play Games.
    googlePlayParent->SetActive(Setting::GetBool(Setting::SOCIAL_GOOGLEPLAYGAMES) && user.usesGooglePlayGames);
    btnDailyRewards->SetActive(Setting::GetBool(Setting::DAILY_REWARDS));
    txtVersion->SetText(fmt::format("{}/{}", ZBVersion::version, ZBVersion::androidCode));
    friends->Setup(0);
    // These four draw at once from what is already held on the device; the requests below fill in
    // the rest as their answers come.
    ShowClub();
    ShowLeague();
    ShowSeries();
    ShowEvents();

    // The time is the server's and not the device's, so a wrong clock on the device does not shift
    // the quickmatch sessions.
    ZBBackend::GetServerTime(refresh.Guard([this](DateTime date) { UpdateTime(date); }));
    // The daily reward is asked about when this download has answered, and again when a new day
    // begins.
    Progress().battlepass.DownloadBattlepassData(refresh.Guard([this] {
        ShowBattlepass();
        CheckDailyReward();
    }));
    ZBDailyRewardData::OnNewDay.Subscribe(refresh, [this] { CheckDailyReward(); });
    // The badge for a ready pack sits on the seasons tile, so ShowLeague is what updates it.
    ZBPackSlotProgressData::OnPackReady.Subscribe(refresh, [this] { ShowLeague(); });
    ZBSpecialEventProgressData::OnLoaded.Subscribe(refresh, [this] {
        ShowEvents();
        eventsPanel->Refresh();
    });
    // As a season ends or begins, or a quest session, under the player's eyes, the button follows.
    ZBBattlepassData::OnChanged.Subscribe(refresh, [this] {
        ShowBattlepass();
        ZBBackend::GetServerTime(refresh.Guard([this](DateTime date) { UpdateTime(date); }));
    });
    // The inventory may still be on its way.
    ZBBackend::onInventoryLoaded.Subscribe(refresh, [this](const auto&) {
        CheckAttention();
        CheckInventory();
    });
}

void Menu_MainHubScreen::ShowClub()
{
    const ZBSquad& squad = Save().mySquad;
    team->Set(squad);
    const ZBKit* kit = ZBBackend::GetKit(squad.kitID);
    // A squad whose kit is not found gets the default colour. Alpha is set to 1 so that the strip
    // is opaque whatever the hex string gives.
    teamColor->SetColor(kit ? ZBUtil::GetColorFromHex(kit->color1).WithAlpha(1) : color::info);

    // A popup that has closed does not send the camera round again.
    const bool animate = !threedee || !threedee->IsActive();
    // An empty squad has no front to read, so null is passed on instead.
    const Cricketer* first = squad.HasCricketers() ? squad.cricketersList.front()->GetCricketer() : nullptr;
    threedee = Menus().threeDee->Show<ThreeDeeCharacterOne>(first, squad.GetTeam(true), animate);
    // Has to follow Show, which supplies the character that is tied to the tap area here.
    threedee->StandIn(*btnInvisibleSquadOnCharacter);
}

void Menu_MainHubScreen::ShowLeague()
{
    const bool isOpen = Progress().CanPlaySeasons();
    seasonsOpen->SetActive(isOpen);
    lockSeasons->SetActive(!isOpen);
    lockPlayNow->SetActive(!isOpen);
    // A locked tile is no control: a press there does nothing and makes no sound. Its league badge still opens.
    btnSeasons->blocksPointer = isOpen;
    // With 3 series needed and 1 complete, the label says that 2 are left to win. The text is set
    // even when the lock row is hidden.
    const int seriesLeft = Setting::GetInt(Setting::SEASON_UNLOCK_SERIES_COUNT) - Count(Progress().seriesComplete);
    txtSeasonsLock->SetText(fmt::format("Win {} challenge series to unlock", seriesLeft));
    // The call gives a pointer to a pack, and null means that none is ready.
    attentionPack->SetActive(Progress().packSlots.HasPackReadyToOpen() != nullptr);

    const ZBTrophiesProgressData& league = Progress().trophiesProgress;
    imgLeague->SetPicture(art::picture::League(ZBData::trophies.LeagueOf(league.Level())));
    txtLeague->SetText(fmt::format("{} · {}/{}", ZBData::trophies.Clamped(league.Level()).leagueName,
                                   FormatNumber(league.points, "N0"), FormatNumber(league.PointsNext(), "N0")));
    // The bar starts at the threshold of the present level and not at zero, unlike the text above.
    // With thresholds of 100 and 300 and 150 points, the text reads 150/300 and the bar is a
    // quarter full.
    leagueBar->SetFillAmount(InverseLerp(league.PointsLast(), league.PointsNext(), league.points));
}

void Menu_MainHubScreen::ShowSeries()
{
    const SeriesProgressPtr series = Progress().GetCurrentOrLatestSeries();
    // Progress can exist without a series behind it, so both are checked before the banner is
    // filled.
    const bool hasSeries = series && series->GetSeries();
    currentSeriesButton->SetActive(hasSeries);
    firstSeries->SetActive(!hasSeries);
    if (hasSeries) {
        currentSeriesButton->Set(*series);
        // The click carries the series that is drawn now, and not whichever one is current at the
        // moment of the press.
        currentSeriesButton->SetClick([series] { Menus().GoToChallenges(series); });
    }
    // The second number is the star requirement of the next series to unlock: 12 stars towards one
    // that needs 20 read 12/20.
    const int stars = Progress().GetTotalStarsEarned();
    txtStarChallengesTotal->SetText(
        fmt::format("{}/{}", stars, ZBProgressData::GetNextSeriesToUnlock(stars).reqStarsSpecial));
}

void Menu_MainHubScreen::ShowEvents()
{
    specialEventControl->SetupListeners();
    // The callback runs the whole Focus, so a change reported by the control refreshes the rest of
    // the hub too.
    specialEventControl->Set([this] { Focus(); }, true);
    const bool hasListedEvents = Progress().specialEventProgressData.GetEventCount() > 0;
    btnAllEvents->SetActive(hasListedEvents);
    // The plain tile is the last resort, for when no event is listed and the control shows no
    // theme. The theme is read after Set has filled the control, so this line has to stay below
    // it.
    btnSpecialEvents->SetActive(!hasListedEvents && !specialEventControl->eventTheme->IsActive());
}

void Menu_MainHubScreen::ShowBattlepass()
{
    const auto season = Progress().GetCurrentBattlepass();
    // The button itself stays empty while the pass is not to be seen.
    battlepass->SetActive(season != nullptr);
    if (!season)
        return;
    Log::Info("Current battle pass: {}", season->id);
    // The lambda holds its own copy of season, and whether a quest can be claimed is asked at the
    // press, so a quest finished after this refresh still counts.
    battlepass->Set(season, [season] { Menus().GoToBattlepass(season, season->quests.HasClaimableQuest()); });
}

void Menu_MainHubScreen::CheckDailyReward()
{
    if (!Setting::GetBool(Setting::DAILY_REWARDS))
        return;
    const auto onAnswer = [this](ZBDailyRewardData::ClaimReason reason, DateTime) {
        const bool canClaim = reason == ZBDailyRewardData::ClaimReason::Success;
        attentionDailyRewards->SetActive(canClaim);
        // The exchange stands last on purpose: the flag is used up only when the reward can be
        // claimed and the screen is idle. An answer that comes at a busy moment leaves the chance
        // to a later one.
        if (canClaim && IsIdle() && !std::exchange(hasAutoRedirectedToDailyRewards, true))
            Menus().GoToDailyRewards();
    };
    ZBDailyRewardData& rewards = Progress().dailyRewards;
    // The guard ties the answer to this refresh; one that comes after Close or a newer refresh is
    // dropped.
    rewards.CanClaimReward(rewards.save.level, false, refresh.Guard(onAnswer), false);
}

void Menu_MainHubScreen::UpdateTime(DateTime date)
{
    const SessionClock sessions(Setting::HOURS_IN_QUICKMATCHES);
    // The number is shared through ZBQuickmatch and is stored before progress is asked about
    // quickmatches; keep this order.
    ZBQuickmatch::sessionNumber = sessions.NumberAt(date);
    quickmatchesNewIcon->SetActive(Progress().HasntStartedQuickmatches());
    // At the end of the countdown a new session begins, so the icon is turned on without asking
    // progress again.
    timerQuickmatches->SetTimeExpire(sessions.NextStart(date), [this] { quickmatchesNewIcon->SetActive(true); });
}

void Menu_MainHubScreen::CheckTutorials()
{
    using enum TutorialProgress;
    using enum FTUEStep;
    struct Prompt {
        TutorialProgress step;
        // A further condition beside the tutorial step; both have to hold.
        bool isDue = true;
        bool isDelayed = false;
        FTUEStep look = FTUE_Welcome;
        // Null when the prompt points at no button.
        ui::Button* pointsAt = nullptr;
        const char* heading = "";
        const char* text = "";
        // True when seeing the prompt through completes its step. Otherwise the step stays current
        // until something else finishes it, and the prompt may come again at the next Focus.
        bool finishesStep = false;
    };
    // The three prompts about playing more matches are held back when the request brought a series
    // with it.
    const bool hasNoSeries = !parameters.currentSeries;
    const bool hasSeasons = Progress().CanPlaySeasons();
    // The order matters, because the first entry that is due wins.
    const Prompt prompts[] = {
        {.step = CustomiseTeam,
         .isDelayed = true,
         .look = FTUE_CustomiseTeam,
         .pointsAt = btnCustomise.Get(),
         .finishesStep = true},
        {.step = PlayNextMatch,
         .isDue = hasNoSeries,
         .heading = "Lets play again",
         .text = "Get more wins!",
         .finishesStep = true},
        {.step = PlayThirdMatch, .isDue = hasNoSeries, .heading = "Let's get more stars", .text = "Win more matches"},
        {.step = PlayFinalMatch,
         .isDue = hasNoSeries,
         .pointsAt = btnChallenges.Get(),
         .heading = "Win that prize!",
         .text = "Finish the final match"},
        {.step = UnlockSeasons,
         .isDue = hasSeasons,
         .pointsAt = btnSeasons.Get(),
         .heading = "Let's play Seasons mode!",
         .text = "Limited time events, competitions, and more...",
         .finishesStep = true},
        {.step = GoToBattlepass,
         .isDue = hasSeasons,
         .isDelayed = true,
         .pointsAt = btnSeasons.Get(),
         .heading = "Let's get some rewards!",
         .text = "Go to Seasons..."},
        {.step = GoToSquadToSwap,
         .isDelayed = true,
         .look = FTUE_GoToSquad,
         .pointsAt = btnMySquad.Get(),
         .finishesStep = true},
    };
    const auto due = std::ranges::find_if(
        prompts, [](const Prompt& prompt) { return prompt.isDue && Progress().IsOnTutorialStep(prompt.step); });
    // Focus can run again during the delay, after an opened pack for example, and would otherwise
    // queue the prompt twice.
    if (due == std::end(prompts) || isPromptComing)
        return;

    // The prompt is copied, because prompts is a local array that is gone by the time a delayed
    // show runs.
    const Action show = [this, prompt = *due] {
        // Cleared before the check below. If the player has left during the delay, the prompt is
        // dropped, but the flag must not stay set, or IsIdle would be false from then on.
        isPromptComing = false;
        if (!IsCurrent())
            return;
        // Seen through, a prompt is not shown again after a kill.
        const Action finish = [prompt] {
            if (!prompt.finishesStep)
                return;
            Progress().FinishedTutorialStep(prompt.step);
            ZBMainData::SaveFile();
        };
        Menus().ftue->ShowFTUE(prompt.look, finish, prompt.pointsAt, false, prompt.heading, prompt.text);
    };
    // Set before the branch, because a prompt without delay runs show at once, and show clears the
    // flag. Set afterwards, it would stay true.
    isPromptComing = true;
    if (due->isDelayed)
        Menus().DelayBlock(promptDelay, show);
    else
        show();
}

// Fills the small news button and may open the popup. The result is true only when the popup was
// opened, which tells Focus to leave the inventory alone.
bool Menu_MainHubScreen::CheckNews()
{
    ZBNews& news = Save().userData.news;
    const bool hasNewNews = news.HasNewNews();
    const std::vector<std::string>& titles = hasNewNews ? news.queuedNews : news.readNews;
    // The teaser is the first of the queued news or, when nothing is new, the last of those read.
    // With no titles, or no item for the title, the button is hidden.
    const ZBNewsItem* teased = titles.empty() ? nullptr : news.GetNewsItem(hasNewNews ? titles.front() : titles.back());
    newsSmall->SetActive(teased != nullptr);
    if (teased)
        newsSmall->SetNews(*teased);

    // Asks for at least two matches played and a finished tutorial step, so that newcomers are not
    // interrupted. There is no once-only flag here: the popup can come again for as long as
    // HasNewNews holds.
    const bool isDue = hasNewNews && Save().userData.matchesPlayed > 1 &&
                       Progress().HasFinishedTutorialStep(TutorialProgress::SquadSeeNewRating);
    if (!isDue || !IsIdle())
        return false;
    Menus().PopupNews(false);
    return true;
}

// Sets the badges from the present state without opening anything, so it can be run again when the
// inventory arrives.
void Menu_MainHubScreen::CheckAttention()
{
    attentionSeries->SetActive(Progress().IsSeriesWaitingForUnlock() || Progress().WaitingToClaimSeriesPrize());
    attentionTeams->SetActive(Progress().teamShardProgress.CanTeamBeUpgraded());
    attentionSquad->SetActive(Save().DoesSquadNeedAttention());
    attentionCustomisation->SetActive(Save().userData.inventory.HasNewItems());
    attentionInventory->SetActive(ZBBackend::HasInventoryItems());
}

void Menu_MainHubScreen::CheckInventory()
{
    // Runs on Focus and again when the inventory has loaded. The flag is exchanged last, so a busy
    // screen does not use up the one redirect.
    if (ZBBackend::HasInventoryItems() && IsIdle() && !std::exchange(hasAutoRedirectedToInventory, true))
        Menus().GoToInventory();
}

// A desktop has no tray for them, so the latest one is shown here for a moment.
void Menu_MainHubScreen::ShowNotification()
{
    const auto& delivered = platform::Get().notifications.Delivered();
    if (delivered.empty())
        return;
    const platform::Notification& latest = delivered.back();
    txtNotification->SetText(fmt::format("{}\n{}", latest.content.title, latest.content.body));
    // Clears the whole list of delivered notifications, and not just the one on show, so older
    // ones do not come up at the next Focus.
    const Action dismiss = [this] {
        btnNotification->SetActive(false);
        platform::Get().notifications.ClearDelivered();
    };
    // Capturing latest by value copies the notification. The reference points into the delivered
    // list, which dismiss empties.
    btnNotification->SetOnClick([dismiss, latest] {
        platform::Get().notifications.Open(latest);
        dismiss();
    });
    ui::SlideIn(*btnNotification, {0, theme::margin});
    // Without this, a notification that comes 4 seconds after another would be hidden by the older
    // countdown after 2 seconds instead of 6.
    notificationShown.Cancel();
    // Runs on scope and not on refresh, so a Focus in the meantime does not stop the countdown and
    // leave the notification standing.
    notificationShown = scope.After(notificationSeconds, dismiss);
}

void Menu_MainHubScreen::OnLocalNotificationOpened(const platform::OpenedNotification& notification)
{
    if (!notification.actionId.empty())
        Log::Info("Opened from Notification ID: {}", notification.actionId);
    Log::Info("Is app in foreground: {}", notification.isAppInForeground);
    // Leads to Seasons only when the notification brought the player into the app. Someone who is
    // already playing stays where they are.
    if (!notification.isAppInForeground && luminars::Contains(packNotificationTitles, notification.content.title))
        Menus().GoToSeasons();
}

} // namespace
} // namespace luminars
