/*
 * Shows the score in three forms: a wide bar with the striker and the bowler at its sides, a plate
 * for one side of a head-to-head, and a small plate with the number of the over. The bar is fed by
 * score events, which carry the match and the flags for what to show; UpdateScorebox hands the
 * match on to ShowScore, ShowTarget and ShowPlayers. The head-to-head plate instead keeps the
 * match, innings and participant given to Set, and Refresh reads them anew. The match type divides
 * the work: the bar ignores updates from a pvpHighestScore match, and the over plate appears in no
 * other.
 */
#include "gameplay/ui/ui_scorebox.h"

#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "core/zb_util.h"
#include "engine/base/text.h"
#include "engine/scene/curve.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_ui_team.h"

#include <fmt/core.h>

namespace luminars {
namespace {

using broadcast::barHeight;
using broadcast::barMargin;
using broadcast::Plate;
using ui::Align;
namespace color = theme::color;

constexpr float countSeconds = 1;
constexpr float logoSize = 84;
constexpr float wingWidth = 400;
constexpr float targetWidth = 450;
constexpr int six = 6;

} // namespace

UIScorebox::UIScorebox()
{
    // Both middle panels are built to one size, so that either can take the other's place without
    // shifting the rest of the bar.
    const auto middle = [](const ui::BoxStyle& box) {
        return ui::Column()
            .Box(box)
            .Width(targetWidth)
            .Height(barHeight)
            .Padding({16, 0})
            .Gap(0)
            .Justify(Align::Center);
    };
    const ui::BoxStyle blue{.color = theme::PanelBox(theme::Hue::Blue).color,
                            .gradient = theme::PanelBox(theme::Hue::Blue).gradient};

    // The wings stand beside boxMain and not inside it, so the score and the players can be shown
    // without each other.
    ui::Edit(*this).Cover().Add(
        ui::Row(BuildWing(striker, true),
                Plate().Padding({20, 0}).Gap(16).Width(980).Hidden().BIND(boxMain).Add(
                    ui::Make<ZBLogoCreator>().Size(logoSize).BIND(logoBattingTeam),
                    theme::Title().TextSize(100).Grow().BIND(score),
                    broadcast::Figure(theme::Subheading().BIND(overs), "Overs"),
                    middle({.color = color::good})
                        .Add(theme::Heading().Tint(color::onBright).CenterText().BIND(targetRuns))
                        .Hidden()
                        .BIND(panel_Target),
                    middle(blue)
                        .Add(theme::Heading().CenterText().BIND(targetRuns2),
                             theme::Caption().Tint(color::text).OneLine().CenterText().BIND(targetBalls))
                        .BIND(panel_TargetScore),
                    ui::Make<ZBLogoCreator>().Size(logoSize).BIND(logoBowlingTeam),
                    ui::Row(theme::Caption().Tint(color::text).OneLine().BIND(wickets))
                        .Box({.color = color::deep.WithAlpha(0.8f), .radius = 10})
                        .Padding({14, 2})
                        .At(ui::anchor::topLeft, {0, -44})
                        .BIND(panel_Score),
                    theme::Pill("Last wicket", color::danger).At(ui::anchor::topRight, {0, -50}).BIND(wicketWarning)),
                BuildWing(bowler, false))
            .Gap(theme::smallGap)
            .Height(barHeight)
            .At(ui::anchor::bottom, {0, -barMargin})
            .BIND(parent));
}

// The wing keeps its room while it is hidden, so that the bar stays in the middle.
ui::Piece<ui::Element> UIScorebox::BuildWing(Player& player, bool isOnLeft)
{
    constexpr float cardWidth = 112;
    // Padding for the card's side of the plate. The card is placed by its corner, so without this
    // the name and figures would run under it.
    constexpr float cardRoom = cardWidth + theme::gap;
    const Align side = isOnLeft ? Align::Start : Align::End;
    return ui::Stack(
               Plate()
                   .Flow(ui::Flow::Column)
                   .Gap(0)
                   .Justify(Align::Center)
                   .Padding({isOnLeft ? cardRoom : 16, 0, isOnLeft ? 16 : cardRoom, 0})
                   .Hidden()
                   .Bind(player.wing, isOnLeft ? "striker" : "bowler")
                   .Add(theme::Subheading().AlignText(side).BIND(player.name),
                        ui::Row(theme::Subheading().Tint(color::gold).BIND(player.score),
                                theme::Caption().OneLine().BIND(player.secondary))
                            .Gap(10)
                            .Justify(side),
                        ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain)
                            .Width(cardWidth)
                            .At(isOnLeft ? ui::anchor::bottomLeft : ui::anchor::bottomRight, {isOnLeft ? 10 : -10, -4})
                            .BIND(player.card)))
        .Size(wingWidth, barHeight);
}

