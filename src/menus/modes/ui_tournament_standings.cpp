/*
 * Builds the widgets that show a running tournament and fills them from its progress data: a group
 * table, a strip of the player's own fixtures and a knockout bracket. Constructors lay out the
 * elements and bind the handles; the setters then write through those handles, so a widget can be
 * set again as results come in. The table and the strip throw their children away and rebuild
 * them, while the bracket keeps its three rounds and hides those that have no fixtures to show.
 * The strip and the bracket share one match widget, which marks a result from the player's side.
 */
#include "menus/modes/ui_tournament_standings.h"

#include "art/figure/zb_logo_creator.h"
#include "core/zb_team.h"
#include "menus/modes/ui_tournament_item.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

// Shared by the figures in the rows and by the column heads, so that a head stays above its
// numbers.
constexpr float figureWidth = 76;
// The rows of a table share this height, within limits.
constexpr float tableHeight = 420;
constexpr float lowestRow = 54;
constexpr float highestRow = 124;
constexpr float rowRadius = 12;
constexpr float flashSeconds = 1.5f;
constexpr float centringDelay = 1;
constexpr float beatenAlpha = 0.5f;

// Stands for a match that is undecided, cleared or played between two other sides.
constexpr Color basic = color::panelTop;
constexpr Color win = Color::Rgb(0x1B6B45);
constexpr Color lose = Color::Rgb(0x63263F);
constexpr Color tie = Color::Rgb(0x6E5716);

ui::Piece<ui::Label> Figure(std::string text = {})
{
    return theme::Subheading(std::move(text)).CenterText().Width(figureWidth);
}

ui::Piece<ui::Label> ColumnHead(std::string text)
{
    return Figure(std::move(text)).TextSize(30).Tint(color::quiet);
}

} // namespace

std::string KnockoutStageTitle(int pairings)
{
    return pairings == 4 ? "QUARTERFINALS" : pairings == 2 ? "SEMIFINALS" : pairings == 1 ? "FINAL" : "";
}

UITournamentTableItem::UITournamentTableItem(float height)
{
    const ui::BoxStyle mine{
        .color = color::info.WithAlpha(0.22f), .radius = rowRadius, .outline = color::info, .outlineWidth = 3};
    // The columns line up with the heads in UITournamentTable because both rows have no gap, the
    // same padding of 8 at the end and the same Figure width. Change these together.
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(0)
        .Height(height)
        .Padding({16, 0, 8, 0})
        .Box({.color = color::deep.WithAlpha(0.45f), .radius = rowRadius})
        .Add(ui::Box(mine).Cover().BIND(myTeamBackground),
             ui::Box({.color = color::good, .radius = 4})
                 .Size(8, height - 20)
                 .At(ui::anchor::left, {10, 0})
                 .BIND(progressingToNextStageBackground),
             Figure().Width(56).Tint(color::quiet).BIND(txtPlace),
             ui::Make<ZBLogoCreator>().Size(height * 0.82f).Margin({0, 0, 16, 0}).BIND(logo),
             theme::Subheading().Plain().Grow().BIND(txtName), Figure().BIND(wins), Figure().BIND(losses),
             Figure().BIND(ties), Figure().Tint(color::gold).BIND(points));
}

void UITournamentTableItem::Set(const TournamentProgressData& progress, const TournamentGroupData& group,
                                const TournamentTeamData& team, int index)
{
    const TournamentTeamStats stats = progress.GetTeamStats(group, team);
    txtPlace->SetText(std::to_string(index + 1));
    txtName->SetText(team.GetTeam()->GetName());
    wins->SetText(std::to_string(stats.wins));
    losses->SetText(std::to_string(stats.losses));
    ties->SetText(std::to_string(stats.ties));
    points->SetText(std::to_string(stats.points));
    logo->SetLogo(*team.GetTeam());
    myTeamBackground->SetActive(progress.playerTeam && team.IsTeam(*progress.playerTeam));
    // The place in group.teams is taken as the ranking: with two teams advancing, indexes 0 and 1
    // get the green bar.
    progressingToNextStageBackground->SetActive(index < group.teamsAdvance);

    const auto previous = progress.GetPreviousMatch(group);
    if (!previous || !previous->InvolvesTeam(team))
        return;
    // Before the first result of a stage its first fixture is the previous one, and its team B counts as the winner.
    if (previous->GetWinner().IsTeam(team))
        Tween::PunchScale(*points, 1.5f, 1, 2);
    // Both sides of the previous match get here, so the loser's name flashes too. Setting the
    // colour outright gives the fade its starting point.
    txtName->SetColor(color::good);
    ui::ColorTo(*txtName, color::text, flashSeconds);
}

