/*
 * Builds and fills the panels that sum up a match: the batting card, the figures of one batter or
 * bowler, and the summary of both sides. Each widget lays out its children once in its
 * constructor, where BIND ties them to the handles, and Set or Setup later only writes into those
 * handles, so one widget can be filled again for another player or match. Nothing here follows the
 * match by itself, so a panel shows the numbers of the last call until it is filled anew.
 */
#include "gameplay/ui/ui_scorecard.h"

#include "core/zb_team.h"
#include "engine/base/text.h"
#include "gameplay/ui/broadcast.h"
#include "match/zb_match.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_ui_team.h"

#include <fmt/core.h>

namespace luminars {
namespace {

using broadcast::Figure;
using ui::Align;
namespace color = theme::color;

// The rows are made once, and UIScorecard::Set fills no more than these, so a batter past the
// eleventh would have no line.
constexpr int scorecardRows = 11;
constexpr float rowTextSize = 38;

ui::Piece<UIPlayerCard> Card(float width)
{
    return ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Width(width).AlignSelf(Align::Center);
}

// An innings knows its batting side only by participant ids, so the name comes from the first
// participant whose id is among them. Partners on one side lead to the same answer as long as they
// share a team. With no match the name is empty.
std::string BattingSideName(const ZBMatch& match, const Inning& inning)
{
    for (const ZBMatchParticipant& participant : match.participants) {
        if (Contains(inning.battingParticipantIDs, participant.id))
            return participant.team->GetName();
    }
    return {};
}

} // namespace

UIScorecardPlayerInfo::UIScorecardPlayerInfo()
{
    // Name, score and balls have fixed widths and the way of getting out takes what is left, which
    // keeps the columns in line from row to row.
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Padding({20, 0})
        .Gap(theme::smallGap)
        .Box(theme::ListRow()->box)
        .Add(ui::Box({.color = color::good.WithAlpha(0.16f), .radius = 8, .outline = color::good, .outlineWidth = 2})
                 .Cover()
                 .BIND(imgNotOut),
             theme::Subheading().TextSize(rowTextSize).Width(340).BIND(txtName),
             theme::Caption().Grow().BIND(txtHowOut),
             theme::Subheading().TextSize(rowTextSize).RightText().Width(70).BIND(txtScore),
             theme::Caption().OneLine().RightText().Width(84).BIND(txtBalls));
    // This has to follow the Box call above, which replaces the whole box with the list row's. The
    // radius equals that of the highlight, so their corners meet.
    box.radius = 8;
}

// A row has three states: yet to bat (quiet colours, no text on how he got out), in (highlighted),
// and out (bright, but with no highlight).
void UIScorecardPlayerInfo::Set(const ZBBatter& batter, bool isBatting)
{
    txtName->SetText(broadcast::FullName(batter.GetCricketer()));
    txtScore->SetText(std::to_string(batter.GetScore()));
    txtBalls->SetText(fmt::format("({})", batter.ballsFaced));
    // A batter who is out counts as having batted even when he is no longer among those at the
    // crease.
    const bool hasBatted = isBatting || batter.IsOut();
    txtHowOut->SetText(
        hasBatted ? broadcast::HowOutText(batter.outStatus, batter.GetWhoOutedMe(), batter.GetWhoHelpedOutMe()) : "");
    // The last man out stays the striker, as nobody comes in after him, and a wicket off an over's last ball leaves
    // him there until the next batter comes in: he is no longer in.
    imgNotOut->SetActive(isBatting && !batter.IsOut());
    txtName->SetColor(hasBatted ? color::text : color::quiet);
    txtScore->SetColor(hasBatted ? color::gold : color::quiet);
}

UIScorecard::UIScorecard()
{
    ui::Edit(*this).Flow(ui::Flow::Column).Gap(4);
    // Each pass appends one handle to players, so a row's place there is also the batter's index
    // in the innings.
    for (int row = 0; row < scorecardRows; ++row)
        Add(ui::Make<UIScorecardPlayerInfo>().Grow().MaxHeight(72).BIND(players));
    Add(ui::Row(theme::Subheading("Total").Tint(color::onBright).Grow(),
                theme::Subheading("Overs").Tint(color::onBright),
                theme::Subheading().Tint(color::onBright).Margin({0, 0, theme::margin, 0}).BIND(txtOvers),
                theme::Heading().Tint(color::onBright).BIND(txtTotal))
            .Gap(theme::smallGap)
            .Box({.color = color::gold, .radius = 8})
            .Padding({20, 0})
            .Height(68));
}

// Rows pair with batters by index, and rows without a batter are hidden: with 8 batters, rows 0 to
// 7 show and 8 to 10 do not. The onStrike list holds indexes too, so {0, 2} marks the first and
// third rows as batting.
void UIScorecard::Set(const Inning& inning)
{
    const ZBBattingTeam& batting = inning.battingTeam;
    for (int row = 0; row < Count(players); ++row) {
        players[row]->SetActive(HasIndex(batting.batters, row));
        if (HasIndex(batting.batters, row))
            players[row]->Set(batting.batters[row], luminars::Contains(batting.onStrike, row));
    }
    txtTotal->SetText(batting.GetScoreWicketsText());
    txtOvers->SetText(inning.bowlingTeam.GetOversText());
}

UIBatterInfo::UIBatterInfo(float cardWidth)
{
    // Each call makes a new label, as every one of the three facts needs its own to bind.
    const auto fact = [] { return theme::Subheading().CenterText().Grow(); };
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::panelPadding)
        .Add(Card(cardWidth).BIND(batterCard),
             ui::Column(theme::Heading().BIND(txtName), theme::Display().Tint(color::gold).BIND(txtScore),
                        theme::Well(fact().BIND(txtBalls), fact().BIND(txtFours), fact().BIND(txtSixes))
                            .Flow(ui::Flow::Row)
                            .Padding(theme::smallGap))
                 .Gap(0)
                 .Justify(Align::Center)
                 .Grow());
}