void UIScorebox::Setup(ZBGameControl& gameControl)
{
    gameControl.OnUpdateScore.Subscribe(scope, [this](const ZBEventUpdateScore& update) { UpdateScorebox(update); });
    gameControl.OnMatchSetup.Subscribe(scope, [this](const std::shared_ptr<ZBMatch>& match) { MatchSetup(*match); });
    ZBGameControl::OnHideScore.Subscribe(scope, [this] { HideScorebox(); });
}

// The logos are set here and nowhere else, so they follow a change of batting side only when this
// event comes again.
void UIScorebox::MatchSetup(const ZBMatch& match)
{
    logoBattingTeam->SetLogo(match.GetBattingTeam().get());
    logoBowlingTeam->SetLogo(match.GetBowlingTeam().get());
}

void UIScorebox::UpdateScorebox(const ZBEventUpdateScore& update)
{
    const ZBMatch& match = *update.match;
    if (match.matchType == ZBMatch::Type::pvpHighestScore)
        return;
    // Slides in only from hidden, so that the updates that follow do not start the movement over.
    if (!parent->IsActive())
        ui::SlideIn(*parent, {0, broadcast::footHeight});

    ShowScore(match, update.scoreChange);
    ShowTarget(match);
    boxMain->SetActive(update.showScore);
    if (update.showScore) {
        // The plain target panel needs a chase with a target above zero. It takes the place of
        // both the blue panel and the tag with the wickets left.
        const bool isTargetShown =
            update.showTarget && match.matchType == ZBMatch::Type::aITargetChase && match.Target() > 0;
        panel_Target->SetActive(isTargetShown);
        panel_Score->SetActive(!isTargetShown);
        panel_TargetScore->SetActive(!isTargetShown);
    }
    striker.wing->SetActive(update.showPlayers);
    bowler.wing->SetActive(update.showPlayers);
    if (update.showPlayers)
        ShowPlayers(match, update.showPlayerCards);
}

void UIScorebox::ShowScore(const ZBMatch& match, int runsChange)
{
    const ZBBattingTeam& batting = match.BattingTeam();
    // A count still running from the score before would go on writing its old figures over the new
    // text.
    count.Kill();
    // Counting needs a gain, and a figure already on show to start from. With no gain, or on the
    // first update, the text is simply set.
    if (runsChange < 1 || score->GetText().empty()) {
        score->SetText(batting.GetScoreWicketsText());
    } else {
        // With 45 on the board after a gain of 4, this counts from 41 to 45. The wickets are
        // copied into the formatter, so they stay the same throughout the count.
        count = ui::CountTo(*score, batting.GetScore() - runsChange, batting.GetScore(), countSeconds,
                            [down = batting.GetWickets()](int64_t runs) {
                                return ZBUtil::CreateScoreFromData(static_cast<int>(runs), down);
                            });
        ui::Punch(*score, 0.1f);
    }
    overs->SetText(match.BowlingTeam().GetOversText());
    const int wicketsLeft = batting.GetWicketsLeft();
    wickets->SetText(Counted(wicketsLeft, "wickets") + " left");
    wicketWarning->SetActive(wicketsLeft == 1);
}

void UIScorebox::ShowTarget(const ZBMatch& match)
{
    const int runs = match.RunsToWin();
    const std::string balls = Counted(match.BallsLeft(), "balls");
    // Written even when there is no target; UpdateScorebox keeps this panel hidden then.
    targetRuns->SetText(fmt::format("{} from {}", Counted(runs, "runs"), balls));

    const bool hasTarget = match.Target() > 0;
    // The target is rebuilt from the score and the runs still needed: 120 with 31 to win reads as
    // 151.
    targetRuns2->SetText(hasTarget ? fmt::format("Target {}", match.BattingTeam().GetScore() + runs) : balls + " left");
    targetBalls->SetText(hasTarget ? fmt::format("{} to win, {} left", runs, balls) : "Score all you can");
}

