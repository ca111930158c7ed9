/*
 * Runs the hub of the seasons, which gathers the player's club, trophy league, season pass, quests
 * and events on one screen. Build lays out the columns and binds the handles; after that Focus
 * refreshes the hub, both when the screen regains focus and when a pack is opened. OpenHub fills
 * in what is known locally and asks for the server time and the pass data, whose answers are held
 * in the refresh scope and dropped by the next refresh or by Close. The pass data's arrival also
 * makes the tutorials due, and Update starts them once nothing else is in the way.
 */
#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_clips.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_match.h"
#include "data/sheet_trophies.h"
#include "engine/base/log.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_event_theme.h"
#include "menus/modes/ui_trophies_hub.h"
#include "menus/modes/ui_trophy_leaderboard.h"
#include "menus/squad/ui_bag_control.h"
#include "menus/squad/ui_battlepass_button.h"
#include "menus/three_dee_controller.h"
#include "meta/session_clock.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_pack.h"
#include "meta/zb_quickmatch_format.h"
#include "meta/zb_special_event_progress_data.h"
#include "platform/platform.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_quests_summary.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// The club and the league share the free width in the ratio of these two numbers, about 1 to 1.83,
// which also serve as their least widths. The season column keeps its fixed width.
constexpr float clubWidth = 416;
constexpr float leagueWidth = 760;
constexpr float seasonWidth = 600;
constexpr float eventHeight = 268;
constexpr float raysTurnSeconds = 16;
constexpr float noticeSeconds = 2;

// The order must match the tabs made in Season, since ShowBoard casts the selected tab's index to
// this type.
enum class Board { Leaderboard, Quests, Season };

SaveFile& Save()
{
    return *ZBMainData::file;
}

using save::Progress;

// A full slot leaves the pack waiting for the next time.
void MovePendingPackToSlots()
{
    // Each step may come up empty: no match found for the saved id, or a match without a pack.
    // Both end in the return below, with nothing changed.
    const ZBMatchData* match = ZBData::match.Find(Save().userData.pendingMatchCompleted);
    const ZBPack* pack = match ? match->GetRewardPack() : nullptr;
    if (!pack || pack->IsInstantReward() || !Progress().packSlots.CanAddPackToSlots())
        return;
    // Cleared first, so that no save holds both the pack and the claim to it.
    Save().userData.ShowPendingRewards();
    // The save comes after both changes, so the cleared claim and the filled slot are written
    // together.
    Menus().AddPackToSlots(*pack);
    ZBMainData::SaveFile();
}

// The hub of the seasons: the trophy league, the season pass with its quests, and the live events.
class Menu_Season : public MenuWith<SeriesParameters> {
public:
    void Build() override;
    void Focus() override;
    void Close() override;

private:
    // One row of the tutorial's table: the step it belongs to, the seconds to wait, the look, and
    // the words, which stay empty for a prompt without a text of its own.
    struct Prompt {
        TutorialProgress step;
        float delay = 0;
        FTUEStep look = FTUEStep::FTUE_Welcome;
        const char* heading = "";
        const char* text = "";
    };

    ui::Piece<ui::Element> Club();
    ui::Piece<ui::Element> Shortcuts();
    ui::Piece<ui::Element> League();
    ui::Piece<ui::Element> Season();
    ui::Piece<ui::Element> Promotion();

    void OnEnable() override;
    void Update() override;
    void OpenHub();
    void ShowClub();
    void ShowLeague();
    void LoadSpecialEvent();
    void OnClickSpecialEvents();
    void ShowBattlepass();
    void ShowBoard();
    void UpdateTime(DateTime date);
    void CheckAttention();
    void CheckTutorials();
    void ShowPrompt(const Prompt& prompt);
    ui::Button* TargetOf(TutorialProgress step) const;

