/*
 * Lays out the panels that interrupt or accompany a match, and fills them from the item they are
 * given. A constructor builds the element tree once and binds the parts that will change; panels
 * that wait for the player also add a tap prompt and a tap surface. A Popup override with
 * something to show reads the panel's own type out of item.data and writes it into the bound
 * parts. The item and the close action go on to the base, through ZBUIPopupPanel::Popup in some
 * panels and BindActionFirst in others. The two match intros share UILineUps and its entrance.
 */
#include "gameplay/ui/match_popups.h"

#include "art/pictures/picture_names.h"
#include "core/cricketer.h"
#include "core/zb_team.h"
#include "engine/base/text.h"
#include "gameplay/ui/broadcast.h"
#include "match/zb_match.h"
#include "match/zb_match_tracker.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_challenge_series_match_details.h"
#include "widgets/ui_player_profile.h"
#include "widgets/zb_ui_team.h"

#include <fmt/core.h>

namespace luminars {
namespace {

using broadcast::Entrance;
using broadcast::Numeral;
using broadcast::Plate;
using broadcast::Shade;
using broadcast::Tag;
using theme::Hue;
using ui::Align;
namespace color = theme::color;

// Long enough that a tap meant for the last panel does not skip this one.
constexpr float inputDelay = 0.4f;
constexpr float cardWidth = 300;
constexpr float lowerThirdLift = 124;
constexpr float delayRuns = 0.25f;
constexpr float runTickerTime = 1;
// Where an element starts, measured from its resting place, for use in an Arrival. Canvas y grows
// downwards, so fromBelow starts 160 units lower.
const Vec2 fromLeft{-900, 0};
const Vec2 fromRight{900, 0};
const Vec2 fromBelow{0, 160};

ui::Piece<UIPlayerCard> Card(float width = cardWidth)
{
    return ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Width(width);
}

ui::Piece<DebugUIPlayerList> Eleven()
{
    return ui::Make<DebugUIPlayerList>(CardListLayout{.cardWidth = 0, .gap = 8, .detail = UIPlayerCard::Detail::Plain})
        .With([](DebugUIPlayerList& list) { list.isInteractive = false; });
}

// The team row has to stay the first child, since the PvP panel finds it as Items().front() to add
// a profile.
ui::Piece<ui::Element> Band(Hue hue, ui::Child team, ui::Child eleven)
{
    return Plate(hue).Flow(ui::Flow::Column).Padding({theme::gap, 16}).Gap(theme::smallGap).Add(team, eleven);
}

ui::Piece<UILineUps> IntroLineUps()
{
    return ui::Make<UILineUps>().Width(1760).At(ui::anchor::center, {0, -36});
}

// The clip runs for 0.85 seconds: the opponent's band starts 0.15 after the player's, and the VS,
// at first three times its size, starts at 0.45, just after the first band has settled. The
// handles must be bound already, as they are once the UILineUps constructor has run.
Animation::Clip LineUpsEntrance(const UILineUps& lineUps)
{
    return Entrance(
        {{lineUps.myBand, fromLeft}, {lineUps.opponentBand, fromRight, 0.15f}, {lineUps.versus, {}, 0.45f, 3}});
}

} // namespace

// The spacer after each team keeps the crest at the start of its row and leaves whatever is added
// later at the far end. The whole block ignores the pointer, so it does not take the taps that are
// meant for the panel.
UILineUps::UILineUps()
{
    constexpr float crestSize = 104;
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(4)
        .IgnorePointer()
        .Add(Band(Hue::Blue, ui::Row(ui::Make<ZBUITeam>(ZBUITeam::Look::Row, crestSize).BIND(myTeam), ui::Spacer()),
                  Eleven().BIND(myList))
                 .BIND(myBand),
             theme::Callout("VS", color::gold).AlignSelf(Align::Center).BIND(versus),
             Band(Hue::Red,
                  ui::Row(ui::Make<ZBUITeam>(ZBUITeam::Look::Row, crestSize).BIND(opponentTeam), ui::Spacer()),
                  Eleven().BIND(oppList))
                 .BIND(opponentBand));
}

// The match must already have both teams, since they are dereferenced here; the callers test only
// the match itself.
void UILineUps::Set(const ZBMatch& match)
{
    myTeam->Set(*match.GetMyTeam());
    opponentTeam->Set(*match.GetOpponentTeam(), match.opponentOverall);
    myList->SetFilter(match.GetMyTeam()->cricketerModifieds);
    oppList->SetFilter(match.GetOpponentTeam()->cricketerModifieds);
}

ZBUITextPanel::ZBUITextPanel()
{
    hidesHud = true;
    Add(Shade(0.5f, 0.7f));
    auto& plate = Add(Plate()
                          .Padding(theme::margin)
                          .Width(1100)
                          .MaxHeight(820)
                          .At(ui::anchor::center)
                          .Add(theme::Heading().Wrap().CenterText().Grow().Plain().BIND(text)));
    AddTapPrompt(0);
    AddTapSurface();
    AddClip(Entrance({{plate, {}, 0, 0.8f}}));
}

ZBUIIntroMatchOpponentPanel::ZBUIIntroMatchOpponentPanel()
{
    hidesHud = true;
    ui::Edit(*this).Add(Shade(0.15f, 0.6f), IntroLineUps().BIND(lineUps));
    AddTapPrompt(inputDelay);
    AddTapSurface();
    AddClip(LineUpsEntrance(*lineUps));
}

void ZBUIIntroMatchOpponentPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    // The item must hold popup::IntroMatchOpponent, as std::get throws when a variant holds
    // another type. Without a match the line-ups are left unfilled.
    if (const auto& match = std::get<popup::IntroMatchOpponent>(item.data).match)
        lineUps->Set(*match);
}

