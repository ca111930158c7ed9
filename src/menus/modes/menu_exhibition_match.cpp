/*
 * Lets the player set up a single match by choosing two teams, a mode and a length. The two sides,
 * the mode and the overs are the state, and Refresh redraws the cards and buttons from it after a
 * change. Open draws teams for a screen that has none, Focus also places the two figures, and
 * OnClickPlay turns the state into match data, a participant and a match.
 */
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_team_collections.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "menus/squad/squad_page.h"
#include "menus/three_dee_controller.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"

#include <fmt/format.h>

#include <algorithm>

namespace luminars {
namespace {

using MatchType = ZBMatchData::eMatchType;
using Team = std::shared_ptr<ZBTeam>;
using ui::Align;
namespace color = theme::color;

// OnChangeOvers searches this with upper_bound, so the counts have to stay in ascending order.
constexpr int overCounts[] = {2, 3, 5, 10, 20, 50};
constexpr int ballsInOver = 6;
constexpr int otherModesTarget = 30;
// OnChangeMode steps through the modes by number, which needs the values to run from 0 without
// gaps and fullMatch to be the last.
constexpr int modeCount = static_cast<int>(MatchType::fullMatch) + 1;

// A one-off match between two table teams.
class Menu_ExhibitionMatch : public MenuGroup {
public:
    void Build() override;
    void Open() override;
    void Focus() override;

private:
    // SidePanel binds the card, while DrawSides or PickTeam sets the team. The team is null until
    // then.
    struct Side {
        Team team;
        Handle<UIPlayerCard> card;
    };

    ui::Piece<ui::Element> SidePanel(Side& side, std::string title, const char* cardName);
    void DrawSides();
    void Refresh();
    void PickTeam(Side& side);
    void OnChangeOvers();
    void OnChangeMode();
    void OnClickPlay();

    Side mine;
    Side opponent;
    MatchType mode = MatchType::aITargetChase;
    int overs = 5;