    Handle<ui::Button> btnMySquad, btnCustomise, btnFeedback, btnSpecialEvents, btnQuests, btnClaimReward;
    Handle<ui::Element> figureArea, debugButtons, infoPopupSpecialEvents, leagueCompleteBg;
    Handle<ui::Element> bgMiddle, bgEdge, bgStars;
    Handle<ui::Element> attentionQuests, attentionTeams, attentionSeries, attentionCustomisation, quickmatchesNewIcon;
    Handle<ui::Image> imgPromotion, promotionRays;
    Handle<ui::Label> txtLeagueNumber, txtVersion;
    Handle<ZBUITeam> team;
    Handle<UITrophiesHub> trophies;
    Handle<UISpecialEventControl> specialEventControl;
    Handle<theme::TabBar> boardTabs;
    Handle<UITrophyLeaderboard> leaderboard;
    Handle<ui::Element> questsBoard, seasonBoard, noSeason;
    Handle<UIQuestsSummary> quests;
    Handle<UIBattlepassButton> battlepassEvent, battlepassReward;
    Handle<ThreeDeeCharacterOne> threedee;

    // Owns the answers that the latest refresh is waiting for.
    Scope refresh;
    // The timer that hides the notice about events. It is kept so that another tap can cancel it.
    Job noticeShown;
    // The prizes of a match may lie over the hub, and the tutorial waits for them.
    bool areTutorialsDue = false;
    // True from the moment a prompt is chosen until its delay has run out. It keeps Update from
    // choosing a second one in between.
    bool isPromptComing = false;
};

REGISTER_SCREEN(Menu_Season);

// Layout.

void Menu_Season::Build()
{
    background = Background::ThreeDee;
    distanceOfTravel = 240;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Padding({theme::margin, theme::topBarHeight + theme::gap, theme::margin, theme::margin})
        .Add(
            ui::Box({.gradient = color::background, .isGradientAcross = true})
                .Alpha(0.9f)
                .Span({0.2f, 0}, {1, 1})
                .BIND(bgEdge),
            theme::Glow().Alpha(0.5f).Size(900).CenterOn({0.55f, 0.45f}).BIND(bgMiddle),
            ui::Picture(art::picture::sparkle).Alpha(0.7f).Size(72).At({0, 0}, {376, 248}).BIND(bgStars),
            Club().MinWidth(clubWidth).Grow(), League().MinWidth(leagueWidth).Grow(leagueWidth / clubWidth), Season(),
            theme::Caption().OneLine().TextSize(26).At(ui::anchor::bottomRight, {-theme::margin, -4}).BIND(txtVersion));
    // Done after the layout, because the trophies and their button exist only once League has run.
    trophies->btnTrophies->SetOnClick([] { Menus().GoToTrophies(); });
    battlepassEvent->alwaysRefresh = false;
    ui::Spin(*promotionRays, raysTurnSeconds);
}

ui::Piece<ui::Element> Menu_Season::Club()
{
    return ui::Column(ui::Row(theme::BackButton(), theme::Title("Seasons").TextShadow()),
                      ui::Row(Shortcuts(), ui::Stack().Grow().BIND(figureArea)).Gap(0).Grow(),
                      theme::Tile(theme::Hue::Navy, ui::Make<ZBUITeam>(ZBUITeam::Look::Row, 96).Grow().BIND(team),
                                  theme::Badge().BIND(attentionCustomisation))
                          .Flow(ui::Flow::Row)
                          .Padding({16, 0})
                          .Height(126)
                          .BIND(btnCustomise)
                          .OnClick([] { Menus().GoToCustomiseTeam(); }));
}

ui::Piece<ui::Element> Menu_Season::Shortcuts()
{
    const auto shortcut = [](const char* name, std::string_view icon, Action action) {
        return theme::IconButton(icon).Size(theme::tapSize).Name(name).OnClick(std::move(action));
    };
    return ui::Column(shortcut("btnNews", "article", [] { Menus().PopupNews(true); }),
                      shortcut("btnSettings", "settings", [] { Menus().GoToSettings(); }),
                      shortcut("", "mail", ZBUtil::ShowFeedbackEmail).BIND(btnFeedback),
                      ui::Column(shortcut("btnChallenges", "star", [] { Menus().GoToChallenges(); })
                                     .Add(theme::Badge().BIND(attentionSeries)),
                                 shortcut("btnTournaments", "public", [] { Menus().GoToTournanents(); }),
                                 shortcut("btnTeamCollection", "collections", [] { Menus().GoToTeamCollection(); })
                                     .Add(theme::Badge().BIND(attentionTeams)))
                          .Gap(theme::smallGap)
                          .BIND(debugButtons))
        .Gap(theme::smallGap);
}