ZBUIIntroMatchPvPPanel::ZBUIIntroMatchPvPPanel()
{
    hidesHud = true;
    ui::Edit(*this).Add(Shade(0.15f, 0.6f), IntroLineUps().BIND(lineUps));
    // front() is the team row. The profile goes in after its spacer and so sits at the far end,
    // opposite the crest.
    lineUps->myBand->Items().front()->Add(ui::Make<UIPlayerProfile>().MaxWidth(700).BIND(myProfile));
    lineUps->opponentBand->Items().front()->Add(ui::Make<UIPlayerProfile>().MaxWidth(700).BIND(opponentProfile));
    lineUps->Add(Tag({}, color::good).At(ui::anchor::right).Hidden().BIND(txtDetails));
    AddTapPrompt(inputDelay);
    AddTapSurface();
    AddClip(LineUpsEntrance(*lineUps));
}

void ZBUIIntroMatchPvPPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    const auto& [match, details] = std::get<popup::IntroMatchPvP>(item.data);
    if (match) {
        lineUps->Set(*match);
        myProfile->Set(*match->GetPlayerParticipant());
        opponentProfile->Set(*match->GetOpponentParticipant());
    }
    txtDetails->SetText(details);
    txtDetails->SetActive(!details.empty());
}

ZBUIGamePopup_MatchDetails::ZBUIGamePopup_MatchDetails()
{
    constexpr float numberSize = 260;
    hidesHud = true;
    // Needed only to build the entrance clip, which takes copies of the handles in its arrivals.
    Handle<ui::Element> plate;
    Handle<ui::Element> tag;
    ui::Edit(*this).Add(
        Shade(0, 0.55f),
        Plate(Hue::Blue)
            .Flow(ui::Flow::Column)
            .Padding({theme::margin, 56, theme::margin, 40})
            .Width(1000)
            .At(ui::anchor::center)
            .BIND(plate)
            .Add(ui::Row(ui::Column(Numeral({}, numberSize).Tint(color::good).Height(numberSize).BIND(txtRuns),
                                    theme::Heading("Runs").CenterText().BIND(txtRunsUnit))
                             .Gap(0)
                             .Width(340),
                         theme::Heading("from").Tint(color::quiet),
                         ui::Column(Numeral({}, numberSize).Height(numberSize).BIND(txtBalls),
                                    theme::Heading("Balls").CenterText().BIND(txtBallsUnit))
                             .Gap(0)
                             .Width(340))
                     .Justify(Align::Center)
                     .BIND(target),
                 theme::Title().Wrap().CenterText().BIND(text), ui::Make<UIChallengeStars>().BIND(stars),
                 Tag("To win", color::gold).CenterOn(ui::anchor::top).BIND(tag)));
    AddTapPrompt(inputDelay);
    AddTapSurface();
    AddClip(Entrance({{plate, fromBelow, 0, 0.8f}, {tag, {}, 0.2f, 2}}));
}