UITournamentTable::UITournamentTable()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(4)
        .Add(ui::Row(ui::Box({.color = color::good, .radius = 4}).Size(8, 24).Margin({0, 0, 12, 0}),
                     theme::Caption("Goes through").OneLine().Grow(), ColumnHead("Won"), ColumnHead("Lost"),
                     ColumnHead("Tied"), ColumnHead("Pts"))
                 .Gap(0)
                 .Padding({10, 0, 8, 0}),
             ui::ScrollDown(ui::Column().Gap(4).BIND(rows)).Grow());
}

void UITournamentTable::SetTable(const TournamentProgressData& progress, const TournamentGroupData& group)
{
    // Four teams get 105 each. Two would get 210 and are held to 124; ten would get 42 and are
    // raised to 54, which overruns the table height and makes the list scroll. The lower bound of
    // one keeps an empty group from dividing by zero.
    const float height = Clamp(tableHeight / std::max(1, Count(group.teams)), lowestRow, highestRow);
    rows->DestroyChildren();
    // The items are made anew, so the flash for the previous match plays again each time the table
    // is set.
    for (int index = 0; index < Count(group.teams); ++index)
        rows->Add(ui::Make<UITournamentTableItem>(height)).Set(progress, group, group.teams[index], index);
}

UITournamentMatch::UITournamentMatch(Look look)
{
    auto self = ui::Edit(*this);
    self.Box({.color = basic, .radius = 14, .outline = color::outline, .outlineWidth = 2});
    if (look == Look::Strip) {
        const auto crest = [] { return ui::Make<ZBUITeam>(ZBUITeam::Look::CrestAside, 80); };
        self.Flow(ui::Flow::Row).Gap(8).Padding({16, 14});
        self.Add(crest().BIND(teamA), theme::Heading("V").CenterText().Width(44).BIND(txtVersus), crest().BIND(teamB));
        return;
    }
    const auto line = [] { return ui::Make<ZBUITeam>(ZBUITeam::Look::Row, 56); };
    self.Flow(ui::Flow::Row).Gap(4).Padding(10);
    self.Add(ui::Column(line().BIND(teamA), line().BIND(teamB)).Gap(8).Grow(),
             theme::Subheading("V").CenterText().Width(32).BIND(txtVersus));
    // The handles are bound while the column above is built, so this has to follow it. Only the
    // bracket look hides the ratings; the strip has returned by now.
    teamA->ratings->SetActive(false);
    teamB->ratings->SetActive(false);
}

// Judges the fixture against the myTeam already stored. Without one, a decided match that is no
// tie gets an empty mark.
void UITournamentMatch::Set(const TournamentMatchData& fixture)
{
    using enum TournamentMatchWinner;
    teamA->Set(*fixture.teamA.GetTeam());
    teamB->Set(*fixture.teamB.GetTeam());
    teamA->alpha = fixture.result == TeamB ? beatenAlpha : 1;
    teamB->alpha = fixture.result == TeamA ? beatenAlpha : 1;

    // A fixture between two other sides is nobody's win or loss of ours; its dimmed loser tells how it went.
    const bool isMine = myTeam && fixture.InvolvesTeam(*myTeam);
    // The order of the cases matters: undecided and tied are settled before a winner is asked for.
    // If the player is team A and the result is TeamB, team A is dimmed to 0.5, the mark is "L"
    // and the box takes the losing tint.
    const auto [mark, tint] = !fixture.IsDecided()                            ? std::pair("-", basic)
                              : fixture.result == Tie                         ? std::pair("T", tie)
                              : isMine && fixture.GetWinner().IsTeam(*myTeam) ? std::pair("W", win)
                              : isMine                                        ? std::pair("L", lose)
                                                                              : std::pair("", basic);
    txtVersus->SetText(mark);
    // With no player's team there is no side to judge from, so the box keeps the colour it has.
    if (myTeam)
        SetColor(tint);
}

void UITournamentMatch::Set(const TournamentMatchData& fixture, std::shared_ptr<const ZBTeam> playerTeam)
{
    // Stored first, because the other overload reads it to choose the mark and the tint.
    myTeam = std::move(playerTeam);
    Set(fixture);
}

void UITournamentMatch::Clear()
{
    for (const auto& team : {teamA, teamB}) {
        team->Clear();
        team->logo->SetPicture({});
    }
    txtVersus->SetText("V");
    SetColor(basic);
}

