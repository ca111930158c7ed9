/*
 * Runs the screens of the trophy league. The match popup plays a timed search: Open fills in both
 * sides at once but keeps the opponent hidden, then a tween sequence reveals him, brings in his
 * figure and at last invokes the onComplete callback from the parameters. The other two screens
 * show league progress beside a leaderboard, one as a popup with the reward pack and one as a full
 * page. Both read the progress through League(), which refers to the loaded profile.
 */
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "data/sheet_match.h"
#include "engine/base/random.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_trophies_hub.h"
#include "menus/modes/ui_trophy_leaderboard.h"
#include "menus/squad/ui_pack_button.h"
#include "menus/three_dee_controller.h"
#include "widgets/ui_challenge_series_match_details.h"
#include "widgets/ui_player_profile.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// Both leaderboards are set up with this one name, so they ask for the same statistic.
constexpr const char* trophiesStatistic = "Trophies";
constexpr float waitMin = 1;
constexpr float waitMax = 4;
// Serves both as the length of the reveal animations and as the wait after them, so the second
// figure is brought in when the banner has arrived. Changing it moves both together.
constexpr float revealSeconds = 0.5f;
constexpr float faceOffSeconds = 3;
// Also the distance that the opponent's banner slides, which is thus one full width of its own
// half.
constexpr float sideWidth = 700;
constexpr float crestSize = 130;

// Returns a reference into the profile, not a copy, so ZBMainData::file has to be loaded before a
// screen calls it.
ZBTrophiesProgressData& League()
{
    return ZBMainData::file->progressData.trophiesProgress;
}

// Searches for an opponent, shows him, and starts the match by itself. It fills the window, so that the figures show.
class Menu_PopupMatchDetails_TrophyLeagues : public MenuWith<MatchDetailsParameters> {
public:
    void Build() override
    {
        background = Background::ThreeDee;
        hideTopBar = true;
        isRememberedInHistory = false;
        distanceOfTravel = 0;
        const auto side = [](theme::Hue hue, ui::Child team, ui::Child profile) {
            return theme::Banner(hue, team, theme::Divider(), profile).Padding({theme::panelPadding, 20}).Gap(14);
        };
        // Both halves have the same fixed size, and the difficulty column between them takes the
        // rest, so the row keeps its shape when the searching panel gives way to the opponent's
        // banner.
        const auto half = [] { return ui::Stack().Size(sideWidth, 256); };
        ui::Edit(*this)
            .Flow(ui::Flow::Column)
            .Padding(theme::margin)
            .Add(theme::Title().CenterText().TextShadow().BIND(txtState),
                 ui::Stack(theme::Display("VS").Tint(color::gold).TextShadow().At(ui::anchor::center).BIND(txtVersus),
                           theme::Spinner(160).CenterOn({0.75f, 0.5f}).BIND(spinner))
                     .Grow()
                     .BIND(figureArea),
                 ui::Row(
                     half().Add(side(theme::Hue::Blue, ui::Make<ZBUITeam>(ZBUITeam::Look::Row, crestSize).BIND(myTeam),
                                     ui::Make<UIPlayerProfile>().BIND(profileMine))),
                     ui::Column(ui::Make<UIDifficultyIndicator>(52).BIND(difficulty)).CenterItems().Grow(),
                     half().Add(
                         theme::Panel(theme::Heading("Searching...").Tint(color::quiet)).CenterItems().BIND(searching),
                         side(theme::Hue::Red,
                              ui::Make<ZBUITeam>(ZBUITeam::Look::RowReversed, crestSize).BIND(theirTeam),
                              ui::Make<UIPlayerProfile>().Justify(Align::End).BIND(profileOpponent))
                             .BIND(gameObjectParentOpponent))));
    }

    void Open() override
    {
        MenuGroup::Open();
        const MatchPtr& match = parameters.match;
        // Kept in a member because OnLoadOpponent needs the team long after Open has returned.
        // Without match data it becomes null, and the check below turns back.
        oppTeam = parameters.matchData ? parameters.matchData->GetOpponentTeam() : nullptr;
        // Everything dereferenced further down is checked here. Turning back at this point also
        // means that the sequence is not created, so onComplete is not invoked for an incomplete
        // match.
        if (!match || !oppTeam || !match->GetPlayerParticipant() || !match->GetOpponentParticipant()) {
            Menus().GoBack();
            return;
        }
        ZBMatchTracker::SetCurrentGenre(match);
        ZBMatchTracker::SetCurrentMatchData(parameters.matchData);
        // The genre named outright comes after the one taken from the match, so Trophy is the last
        // one given, whatever the match implies.
        ZBMatchTracker::SetCurrentGenre(ZBMatchTracker::ZBMatchGenre::Trophy);

        const auto club = ZBMainData::file->mySquad.GetTeam(true);
        myTeam->Set(*club);
        // The opponent's side is filled in while it is still hidden. Reveal then has only to
        // switch visibility and animate.
        theirTeam->Set(*oppTeam, parameters.matchData->opponentOverall);
        profileMine->Set(*match->GetPlayerParticipant());
        profileOpponent->Set(*match->GetOpponentParticipant());
        difficulty->SetDifficulty(club->GetOvr(), oppTeam->GetOvr());
        ShowSearching(true);
        // At first only the player's own opener stands there. The second place stays free until
        // OnLoadOpponent, so that the figure does not give the opponent away during the search.
        threedee = Menus().threeDee->Show<ThreeDeeCharacterTwo>(OpenerOf(club.get()), club);
        threedee->StandIn(*figureArea);

        const std::string& id = parameters.matchData->id;
        // The first two trophy matches skip the random wait and use the shortest one.
        const bool isBeginner = id == ZBData::match.TrophyMatch(0).id || id == ZBData::match.TrophyMatch(1).id;
        // The steps add up: a search of 2.5 seconds reveals the opponent at 2.5, brings in his
        // figure at 3 and invokes onComplete at 6. A beginner's match gets there at 4.5, and the
        // longest search at 7.5. The callbacks use this screen, which is why the sequence is bound
        // to whileEnabled.
        Tween::Sequence(whileEnabled)
            .Wait(isBeginner ? waitMin : Random::Range(waitMin, waitMax))
            .Call([this] { Reveal(); })
            .Wait(revealSeconds)
            .Call([this] { OnLoadOpponent(); })
            .Wait(faceOffSeconds)
            .Call([this] { OnClickPlay(); });
    }