void ZBUIGamePopup_MatchDetails::Popup(const PopupItem& item, Action uiControlClose)
{
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    const auto& details = std::get<popup::MatchDetails>(item.data);

    // Both pointers are tested here because the Set call below dereferences them. Matches of other
    // genres get no stars.
    const bool hasStars =
        ZBMatchTracker::Genre() == ZBMatchTracker::ZBMatchGenre::StarChallenges && details.matchData && details.series;
    stars->SetActive(hasStars);
    if (hasStars)
        stars->Set(*details.matchData, *details.series);

    // Beside the big numbers the words step back to a line under them.
    const bool hasTarget = details.runsToWin > 0;
    target->SetActive(hasTarget);
    // Size and colour are set in both cases, so nothing of an earlier Popup's look can linger.
    text->EditStyle().size = (hasTarget ? theme::style::subheading : theme::style::title).size;
    text->SetColor(hasTarget ? color::quiet : color::text);
    if (hasTarget) {
        // Takes the number of runs by value, since the tween outlasts this call and the item may
        // not. For 48 runs, an eased t of 0.5 shows 24.
        const auto show = [this, runs = details.runsToWin](float t) {
            txtRuns->SetText(FormatNumber(runs * t, "###"));
        };
        // Counting starts after 0.25 seconds and takes 1, quick at first and slow near the total,
        // so the last figures can be read.
        Tween::Run(*txtRuns, runTickerTime, show, "count").SetEase(Ease::OutExpo).SetDelay(delayRuns);
    }
    txtRunsUnit->SetText(CountWord(details.runsToWin, "Runs"));
    txtBalls->SetText(std::to_string(details.ballsLeft));
    txtBallsUnit->SetText(CountWord(details.ballsLeft, "Balls"));
}

// Has no plate, shade or entrance, so the ground stays in view while the game waits for a tap.
ZBUIWaitPanel::ZBUIWaitPanel()
{
    AddTapPrompt(0, "Tap for the next ball");
    AddTapSurface();
}

void ZBUIWaitPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    BindActionFirst(item, std::move(uiControlClose));
}

UI_GamePanel_BatterOut::UI_GamePanel_BatterOut()
{
    const auto fact = [] { return theme::Subheading().CenterText().Grow(); };
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Box(theme::PanelBox())
        .Padding({theme::panelPadding, 20})
        .Gap(8)
        .Add(
            ui::Row(ui::Column(theme::Title().BIND(playerName), theme::Body().Tint(color::quiet).OneLine().BIND(howOut))
                        .Gap(0)
                        .Justify(Align::Center)
                        .Grow(),
                    theme::Display().Tint(color::gold).BIND(score)),
            theme::Well(fact().BIND(ballsFaced), fact().BIND(fours), fact().BIND(sixes), fact().BIND(strikeRate))
                .Flow(ui::Flow::Row)
                .Padding(theme::smallGap));
}

void UI_GamePanel_BatterOut::Set(const popup::BatterOut& out)
{
    playerName->SetText(broadcast::FullName(out.batter));
    score->SetText(std::to_string(out.score));
    // A batter run out without facing a ball has no meaningful rate, so 0 is shown.
    strikeRate->SetText("Strike Rate " + FormatNumber(out.ballsFaced > 0 ? out.strikeRate : 0, "0.0"));
    // HowOutText takes the bowler before the fielder, although the text puts the fielder first: a
    // catch by RAO off SINGH reads "c RAO b SINGH".
    howOut->SetText(broadcast::HowOutText(out.howOut, ToUpper(broadcast::PrefName(out.bowler)),
                                          ToUpper(broadcast::PrefName(out.fielder))));
    ballsFaced->SetText(Counted(out.ballsFaced, "Balls") + " Faced");
    fours->SetText(Counted(out.fours, "Fours"));
    sixes->SetText(Counted(out.sixes, "Sixes"));
}

ZBUIBatterOutPanel::ZBUIBatterOutPanel()
{
    hidesHud = true;
    Handle<ui::Element> stamp;
    // Both halves stand on the same bottom line, since the row aligns its items at the end. The
    // stamp sits over the facts and comes on first, shrinking from three times its size.
    Add(ui::Row(Card().BIND(batterCard),
                ui::Column(Plate(Hue::Red)
                               .Add(ui::Picture(art::picture::Emblem("stumps")).Size(96), theme::Display("Out!"))
                               .Padding({theme::panelPadding, 0})
                               .AlignSelf(Align::Start)
                               .BIND(stamp),
                           ui::Make<UI_GamePanel_BatterOut>().BIND(batterOutPanel))
                    .Gap(theme::smallGap)
                    .Grow())
            .AlignItems(Align::End)
            .Width(1480)
            .At(ui::anchor::bottom, {0, -lowerThirdLift}));
    AddTapPrompt(inputDelay);
    AddTapSurface();
    AddClip(Entrance({{stamp, {}, 0, 3}, {batterCard, fromLeft, 0.1f}, {batterOutPanel, fromRight, 0.15f}}));
}

void ZBUIBatterOutPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    const auto& out = std::get<popup::BatterOut>(item.data);
    // Without a batter the card has nothing to draw, so its parts are hidden; the facts are still
    // written, with an empty name.
    if (out.batter)
        batterCard->SetCharacter(*out.batter);
    else
        batterCard->HideEverything();
    batterOutPanel->Set(out);
}