void UIScorebox::ShowPlayers(const ZBMatch& match, bool showPlayerCards)
{
    // The record's type is left open because batter and bowler are different classes; they just
    // have to share the calls for the cricketer.
    const auto show = [&](Player& player, const auto& record, const std::string& figure, const std::string& of) {
        player.name->SetText(broadcast::PrefName(record.GetCricketer()));
        player.score->SetText(figure);
        player.secondary->SetText("(" + of + ")");
        player.card->SetActive(showPlayerCards);
        // Runs on each update that shows players, so the card is rebuilt only when the player on
        // it has changed.
        if (showPlayerCards && player.card->cricketerModified != record.GetCricketerModified()) {
            player.card->SetCharacter(record.GetCricketerModified());
            // It stands for the player named beside it, and has to stay small under the controls.
            player.card->ShowAsToken();
        }
    };
    const ZBBatter& batter = match.BattingTeam().GetStrikeBatter();
    // Reads as runs and then balls faced, such as 34 (21).
    show(striker, batter, std::to_string(batter.GetScore()), std::to_string(batter.ballsFaced));
    const ZBBowler& current = match.BowlingTeam().GetCurrentBowler();
    show(bowler, current, current.GetBowlingScoreText(), current.GetOversBowledText());
}

UIPvpScorebox::UIPvpScorebox(Side side)
{
    constexpr float slotSize = 54;
    const bool isMine = side == Side::Mine;

    auto overData = ui::Row().Gap(8).Name("overData");
    for (int ball = 0; ball < ballsPerOver; ++ball) {
        const ui::BoxStyle slot{.color = color::deep.WithAlpha(0.3f), .radius = broadcast::round};
        const ui::BoxStyle filled{
            .color = color::deep, .radius = broadcast::round, .outline = color::quiet, .outlineWidth = 2};
        // The disc and the numeral of a slot are bound in the same pass, so one index finds both
        // in SetOverData.
        overData.Add(ui::Stack(ui::Box(filled).BIND(overBgs), broadcast::Numeral({}, 36).BIND(overScores))
                         .Box(slot)
                         .Size(slotSize));
    }

    ui::Edit(*this).Cover().Add(
        Plate(isMine ? theme::Hue::Blue : theme::Hue::Red)
            .Size(740, 140)
            .Gap(20)
            .At(isMine ? ui::anchor::bottomLeft : ui::anchor::bottomRight)
            .Margin({theme::margin, barMargin})
            .BIND(parent)
            .Add(ui::Make<ZBUITeam>(ZBUITeam::Look::CrestAside, 100).AlignSelf(Align::Center).BIND(team),
                 ui::Column(ui::Row(theme::Subheading().Plain().BIND(txtPlayername),
                                    ui::Picture(art::picture::goldCup).Size(34),
                                    theme::Caption().Tint(color::text).OneLine().BIND(txtTrophies))
                                .Gap(8),
                            overData)
                     .Gap(4)
                     .Justify(Align::Center)
                     .Grow(),
                 broadcast::Numeral("0", 116).Width(150).BIND(txtScore),
                 broadcast::Numeral({}, 110)
                     .Box({.color = color::deep, .radius = broadcast::round, .outline = color::text, .outlineWidth = 5})
                     .Size(160)
                     .CenterOn(ui::anchor::topRight, {-100, -100})
                     .Alpha(0)
                     .BIND(txtScoreChange)));

    animScoreChange = AddComponent<Animation>();
    // The figure springs to full size in 0.3 seconds, going a little past it on the way, holds
    // until 1.2 and has faded at 1.5, where the clip ends. It starts and ends at zero opacity, so
    // it needs no switching on or off.
    animScoreChange->Add({"ScoreChange", 1.5f, [this](float time) {
                              // Built on the first call and shared by the plates of both sides.
                              static const Curve<float> size{{0, 0.2f}, {0.3f, 1, Ease::OutBack}};
                              static const Curve<float> opacity{{0, 0}, {0.1f, 1}, {1.2f, 1}, {1.5f, 0}};
                              txtScoreChange->SetLocalScale(size(time));
                              txtScoreChange->alpha = opacity(time);
                          }});
}

void UIPvpScorebox::OnEnable()
{
    ZBGameControl::OnShowScore.Subscribe(whileEnabled, [this] { parent->SetActive(true); });
    ZBGameControl::OnHideScore.Subscribe(whileEnabled, [this] {
        // Showing the plate again does not refresh it, so the figures are brought up to date
        // before it goes.
        Refresh();
        parent->SetActive(false);
    });
}