void UIBatterInfo::Set(const ZBBatter& batter)
{
    txtName->SetText(broadcast::FullName(batter.GetCricketer()));
    txtScore->SetText(std::to_string(batter.GetScore()));
    txtBalls->SetText(Counted(batter.ballsFaced, "balls"));
    txtFours->SetText(Counted(batter.fours, "fours"));
    txtSixes->SetText(Counted(batter.sixes, "sixes"));
    batterCard->SetCharacter(batter.GetCricketerModified());
}

// Wickets and runs hand out a handle to their word so that Set can fit it to the number. The word
// for overs stays as it is and needs none.
UIBowlerInfo::UIBowlerInfo(float cardWidth)
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::panelPadding)
        .Add(Card(cardWidth).BIND(card),
             ui::Column(
                 theme::Heading().BIND(txtName),
                 theme::Well(Figure(theme::Title().Tint(color::gold).BIND(txtWickets), "Wickets", &wicketsName).Grow(),
                             Figure(theme::Title().BIND(txtRuns), "Runs", &runsName).Grow(),
                             Figure(theme::Title().BIND(txtOvers), "Overs").Grow())
                     .Flow(ui::Flow::Row))
                 .Justify(Align::Center)
                 .Grow());
}

// A number and the word under it are separate labels, so whoever changes one here must change the
// other as well.
void UIBowlerInfo::Set(const ZBBowler& bowler)
{
    txtName->SetText(broadcast::FullName(bowler.GetCricketer()));
    txtWickets->SetText(std::to_string(bowler.wickets));
    wicketsName->SetText(CountWord(bowler.wickets, "Wickets"));
    txtRuns->SetText(std::to_string(bowler.runsGiven));
    runsName->SetText(CountWord(bowler.runsGiven, "Runs"));
    txtOvers->SetText(bowler.GetOversBowledText());
    card->SetCharacter(bowler.GetCricketerModified());
}

UIMatchDetails::UIMatchDetails(float crestSize)
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(theme::smallGap)
        .Justify(Align::Center)
        .Add(ui::Row(ui::Make<ZBUITeam>(ZBUITeam::Look::Column, crestSize).Grow().BIND(mine),
                     theme::Heading("VS").Tint(color::quiet),
                     ui::Make<ZBUITeam>(ZBUITeam::Look::Column, crestSize).Grow().BIND(opponent))
                 .Margin({0, 0, 0, theme::smallGap}));
    // Both lines are built whatever the match holds, because the constructor has no match yet.
    // Setup hides the ones that have no innings.
    for (InningsLine& inning : innings) {
        Add(theme::ListRow(theme::Subheading().Plain().Grow().BIND(inning.txtSide),
                           theme::Heading().Tint(color::gold).BIND(inning.txtScore))
                .Padding({theme::gap, 0})
                .BIND(inning.line));
    }
    // The runs sit inside stillNeeded, so hiding that takes both figures away, while hiding
    // runsNeeded leaves the balls on their own.
    ui::Edit(*this).Add(
        ui::Row(Figure(theme::Title().Tint(color::good).BIND(txtTargetCurrent), "Runs needed", &runsNeededName)
                    .BIND(runsNeeded),
                Figure(theme::Title().BIND(txtBallsCurrent), "Balls left", &ballsLeftName))
            .Gap(120)
            .Justify(Align::Center)
            .BIND(stillNeeded),
        theme::Heading().Plain().CenterText().BIND(resultText));
}

// Whether the match is over decides between stillNeeded and resultText, so exactly one of them
// shows. The texts of the hidden one are written all the same.
void UIMatchDetails::Setup(const ZBMatch& match)
{
    SetActive(true);
    opponent->Set(*match.GetOpponentTeam(), match.opponentOverall);
    mine->Set(*match.GetMyTeam());

    txtTargetCurrent->SetText(std::to_string(match.RunsToWin()));
    runsNeededName->SetText(CountWord(match.RunsToWin(), "Runs") + " needed");
    txtBallsCurrent->SetText(std::to_string(match.BallsLeft()));
    ballsLeftName->SetText(CountWord(match.BallsLeft(), "Balls") + " left");
    // Without a target there is nothing to chase, and only the balls left show.
    runsNeeded->SetActive(match.Target() > 0);
    stillNeeded->SetActive(!match.IsMatchOver());

    for (int index = 0; index < Count(innings); ++index) {
        innings[index].line->SetActive(HasIndex(match.innings, index));
        if (HasIndex(match.innings, index)) {
            innings[index].txtSide->SetText(BattingSideName(match, match.innings[index]));
            innings[index].txtScore->SetText(match.innings[index].battingTeam.GetScoreWicketsText());
        }
    }
    resultText->SetText(match.GetCurrentMatchResultText());
    resultText->SetActive(match.IsMatchOver());
}

} // namespace luminars