ui::Piece<ui::Element> Menu_Season::League()
{
    const auto wideButton = [](std::string text, std::string_view icon) {
        return theme::Tile(theme::Hue::Navy, ui::Icon(icon, 64, color::info), theme::Subheading(std::move(text)))
            .Flow(ui::Flow::Row)
            .Padding(16)
            .Gap(16)
            .CenterItems()
            .Grow();
    };
    return ui::Column(
        ui::Make<UITrophiesHub>(UITrophiesHub::Look::WithSlots).Grow(2.3f).BIND(trophies),
        ui::Row(ui::Stack(theme::Tile(theme::Hue::Purple, theme::Heading("Events"),
                                      ui::Picture(art::picture::goldCup).AutoSize().Grow(),
                                      theme::Pill("No event is on right now", color::gold)
                                          .At(ui::anchor::bottom, {0, -theme::gap})
                                          .Hidden()
                                          .BIND(infoPopupSpecialEvents))
                              .Padding({theme::panelPadding, 20})
                              .BIND(btnSpecialEvents)
                              .OnClick([this] { OnClickSpecialEvents(); }),
                          ui::Make<UISpecialEventControl>(UIEventTheme::Look::Tile).BIND(specialEventControl),
                          theme::Badge().Hidden().BIND(quickmatchesNewIcon))
                    .Grow(),
                ui::Column(wideButton("My squad", "groups").BIND(btnMySquad).OnClick([] { Menus().GoToMySquad(); }),
                           wideButton("Store", "storefront").Name("btnStore").OnClick([] {
                               Menus().GoToGoldBuy(StoreTab::Packs);
                           }))
                    .Width(300)
                    .AlignSelf(Align::Stretch))
            .MinHeight(eventHeight)
            .Grow());
}

ui::Piece<ui::Element> Menu_Season::Season()
{
    using Look = UIBattlepassButton::Look;
    // Made before the column, because the badge and the widths below need the bound tab bar. The
    // first ShowBoard comes from OpenHub; later ones follow a change of tab or of the pass.
    auto tabs = theme::Tabs({"League", "Quests", "Pass"}).BIND(boardTabs).OnChanged([this](int) { ShowBoard(); });
    boardTabs->tabs[static_cast<int>(Board::Quests)]->Add(theme::Badge().BIND(attentionQuests));
    // Lifts the tabs' own least width, so that three of them can share a column of 600 less its
    // padding.
    for (const auto& tab : boardTabs->tabs)
        ui::Edit(*tab).MinWidth(0);
    return ui::Column(
               ui::Make<UIBattlepassButton>(Look::Reward).Height(160).BIND(battlepassReward),
               theme::Panel(tabs, ui::Make<UITrophyLeaderboard>().Grow().BIND(leaderboard),
                            ui::Column(ui::Make<UIQuestsSummary>().Grow().BIND(quests),
                                       theme::SecondaryButton("All quests").Height(theme::tapSize).BIND(btnQuests))
                                .Gap(theme::smallGap)
                                .Grow()
                                .BIND(questsBoard),
                            ui::Column(ui::Make<UIBattlepassButton>(Look::Poster).Grow().BIND(battlepassEvent),
                                       theme::GoldButton("Rewards").Height(theme::tapSize).BIND(btnClaimReward),
                                       theme::EmptyNote("No season is on right now", "event").BIND(noSeason))
                                .Gap(theme::smallGap)
                                .Grow()
                                .BIND(seasonBoard),
                            Promotion())
                   .Padding(20)
                   .Gap(16)
                   .Grow())
        .Width(seasonWidth)
        .AlignSelf(Align::Stretch);
}

// Stays hidden until ShowLeague finds the progress complete. The button merely hides the banner;
// whether it appears again is decided by the league's state at the next refresh.
ui::Piece<ui::Element> Menu_Season::Promotion()
{
    return theme::Banner(theme::Hue::Purple, theme::Title("Promoted!").CenterText(),
                         ui::Stack(ui::Picture(art::picture::rays)
                                       .Tint(color::gold)
                                       .Size(420)
                                       .CenterOn({0.5f, 0.5f})
                                       .BIND(promotionRays),
                                   ui::Picture().Size(280).CenterOn({0.5f, 0.5f}).BIND(imgPromotion))
                             .Grow(),
                         ui::Row(theme::Heading("Welcome to league"), theme::Heading().BIND(txtLeagueNumber))
                             .Gap(theme::smallGap)
                             .Justify(Align::Center),
                         theme::SecondaryButton("Continue").Name("btnLeagueComplete").OnClick([this] {
                             leagueCompleteBg->SetActive(false);
                         }))
        .Cover()
        .Hidden()
        .BIND(leagueCompleteBg);
}