void UIPvpScorebox::Set(ZBGameControl& control, const Inning& shownInning, const ZBMatchParticipant& shownParticipant)
{
    // Only the first call stores its arguments and subscribes; later ones just refresh, or each
    // would add another pair of subscriptions. The innings and the participant are kept as
    // pointers and must outlive their use here.
    if (!match) {
        match = control.match;
        inning = &shownInning;
        participant = &shownParticipant;
        control.OnUpdateScore.Subscribe(scope, [this](const ZBEventUpdateScore&) { Refresh(); });
        control.OnMatchSetup.Subscribe(scope, [this](const std::shared_ptr<ZBMatch>&) { Refresh(); });
    }
    Refresh();
}

void UIPvpScorebox::SetTeam(const ZBTeam& shownTeam)
{
    team->Set(shownTeam);
}

void UIPvpScorebox::Refresh()
{
    // Events can arrive before Set has given a match.
    if (!match)
        return;
    const int total = inning->battingTeam.GetScore();
    // prevScore moves on only when a count completes. If the total becomes 15 while 10 to 14 is
    // still running, the new count starts from 10 again.
    ui::CountTo(*txtScore, prevScore, total, countSeconds).OnComplete([this, total] { prevScore = total; });
    SetOverData();
    txtPlayername->SetText(participant->displayName);
    txtTrophies->SetText(FormatNumber(participant->trophies, "N0"));
}

void UIPvpScorebox::SetOverData()
{
    const int bowled = inning->bowlingTeam.GetBallInOver();
    for (int slot = 0; slot < Count(overBgs); ++slot) {
        overBgs[slot]->SetActive(slot < bowled);
        // Slots fill in the order bowled. With 4 balls gone, slot 0 looks 4 balls back to the
        // oldest and slot 3 looks 1 back to the latest.
        const int back = bowled - slot;
        if (slot < bowled)
            ShowBall(*overScores[slot], inning->GetBallResultFromBallsPrev(back), inning->GetRunsFromBallsPrev(back));
        else
            overScores[slot]->SetText({});
    }
}

// A wicket shows the match's runsPerWicket in place of the runs passed in, and is tested first for
// the colour too, so it stays red whatever the runs. It reads the match, which is why Refresh and
// AnimateScore both check for one beforehand.
void UIPvpScorebox::ShowBall(ui::Label& label, ZBBallData::BallResult result, int runs) const
{
    const bool isWicket = result == ZBBallData::BallResult::Wicket;
    label.SetText(ZBBallData::GetBallResult(result, isWicket ? match->runsPerWicket : runs));
    label.SetColor(isWicket ? color::danger : runs == six ? color::gold : color::text);
}

void UIPvpScorebox::AnimateScore(ZBBallData::BallResult result, int score)
{
    if (!match)
        return;
    ShowBall(*txtScoreChange, result, score);
    animScoreChange->Play();
}

UIPvpOvers::UIPvpOvers()
{
    // finalOver covers the whole plate, lying over the figure rather than replacing it.
    ui::Edit(*this).Cover().Add(Plate()
                                    .Justify(Align::Center)
                                    .Size(240, barHeight)
                                    .At(ui::anchor::bottom, {0, -barMargin})
                                    .Hidden()
                                    .BIND(parent)
                                    .Add(broadcast::Figure(theme::Heading().BIND(txtOvers), "Over"),
                                         ui::Stack(theme::Heading("Final over").Tint(color::onBright).CenterText())
                                             .Box({.color = color::gold, .radius = theme::radius})
                                             .Padding(theme::smallGap)
                                             .Cover()
                                             .BIND(finalOver)));
}

// The first ball brings the match, and until then OnNewBall does nothing. After that each new ball
// brings the plate up and a hit takes it away.
void UIPvpOvers::OnEnable()
{
    parent->SetActive(false);
    ZBGameControl::OnNewBall.Subscribe(whileEnabled, [this] { OnNewBall(); });
    ZBGameControl::OnEventFirstBall.Subscribe(whileEnabled, [this](const ZBEventFirstBall& evt) {
        match = evt.match;
        parent->SetActive(false);
    });
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall&) { parent->SetActive(false); });
}

void UIPvpOvers::OnNewBall()
{
    if (!match || match->matchType != ZBMatch::Type::pvpHighestScore)
        return;
    parent->SetActive(true);
    // The current over counts from zero. In a match of 5 overs, a value of 4 becomes 5 and so
    // marks the final one.
    const int over = match->BowlingTeam().GetCurrentOver() + 1;
    const bool isFinal = over == match->GetOvers();
    finalOver->SetActive(isFinal);
    // In the final over the old text can stay as it is, since the banner hides it.
    if (!isFinal)
        txtOvers->SetText(fmt::format("{}/{}", over, match->GetOvers()));
}

} // namespace luminars