ZBUINewBatterPanel::ZBUINewBatterPanel()
{
    hidesHud = true;
    // Holds the tag and the plate together, so that they rise as one block.
    Handle<ui::Element> caption;
    Add(ui::Row(Card().BIND(batterCard),
                ui::Column(Tag("New batter", color::good).AlignSelf(Align::Start),
                           Plate()
                               .Flow(ui::Flow::Column)
                               .Gap(0)
                               .Padding({theme::panelPadding, 20})
                               .Add(theme::Title().BIND(txtName), theme::Body().Tint(color::quiet).BIND(txtHand)))
                    .Gap(theme::smallGap)
                    .Width(720)
                    .AlignSelf(Align::End)
                    .BIND(caption))
            .At(ui::anchor::bottomLeft, {2 * theme::margin, -lowerThirdLift}));
    AddTapPrompt(0);
    AddTapSurface();
    AddClip(Entrance({{batterCard, fromLeft}, {caption, fromBelow, 0.15f}}));
}

void ZBUINewBatterPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    const auto& batter = std::get<popup::NewBatter>(item.data).batter;
    // Two things can be absent here: the batter, and the batter's cricketer. Either leaves this
    // null and the name empty.
    const Cricketer* cricketer = batter ? batter->GetCricketer() : nullptr;
    if (batter)
        batterCard->SetCharacter(batter);
    txtName->SetText(broadcast::FullName(cricketer));
    // Left-handed needs a known cricketer without the right-handed flag, so an unknown one is
    // described as right-handed.
    const bool isLeftHanded = cricketer && !cricketer->GetInfoBool(CricketerInfoType::BattingRightHanded);
    txtHand->SetText(isLeftHanded ? "Left-handed batter" : "Right-handed batter");
    BindActionFirst(item, std::move(uiControlClose));
}

ZBUIBattervBowlerPanel::ZBUIBattervBowlerPanel()
{
    constexpr float width = 420;
    hidesHud = true;
    Handle<ui::Element> versus;
    ui::Edit(*this).Add(Shade(0.3f, 0.7f),
                        ui::Row(Card(width).BIND(batterCard), theme::Callout("VS", color::gold).BIND(versus),
                                Card(width).BIND(bowlerCard))
                            .Gap(96)
                            .At(ui::anchor::center));
    AddTapPrompt(0);
    AddTapSurface();
    // The VS starts at 0.3 seconds, while the cards are on their last tenth of a second, and ends
    // the clip at 0.7.
    AddClip(Entrance({{batterCard, fromLeft}, {bowlerCard, fromRight}, {versus, {}, 0.3f, 3}}));
}

void ZBUIBattervBowlerPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    const auto& [batter, bowler] = std::get<popup::BattervBowler>(item.data);
    if (batter)
        batterCard->SetCharacter(*batter);
    if (bowler)
        bowlerCard->SetCharacter(*bowler);
    BindActionFirst(item, std::move(uiControlClose));
}

ZBUIPvpLoadingPanel::ZBUIPvpLoadingPanel()
{
    // The player is not meant to end this wait by tapping: clicks are disabled, and neither a
    // prompt nor a tap surface is added.
    disableClick = true;
    auto& plate = Add(Plate()
                          .Add(theme::Spinner(56), theme::Heading().BIND(text))
                          .Padding({theme::panelPadding, 16})
                          .At(ui::anchor::bottom, {0, -broadcast::footHeight - 72}));
    AddClip(Entrance({{plate, {0, 40}}}));
}

ZBUIGamePopup_PVPDisconnected::ZBUIGamePopup_PVPDisconnected()
{
    hidesHud = true;
    // Shade lets the pointer through by itself, so it is made to block it here; otherwise taps
    // could reach the match behind. No tap surface is added, as the panel does not wait for the
    // player.
    Add(Shade(0.6f, 0.85f).BlockPointer());
    auto& plate = Add(theme::Banner(Hue::Red, ui::Icon("flag", 140), theme::Title("Match abandoned"),
                                    theme::Body("One side has left the match. Returning to your club...").CenterText())
                          .CenterItems()
                          .Padding(theme::margin)
                          .Width(1040)
                          .At(ui::anchor::center));
    AddClip(Entrance({{plate, {}, 0, 0.8f}}));
}

ZBUIGamePopup_LoadingExitMatch::ZBUIGamePopup_LoadingExitMatch()
{
    hidesHud = true;
    Add(LeavingMatchCover());
}

// Covers the match while it is being left. It blocks the pointer, so that nothing under it can be
// pressed in the meantime.
ui::Piece<ui::Element> LeavingMatchCover()
{
    return theme::Backdrop()
        .BlockPointer()
        .Flow(ui::Flow::Column)
        .CenterItems()
        .Gap(theme::margin)
        .Add(ui::Picture(art::picture::wordmark).Size(720, 180), theme::Spinner(),
             theme::Subheading("Returning to your club").Tint(color::quiet));
}

} // namespace luminars