// Behaviour.

void Menu_Season::OnEnable()
{
    // A pack can be opened without leaving the hub, so the refresh that a return would bring is
    // run by hand.
    UIBagControl::OnPackOpened.Subscribe(whileEnabled, [this] { Focus(); });
}

void Menu_Season::Focus()
{
    MenuGroup::Focus();
    OpenHub();
    CheckAttention();
}

void Menu_Season::Close()
{
    // Null until ShowClub has run for the first time.
    if (threedee)
        threedee->Hide();
    // Late answers from the server must not touch a closed screen.
    refresh.Clear();
    areTutorialsDue = false;
    MenuGroup::Close();
}

void Menu_Season::Update()
{
    MenuGroup::Update();
    // Checked on each update because the obstacles vanish at their own time: a popup over the hub,
    // a prompt on its way, or one still on show.
    if (areTutorialsDue && IsCurrent() && !isPromptComing && !Menus().ftue->IsShown())
        CheckTutorials();
}

void Menu_Season::OpenHub()
{
    // Drops the requests and subscriptions of the previous refresh. Without this, each return to
    // the hub would add another set of the subscriptions made below, and old answers could arrive
    // among the new.
    refresh.Clear();
    debugButtons->SetActive(ZBUtil::IsDebugMode());
    btnFeedback->SetActive(!platform::Get().settings.supportAddress.empty());
    txtVersion->SetText(fmt::format("{}/{}", ZBVersion::version, ZBVersion::androidCode));
    ShowClub();
    ShowLeague();
    MovePendingPackToSlots();

    // Hidden until ShowBattlepass finds a season, so no button opens a pass that is not known yet.
    attentionQuests->SetActive(false);
    btnQuests->SetActive(false);
    btnClaimReward->SetActive(false);
    ShowBoard();
    LoadSpecialEvent();
    // The guard ties the answer to this refresh; once the scope is cleared, the callback no longer
    // runs.
    ZBBackend::GetServerTime(refresh.Guard([this](DateTime date) { UpdateTime(date); }));
    // The tutorials wait for this answer, because one of the prompts points at the pass's reward
    // button.
    Progress().battlepass.DownloadBattlepassData(refresh.Guard([this] {
        ShowBattlepass();
        areTutorialsDue = true;
    }));
    // A new quest session, or a season that ends or begins, while the hub is open.
    ZBBattlepassData::OnChanged.Subscribe(refresh, [this] { ShowBattlepass(); });
    ZBSpecialEventProgressData::OnLoaded.Subscribe(refresh, [this] { LoadSpecialEvent(); });
}

// Shows the team and puts its first cricketer on the stage. An empty squad passes null to the
// stage and skips the batting pose, which needs a cricketer.
void Menu_Season::ShowClub()
{
    const ZBSquad& squad = Save().mySquad;
    team->Set(squad);

    // A popup that has closed does not send the camera round again.
    const bool animate = !threedee || !threedee->IsActive();
    const Cricketer* first = squad.HasCricketers() ? squad.cricketersList.front()->GetCricketer() : nullptr;
    threedee = Menus().threeDee->Show<ThreeDeeCharacterOne>(first, squad.GetTeam(true), animate);
    threedee->StandIn(*figureArea);
    if (first) {
        threedee->SetCricketerBatter();
        threedee->cricketer->SetAnimationTrigger("NewBatter");
    }
}

void Menu_Season::ShowLeague()
{
    ZBTrophiesProgressData& league = Progress().trophiesProgress;
    // The league's state is shown first and the banner after it, so what lies behind the banner is
    // already up to date.
    trophies->SetProgress(league);
    leaderboard->Setup("Trophies", false, true);

    leagueCompleteBg->SetActive(league.isProgressComplete);
    if (league.isProgressComplete) {
        // The text counts one higher than the level: level 4 reads as 5. The picture is looked up
        // with the level itself.
        txtLeagueNumber->SetText(std::to_string(league.Level() + 1));
        imgPromotion->SetPicture(art::picture::League(ZBData::trophies.LeagueOf(league.Level())));
        ui::PopIn(*imgPromotion);
    }
}