    void Close() override
    {
        // There are no figures to hide if Open turned back before it showed them.
        if (threedee)
            threedee->Hide();
        MenuGroup::Close();
    }

private:
    // Switches between the two states of the screen. The searching panel and the opponent's banner
    // share one half, so exactly one of them may be active.
    void ShowSearching(bool isSearching)
    {
        txtState->SetText(isSearching ? "Finding an opponent" : "Opponent found");
        spinner->SetActive(isSearching);
        searching->SetActive(isSearching);
        gameObjectParentOpponent->SetActive(!isSearching);
        difficulty->SetActive(!isSearching);
    }

    void Reveal()
    {
        // The banner and the difficulty have to be active before they are animated.
        ShowSearching(false);
        ZBMenuAudio::Positive();
        ui::SlideIn(*gameObjectParentOpponent, {sideWidth, 0}, revealSeconds);
        ui::PopIn(*difficulty, revealSeconds);
    }

    void OnLoadOpponent()
    {
        if (threedee)
            threedee->SetCricketer2(OpenerOf(oppTeam.get()), oppTeam);
        ui::Punch(*txtVersus);
    }

    // No button leads here; the end of the sequence calls it. What follows is up to whoever
    // supplied the callback.
    void OnClickPlay() const { Invoke(parameters.onComplete); }

    // Shares ownership, so the team stays alive until the delayed steps have used it.
    std::shared_ptr<ZBTeam> oppTeam;
    Handle<ZBUITeam> myTeam, theirTeam;
    Handle<UIPlayerProfile> profileMine, profileOpponent;
    Handle<UIDifficultyIndicator> difficulty;
    Handle<ui::Element> gameObjectParentOpponent, searching, spinner, figureArea;
    Handle<ui::Label> txtState, txtVersus;
    Handle<ThreeDeeCharacterTwo> threedee;
};

// The league panel, the league's pack and the players round the player.
class Menu_Popup_TrophyLeagueInfo : public MenuGroup {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(
            theme::PopupOptions{.title = "Trophy league", .width = 1824, .height = 984},
            theme::Caption("Win league matches to earn trophies. Each new league that you reach brings a pack.")
                .CenterText()
                .Name("txtText"),
            ui::Row(ui::Make<UITrophiesHub>(UITrophiesHub::Look::Upright).Grow().BIND(trophies),
                    ui::Column(theme::Subheading("League pack").CenterText(),
                               ui::Make<UIPackButton>().IgnorePointer().Grow().BIND(btnPack))
                        .Gap(theme::smallGap)
                        .Width(480)
                        .AlignSelf(Align::Stretch),
                    ui::Make<UITrophyLeaderboard>("Leaderboard").Width(640).AlignSelf(Align::Stretch).BIND(leaderboard))
                .Grow()));
        // The hub is for display here, like the pack button above. On the Menu_Trophies page the
        // same button stays live and gets a click handler.
        trophies->btnTrophies->ignoresPointer = true;
    }

    // The data is filled in on Focus rather than in Build, so trophies won since the last visit
    // show up.
    void Focus() override
    {
        MenuGroup::Focus();
        trophies->SetProgress(League());
        btnPack->Set(League().GetRewardPack(), {});
        // The last argument is the one difference from the call in Menu_Trophies, which passes
        // false. This list is for the players round the player, that one for the top.
        leaderboard->Setup(trophiesStatistic, false, true);
    }

private:
    Handle<UITrophiesHub> trophies;
    Handle<UIPackButton> btnPack;
    Handle<UITrophyLeaderboard> leaderboard;
};

// The league as a page of its own, with the top of the leaderboard. Nothing opens it.
class Menu_Trophies : public MenuGroup {
public:
    void Build() override
    {
        Add(theme::Page("Trophy league",
                        ui::Row(ui::Make<UITrophiesHub>(UITrophiesHub::Look::WithSlots).Grow().BIND(trophies),
                                theme::Panel(ui::Make<UITrophyLeaderboard>("Top clubs").Grow().BIND(leaderboard))
                                    .Width(760)
                                    .AlignSelf(Align::Stretch))));
        trophies->btnTrophies->SetOnClick([] { Menus().GoToTrophies(); });
    }

    void Open() override
    {
        MenuGroup::Open();
        // Drops the genre that an earlier screen set, such as Trophy from the match popup, since
        // no match is chosen on this page.
        ZBMatchTracker::ClearCurrentGenre();
        leaderboard->Setup(trophiesStatistic, false, false);
        trophies->SetProgress(League());
    }

private:
    Handle<UITrophiesHub> trophies;
    Handle<UITrophyLeaderboard> leaderboard;
};

REGISTER_SCREEN(Menu_PopupMatchDetails_TrophyLeagues);
REGISTER_SCREEN(Menu_Popup_TrophyLeagueInfo);
REGISTER_SCREEN(Menu_Trophies);

} // namespace
} // namespace luminars
