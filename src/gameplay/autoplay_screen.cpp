/*
 * Presents a match that is decided by calculation, then settles it and returns to the lobby. The
 * constructor lays everything out and binds the parts that change, with all but the backdrop
 * hidden. Setup fills those parts from the current match, reveals them and starts the delay, and
 * CompleteMatch runs when that delay ends.
 */
#include "gameplay/autoplay_screen.h"

#include "art/pictures/picture_names.h"
#include "core/zb_team.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "match/zb_autoplay_game_control.h"
#include "match/zb_match.h"
#include "match/zb_match_tracker.h"
#include "widgets/scene_loader.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

constexpr float secondsBeforeLeaving = 0.1f;
constexpr float crestSize = 320;

} // namespace

AutoplayScreen::AutoplayScreen()
{
    const auto side = [](theme::Hue hue, ui::Child team) { return theme::Banner(hue, team).CenterItems().Width(560); };
    Add(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Cover());
    Add(ui::Column(theme::Title("Auto-play").CenterText().TextShadow(),
                   ui::Row(side(theme::Hue::Blue, ui::Make<ZBUITeam>(ZBUITeam::Look::Column, crestSize).BIND(myTeam)),
                           theme::Panel(theme::Subheading("Win chance").CenterText(),
                                        theme::Display().Tint(theme::color::good).CenterText().BIND(winChanceUI),
                                        theme::ProgressBar().BIND(progress))
                               .Width(420)
                               .AlignSelf(ui::Align::Center),
                           side(theme::Hue::Red, ui::Make<ZBUITeam>(ZBUITeam::Look::Column, crestSize).BIND(otherTeam)))
                       .Gap(theme::margin)
                       .Justify(ui::Align::Center))
            .Gap(theme::margin)
            .Justify(ui::Align::Center)
            .Cover()
            .Hidden()
            .BIND(content));
}

void AutoplayScreen::Setup()
{
    matchData = ZBMatchTracker::CurrentStaticMatch();
    // Without a match the content stays hidden and no timer starts.
    if (!matchData)
        return;

    const ZBTeam& mine = *matchData->GetMyTeam();
    const ZBTeam& theirs = *matchData->GetOpponentTeam();
    // The player's team goes first, so the chance is that of his side. A chance of 0.25 is shown
    // as 25%.
    const float chance = ZBAutoplayGameControl::GetWinChance(mine.GetOvr(), theirs.GetOvr());
    myTeam->Set(mine);
    otherTeam->Set(theirs);
    winChanceUI->SetText(FormatNumber(chance * 100, "##0") + "%");
    content->SetActive(true);

    // The bar and the timer take the same delay, so the bar fills up just as the match is settled.
    // `delayUntilFinish` is read here, so a change to it must come before Setup.
    Tween::Run(*this, delayUntilFinish, [this](float done) { progress->SetFillAmount(done); });
    scope.After(delayUntilFinish, [this] { CompleteMatch(); });
}

void AutoplayScreen::CompleteMatch()
{
    ZBAutoplayGameControl::CompleteMatch(matchData);
    scope.After(secondsBeforeLeaving, SceneLoader::LoadLevelLobby);
}

} // namespace luminars