// Runs at each refresh and again when event data has loaded. The callback given to the control
// refreshes the whole hub.
void Menu_Season::LoadSpecialEvent()
{
    specialEventControl->SetupListeners();
    specialEventControl->Set([this] { Focus(); }, true);
    // The plain tile and the event's control share one place. This is read after Set, which may
    // change whether the event is shown, so that the tile fills the place just when the event does
    // not.
    btnSpecialEvents->SetActive(!specialEventControl->eventTheme->IsActive());
}

void Menu_Season::OnClickSpecialEvents()
{
    if (ZBUtil::IsDebugMode()) {
        Menus().GoToSpecialEvents();
        return;
    }
    ui::PopIn(*infoPopupSpecialEvents);
    // Restarts the two seconds. With taps at 0 and 1.5 seconds, the first timer would hide the
    // notice at 2, half a second after the second tap; now it goes at 3.5.
    noticeShown.Cancel();
    noticeShown = scope.After(noticeSeconds, [this] { infoPopupSpecialEvents->SetActive(false); });
}

// Called when the pass data arrives and whenever it changes while the hub is open. The season may
// be null between two seasons, and then the note takes the place of the buttons on the pass board.
void Menu_Season::ShowBattlepass()
{
    const auto season = Progress().GetCurrentBattlepass();
    noSeason->SetActive(!season);
    for (const auto& button : {battlepassReward, battlepassEvent})
        button->SetActive(season != nullptr);
    // Comes before the early return, so that an open quests board is refreshed with or without a
    // season.
    ShowBoard();
    if (!season)
        return;

    Log::Info("Current battle pass: {}", season->id);
    const Action openRewards = [season] { Menus().GoToBattlepass(season, false); };
    btnQuests->SetActive(true);
    // Set anew each time, since the click must open the season that is current now and not one
    // captured earlier. The flag is true for the quests button and false for the rewards.
    btnQuests->SetOnClick([season] { Menus().GoToBattlepass(season, true); });
    attentionQuests->SetActive(season->quests.HasClaimableQuest());
    btnClaimReward->SetActive(true);
    btnClaimReward->SetOnClick(openRewards);

    battlepassReward->Set(season, openRewards);
    battlepassEvent->Set(season, {});
    // The quest currency flies to the reward button. Its resting place is used, so the target does
    // not depend on an animation that may be moving the button.
    quests->SetQuestCurrencyFlyTo(battlepassReward->RestingRect().Center());

    // The season gives the colours, while the glow keeps the alpha that the layout gave it. The
    // edge runs from clear to opaque in one colour, so the stage shows through on one side.
    bgMiddle->SetColor(season->season.GetBgMiddleColor().WithAlpha(bgMiddle->GetColor().a));
    bgStars->SetColor(season->season.GetBgStarsColor().WithAlpha(1));
    bgEdge->box.color = season->season.GetBgEdgeColor().WithAlpha(0);
    bgEdge->box.gradient = bgEdge->box.color.WithAlpha(1);
}

// Shows one board and hides the other two. The quests are filled in only when their board is
// chosen, so a change of the pass has to call this again to reach them.
void Menu_Season::ShowBoard()
{
    const auto board = static_cast<Board>(boardTabs->SelectedIndex());
    leaderboard->SetActive(board == Board::Leaderboard);
    questsBoard->SetActive(board == Board::Quests);
    seasonBoard->SetActive(board == Board::Season);
    if (board == Board::Quests)
        quests->ShowCurrent(Progress().battlepass);
}

void Menu_Season::UpdateTime(DateTime date)
{
    // The session number is shared beyond this screen and comes from the server's clock, not the
    // device's. Until the answer arrives, the badge keeps its earlier state, which is hidden at
    // first.
    ZBQuickmatch::sessionNumber = SessionClock(ZBServerSettings::HOURS_IN_QUICKMATCHES).NumberAt(date);
    quickmatchesNewIcon->SetActive(Progress().HasntStartedQuickmatches());
}

// Covers the badges that depend on saved progress and is run by Focus. The quests badge is set in
// ShowBattlepass instead, since it needs the season.
void Menu_Season::CheckAttention()
{
    attentionSeries->SetActive(Progress().IsSeriesWaitingForUnlock() || Progress().WaitingToClaimSeriesPrize());
    attentionTeams->SetActive(Progress().teamShardProgress.CanTeamBeUpgraded());
    attentionCustomisation->SetActive(Save().userData.inventory.HasNewItems());
}