UITournamentFixturesList::UITournamentFixturesList()
{
    Add(ui::ScrollAcross(ui::Row().Gap(theme::smallGap).BIND(grid)).BIND(scroll));
}

void UITournamentFixturesList::Set(const TournamentProgressData& progress)
{
    // The selection points at one of the children destroyed here, so it is dropped with them.
    // Without a group of the player's own, the strip stays empty.
    grid->DestroyChildren();
    selectedItem = nullptr;
    const auto group = progress.GetMyGroup();
    if (!group)
        return;
    for (const auto& fixture : group->matches) {
        if (!progress.IsMyMatch(*fixture))
            continue;
        UITournamentMatch& row = grid->Add(ui::Make<UITournamentMatch>());
        row.Set(*fixture, progress.playerTeam);
        // The first fixture is taken to begin with, then each decided one replaces it. With three
        // fixtures of which two are decided, the second is selected; with none decided, the first.
        if (!selectedItem || fixture->IsDecided())
            selectedItem = row;
    }
    // The selection may still be empty here, when the group holds no match of the player, hence
    // the test inside.
    whileEnabled.After(centringDelay, [this] {
        if (selectedItem)
            scroll->ScrollTo(*selectedItem, 0.3f);
    });
}

UITournamentKnockoutStage::UITournamentKnockoutStage(int pairings)
{
    // Each match is centred in a cell of its own that grows, with no gap between cells. A cell in
    // a round of two is therefore as tall as two cells in a round of four, which puts each match
    // level with the middle of the pair beside it.
    auto column = ui::Column().Gap(0).Grow();
    for (int index = 0; index < pairings; ++index) {
        column->Add(ui::Column(ui::Make<UITournamentMatch>(UITournamentMatch::Look::Bracket).BIND(matches))
                        .Justify(Align::Center)
                        .Grow());
    }
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(theme::smallGap)
        .Add(theme::Subheading(KnockoutStageTitle(pairings)).Tint(color::gold).CenterText(), theme::Divider(), column);
}

void UITournamentKnockoutStage::SetStage(const std::vector<TournamentProgressData::Fixture>& fixtures,
                                         const TournamentProgressData& progress)
{
    // The smaller count wins, so surplus fixtures are ignored and surplus matches keep what they
    // showed before.
    for (int index = 0; index < std::min(Count(matches), Count(fixtures)); ++index)
        matches[index]->Set(*fixtures[index], progress.playerTeam);
}

void UITournamentKnockoutStage::Clear()
{
    for (const auto& match : matches)
        match->Clear();
}

UITournamentKnockout::UITournamentKnockout()
{
    auto rounds = ui::Row().Gap(16);
    for (const int pairings : {4, 2, 1})
        rounds->Add(ui::Make<UITournamentKnockoutStage>(pairings).Grow().BIND(stages));
    rounds->Add(
        ui::Stack(theme::Glow(color::gold).Size(420).CenterOn(ui::anchor::center), ui::Picture().Cover().BIND(cup))
            .Grow()
            .BIND(prize));
    Add(std::move(rounds));
}

void UITournamentKnockout::SetKnockoutStages(const TournamentProgressData& progress)
{
    // Rounds are emptied and hidden up front, so one that the progress no longer reaches doesn't
    // keep old fixtures.
    for (const auto& round : stages) {
        round->Clear();
        round->SetActive(false);
    }
    // A knockout pairing is held as a group with a single match, so the matches of all groups in
    // the stage are joined into one list of fixtures.
    for (const TournamentProgressData::Stage& stage : progress.GetAllGroupsSoFar()) {
        std::vector<TournamentProgressData::Fixture> fixtures;
        for (const auto& group : stage)
            fixtures.insert(fixtures.end(), group->matches.begin(), group->matches.end());
        const bool isGroupStage =
            std::ranges::any_of(stage, [](const auto& group) { return group->matches.size() > 1; });
        // A stage finds its round by size alone: four groups with one match each go to the round
        // built for four pairings. A group stage has to be ruled out first, since it could also
        // consist of four groups.
        for (const auto& round : stages) {
            if (isGroupStage || fixtures.empty() || round->matches.size() != stage.size())
                continue;
            round->SetStage(fixtures, progress);
            round->SetActive(true);
        }
    }
    // The cup gives way only when all three rounds are showing. A tournament that starts at the
    // semifinals keeps it, as the round of four stays hidden.
    cup->SetPicture(TournamentCup(progress.setup));
    // A full bracket needs all the room.
    prize->SetActive(!std::ranges::all_of(stages, [](const auto& round) { return round->IsActive(); }));
}

} // namespace luminars