    Handle<ui::Element> figureArea;
    Handle<ui::Label> txtMode, txtOvers;
    Handle<ui::Button> btnPlay;
};

REGISTER_SCREEN(Menu_ExhibitionMatch);

void Menu_ExhibitionMatch::Build()
{
    background = Background::ThreeDee;
    distanceOfTravel = 0;
    const auto option = [](std::string_view icon, std::string title, ui::Child value) {
        return theme::Tile(
                   theme::Hue::Navy, theme::IconDisc(icon, color::info, 72),
                   ui::Column(theme::Caption(std::move(title)).OneLine(), value).Gap(0).Justify(Align::Center).Grow(),
                   ui::Icon("autorenew", 48, color::quiet))
            .Flow(ui::Flow::Row)
            .Padding({theme::gap, 0});
    };
    Add(squad_page::TitleShade());
    Add(theme::Page(
        "Exhibition",
        ui::Row(SidePanel(mine, "Your team", "myTeamCard"),
                ui::Stack(theme::Callout("VS", color::gold).CenterOn({0.5f, 0.5f})).Grow().BIND(figureArea),
                SidePanel(opponent, "Opponent", "opponentTeamCard"))
            .Grow(),
        theme::ButtonRow(
            option("sports_cricket", "Mode", theme::Heading().BIND(txtMode)).Name("btnChangeMode").OnClick([this] {
                OnChangeMode();
            }),
            option("timelapse", "Length", theme::Heading().BIND(txtOvers)).Name("btnChangeOvers").OnClick([this] {
                OnChangeOvers();
            }),
            theme::PrimaryButton("Play", "play_arrow").Height(132).BIND(btnPlay).OnClick([this] { OnClickPlay(); }))
            .Height(132)));
}

ui::Piece<ui::Element> Menu_ExhibitionMatch::SidePanel(Side& side, std::string title, const char* cardName)
{
    return theme::Panel(theme::Heading(std::move(title)).CenterText(),
                        ui::Make<UIPlayerCard>().Width(300).Bind(side.card, cardName),
                        theme::Caption("Tap to change").CenterText())
        .Padding({theme::margin, theme::gap})
        .Gap(theme::smallGap)
        .AlignSelf(Align::Center);
}

void Menu_ExhibitionMatch::Open()
{
    // Teams are drawn only when both sides are empty, so a reopened screen keeps its teams, and a
    // single empty side is not filled behind the player's back.
    if (!mine.team && !opponent.team)
        DrawSides();
    MenuGroup::Open();
}

// The figures are placed here and not in Refresh, so a change of mode or length redraws the texts
// and cards without setting the figures up again.
void Menu_ExhibitionMatch::Focus()
{
    MenuGroup::Focus();
    Refresh();
    Menus()
        .threeDee
        ->Show<ThreeDeeCharacterTwo>(OpenerOf(mine.team.get()), mine.team, OpenerOf(opponent.team.get()), opponent.team)
        .StandIn(*figureArea);
}

// A side that nothing is left for stays face down until the player picks one.
void Menu_ExhibitionMatch::DrawSides()
{
    auto candidates = ZBBackend::GetTeams();
    // Only teams of the WC15 collection can be drawn. PickTeam has no such limit of its own.
    std::erase_if(candidates, [](const ZBTeam* team) { return team->collection != ZBData::teamCollections.WC15().id; });
    // The opponent is drawn first. With a single candidate the opponent gets it, the player's side
    // stays empty and Play is disabled until a team is picked.
    for (Side* side : {&opponent, &mine}) {
        if (candidates.empty())
            return;
        const ZBTeam* drawn = Random::Pick(candidates);
        // A drawn team leaves the list, so the two sides cannot be given the same one.
        std::erase(candidates, drawn);
        side->team = drawn->Copy();
    }
}

void Menu_ExhibitionMatch::Refresh()
{
    txtMode->SetText(ZBMatchData::MatchTypeString(mode));
    txtOvers->SetText(Counted(overs, "overs"));
    btnPlay->SetInteractable(mine.team && opponent.team);
    for (Side* side : {&mine, &opponent}) {
        // The card takes a shard and not a team, so one is made from the team's id with an amount
        // of 1. An empty side passes null.
        side->card->SetTeamShard(side->team ? std::make_shared<ZBTeamShard>(ZBTeamShard{side->team->id, 1}) : nullptr,
                                 false, false);
        side->card->SetInteractive(true);
        // The click handler keeps the pointer to the side after this loop is over. That works
        // because both sides are members of the menu and not locals.
        side->card->SetOnClick([this, side] { PickTeam(*side); });
    }
}

void Menu_ExhibitionMatch::PickTeam(Side& side)
{
    Menus().GoToTeamCollection([this, &side](std::shared_ptr<ZBTeamShard> shard) {
        // The team is stored before the menu is refreshed, so that the redraw can show the new
        // pick. The card's entrance comes last.
        side.team = shard->GetTeam();
        Menus().menuSystem->RefreshMenu();
        side.card->AnimateEnter();
    });
}

void Menu_ExhibitionMatch::OnChangeOvers()
{
    // Finds the first count greater than the present one: 5 leads to 10, while 50 has nothing
    // above it and wraps round to 2.
    const auto* longer = std::ranges::upper_bound(overCounts, overs);
    overs = longer == std::end(overCounts) ? overCounts[0] : *longer;
    Refresh();
}

void Menu_ExhibitionMatch::OnChangeMode()
{
    // Outside debug mode the function ends here, so the mode stays the chase that it starts with.
    if (!ZBUtil::IsDebugMode()) {
        Menus().Tell("Coming soon", "For now, only standard Chase mode is available. Other modes are coming soon!");
        return;
    }
    mode = static_cast<MatchType>((static_cast<int>(mode) + 1) % modeCount);
    Refresh();
}

void Menu_ExhibitionMatch::OnClickPlay()
{
    const int balls = overs * ballsInOver;
    // A chase gets a target worked out from the balls, so 5 overs ask for the target of 30 balls.
    // A slogFest has a target of 0, and the other modes share one fixed number whatever the
    // length.
    const int target = mode == MatchType::aITargetChase ? ZBUtil::GetTargetFromBalls(balls)
                       : mode == MatchType::slogFest    ? 0
                                                        : otherModesTarget;
    const MatchDataPtr matchData = DownloadMatchData::GetMatchData({
        .matchID = "ASD",
        .runsToWin = target,
        .ballsLeft = balls,
        .opponentTeam = opponent.team,
        .myTeam = mine.team,
        .matchType = mode,
        .upgradeLevelMax = 1,
    });
    const ZBMatchParticipant participant{.displayName = "AI Player",
                                         .team = opponent.team,
                                         .trophies = ZBMainData::file->progressData.trophiesProgress.points};
    const MatchPtr match = DownloadMatchData::SetupMatch(*matchData, mine.team, opponent.team, participant);
    // Some modes give no match. The player is told and stays on the screen, and the tracker has
    // not been touched yet.
    if (!match) {
        Menus().Tell("Coming soon", "This mode cannot be played yet.");
        return;
    }
    // These two are set on the finished match, after SetupMatch and before the tracker and
    // PlayMatch receive it.
    match->opponentOverall = 0;
    match->matchType = mode;
    ZBMatchTracker::SetCurrentGenre(ZBMatchTracker::ZBMatchGenre::Exhibition);
    ZBMatchTracker::SetCurrentGenre(match);
    Menus().PlayMatch(match, matchData, 0, false, false);
}

} // namespace
} // namespace luminars