void Menu_Season::CheckTutorials()
{
    using enum TutorialProgress;
    using enum FTUEStep;
    // The first row whose step is current wins, so the order of the rows is their priority. The
    // table is static because the delayed call below keeps a pointer into it.
    static constexpr Prompt prompts[] = {
        {SeasonsPlayMatch, 0.5f, FTUE_BasicTop},
        {SeasonsIntroduce, 0.2f, FTUE_Welcome, "Welcome to Seasons!",
         "Win matches against others, complete Quests to get rewards on the pass, and compete in Events!"},
        {GoToMySquad, 0, FTUE_GoToSquad},
        {CustomiseTeam, 1, FTUE_CustomiseTeam},
        {WinMatchGetPack, 2, FTUE_BasicTop, "Tap to start unlock!", "Tap the pack now!"},
        {GoToSquadToSwap, 1, FTUE_GoToSquad},
        {GoToBattlepass, 0.5f, FTUE_Welcome, "Free stuff awaits!", "This is the Season Pass"},
    };
    // Cleared before the search, so that one request leads to one check. If no prompt fits, Update
    // stays quiet until something makes the tutorials due again.
    areTutorialsDue = false;
    const Prompt* due =
        std::ranges::find_if(prompts, [](const Prompt& prompt) { return Progress().IsOnTutorialStep(prompt.step); });
    if (due == std::end(prompts))
        return;
    // This prompt asks for a tap on a pack, so it is left out while no pack is queued to unlock.
    // The step stays unfinished, and a later refresh can try again.
    if (due->step == WinMatchGetPack) {
        if (!Progress().packSlots.HasPackQueuedToUnlock())
            return;
        trophies->bags->Setup({}, true);
    }
    isPromptComing = true;
    // The prompt appears after its own delay, such as two seconds for the pack, and ShowPrompt
    // looks at the screen's state afresh by then.
    Menus().DelayBlock(due->delay, [this, due] { ShowPrompt(*due); });
}

void Menu_Season::ShowPrompt(const Prompt& prompt)
{
    using enum TutorialProgress;
    isPromptComing = false;
    // Another screen may have come on top during the delay. If the hub is still open beneath it,
    // the check is repeated on return; if it has closed, the prompt is dropped.
    if (!IsCurrent()) {
        areTutorialsDue = IsOpen();
        return;
    }
    const TutorialProgress step = prompt.step;
    Action finish = [this, step] {
        Progress().FinishedTutorialStep(step);
        // Seen through, a prompt is not shown again after a kill.
        ZBMainData::SaveFile();
        // Only the introduction asks for another check at once, so that a following prompt can
        // appear without a new refresh. After the other steps the next check waits for the hub to
        // be refreshed.
        areTutorialsDue = step == SeasonsIntroduce;
    };
    // The pack's own popup carries on from the step after this one.
    if (step == WinMatchGetPack)
        Invoke(std::exchange(finish, {}));
    if (step == GoToBattlepass)
        battlepassReward->StopReadyAnimation();
    Menus().ftue->ShowFTUE(prompt.look, finish, TargetOf(step), step == GoToBattlepass, prompt.heading, prompt.text);
}

// Null when there is nothing to point at; a tap anywhere then completes the prompt.
ui::Button* Menu_Season::TargetOf(TutorialProgress step) const
{
    switch (step) {
    case TutorialProgress::SeasonsPlayMatch:
        return trophies->btnPlay.Get();
    case TutorialProgress::GoToMySquad:
    case TutorialProgress::GoToSquadToSwap:
        return btnMySquad.Get();
    case TutorialProgress::CustomiseTeam:
        return btnCustomise.Get();
    case TutorialProgress::WinMatchGetPack:
        // Points at the first pack on show, and at nothing if the slots are empty.
        return trophies->bags->Packs().empty() ? nullptr : trophies->bags->Packs().front()->btn.Get();
    case TutorialProgress::GoToBattlepass:
        // The button is hidden when there is no season, and a prompt must not point at something
        // that cannot be seen or tapped.
        return battlepassReward->button->IsActiveInHierarchy() ? battlepassReward->button.Get() : nullptr;
    default:
        return nullptr;
    }
}

} // namespace
} // namespace luminars
