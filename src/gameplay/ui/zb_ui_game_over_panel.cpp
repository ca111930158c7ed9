/*
 * Builds the match's closing screen and steps it forward through three pages, which share one
 * index across `Stage`, `pages` and `stageClips`. Popup keeps the request in `result`, points both
 * buttons at this class, fills the pages from the match and opens on the result. A tap on the
 * surface behind the content arrives through the base class at OnClick, which picks the next page,
 * and ShowStage switches pages, plays the clip and rewords the prompt. The Continue button takes
 * another path, OnClickClose, which covers the screen and then runs `onComplete`.
 */
#include "gameplay/ui/zb_ui_game_over_panel.h"

#include "art/pictures/picture_names.h"
#include "gameplay/game_over_character_layout_logic.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/ui/match_popups.h"
#include "gameplay/ui/ui_scorecard.h"
#include "gameplay/zb_game_audio.h"
#include "match/zb_match.h"

namespace luminars {
namespace {

using broadcast::Entrance;
using ui::Align;
namespace color = theme::color;

// How long the leaving cover is up before `onComplete` runs.
constexpr float leaveSeconds = 0.2f;
constexpr float cardWidth = 360;
// Indexed by Stage, so the order must match that enum. The constructor adds its clips under these
// names and ShowStage plays them by the same names.
constexpr std::array stageClips{"Result", "ManOfMatch", "Scorecard"};
const Vec2 fromRight{700, 0};

// A lost match, or either of the two match types excluded here, goes from the result straight to
// the scorecard.
bool HasManOfMatchStage(const ZBMatch& match)
{
    return match.DidPlayerWinMatch() && match.matchType != ZBMatch::Type::pvpHighestScore &&
           match.matchType != ZBMatch::Type::slogFest;
}

} // namespace

ZBUIGameOverPanel::ZBUIGameOverPanel()
{
    hidesHud = true;
    Handle<ui::Element> backdrop;
    ui::Edit(*this).Add(
        ui::Stack(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Cover(), broadcast::Shade(0.1f, 0.6f))
            .Cover()
            .BIND(backdrop));
    // This binds `button`, which the base class arms on each Popup and OnClickClose later turns
    // off.
    AddTapSurface();

    // Each call binds one more handle into `pages`, so the three calls below must stay in Stage
    // order.
    const auto page = [this](theme::Hue hue, const char* pageName) {
        return broadcast::Plate(hue).Flow(ui::Flow::Column).Padding(theme::panelPadding).Bind(pages, pageName);
    };
    auto stages = ui::Stack();
    stages.Add(page(theme::Hue::Navy, "pageResult").Add(ui::Make<UIMatchDetails>(240).Grow().BIND(matchDetails)));
    stages.Add(page(theme::Hue::Purple, "pageManOfMatch")
                   .Justify(Align::Center)
                   .Gap(theme::margin)
                   .Padding(theme::margin)
                   .Add(ui::Row(ui::Picture(art::picture::goldStar).Size(88),
                                theme::Title("Player of the match").Tint(color::gold),
                                ui::Picture(art::picture::goldStar).Size(88))
                            .Justify(Align::Center),
                        ui::Make<UIBatterInfo>(cardWidth).Hidden().BIND(manOfMatchDetails),
                        ui::Make<UIBowlerInfo>(cardWidth).Hidden().BIND(manOfMatchBowler)));
    stages.Add(page(theme::Hue::Navy, "pageScorecard").Add(ui::Make<UIScorecard>().Grow().BIND(scorecard)));

    Add(ui::Row(ui::Stack(ui::Picture(art::picture::rays).Size(1100).CenterOn(ui::anchor::center, {0, 60}).BIND(rays),
                          ui::Picture().Size(800).At(ui::anchor::bottom).BIND(figures),
                          broadcast::Numeral({}, 220).TextShadow().Size(740, 230).At(ui::anchor::top).BIND(txtWinLoss))
                    .Grow(),
                ui::Column(stages.Grow(), ui::Row(theme::Subheading().TextShadow().Grow().BIND(txtNext),
                                                  theme::PrimaryButton("Continue").Width(400).BIND(btnClose)))
                    .Width(1040))
            .Size(1824, 984)
            .At(ui::anchor::center)
            .BIND(hideFirst));
    Add(LeavingMatchCover().Hidden().BIND(showFirst));

    ui::Spin(*rays, 40);
    // The opening clip brings in the whole screen. The clips added after it move the new page and
    // the figures and nothing else, because the rest is already in place.
    AddClip(Entrance({{backdrop},
                      {txtWinLoss, {}, 0.1f, 3},
                      {rays, {}, 0.2f, 0},
                      {figures, {-300, 0}, 0.2f},
                      {pages[resultStage], fromRight, 0.3f}},
                     stageClips[resultStage]));
    for (const Stage later : {manOfMatchStage, scorecardStage})
        AddClip(Entrance({{pages[later], fromRight}, {figures, {-120, 0}}}, stageClips[later]));
}

void ZBUIGameOverPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    // The base call must come first. It sets `onClick` to close the panel and run the action, and
    // the assignment below replaces that, so `uiControlClose` is not run by a tap here.
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    result = std::get<popup::GameOver>(item.data);
    onComplete = item.action;
    onClick = [this] { OnClick(); };
    btnClose->SetOnClick([this] { OnClickClose(); });

    // Without a match the pages are left unfilled and OnClick ignores taps, but the Continue
    // button still works.
    if (result.match)
        ShowResult(*result.match);
    ShowStage(resultStage);
    Invoke(result.layOut);
    // The panel must sit under a ZBUIControl. If that has no layout logic, the figures keep the
    // texture they had.
    if (const auto& layout = GetInParents<ZBUIControl>()->gameOverLogic)
        figures->SetTexture(layout->Picture());
}

void ZBUIGameOverPanel::ShowResult(const ZBMatch& match)
{
    // The variant holds pointers, so there are two things to test: get_if gives null for the other
    // kind of player, and the stored pointer may itself be null. At most one card is shown, and
    // neither if there is no player.
    const auto* batter = std::get_if<const ZBBatter*>(&result.playerOfTheMatch);
    const auto* bowler = std::get_if<const ZBBowler*>(&result.playerOfTheMatch);
    manOfMatchDetails->SetActive(batter && *batter);
    manOfMatchBowler->SetActive(bowler && *bowler);
    if (manOfMatchDetails->IsActive())
        manOfMatchDetails->Set(**batter);
    if (manOfMatchBowler->IsActive())
        manOfMatchBowler->Set(**bowler);

    scorecard->Set(match.GetInning());
    matchDetails->Setup(match);
    const bool hasWon = match.DidPlayerWinMatch();
    // The result is sounded here, where it is first told, and not again on the results screen after the match.
    ZBGameAudio::Play(hasWon ? art::Sfx::Victory : art::Sfx::Defeat);
    txtWinLoss->SetText(match.GetMatchResultText());
    txtWinLoss->SetColor(hasWon ? color::gold : color::text);
    rays->SetColor(hasWon ? color::gold.WithAlpha(0.6f) : color::info.WithAlpha(0.2f));
}

void ZBUIGameOverPanel::ShowStage(Stage next)
{
    stage = next;
    for (int index = 0; index < Count(pages); ++index)
        pages[index]->SetActive(index == stage);
    anim->Play(stageClips[stage]);

    // This mirrors the choice in OnClick, so that the prompt names the page the next tap will
    // open. Change the two together.
    const bool isManOfMatchNext = stage == resultStage && result.match && HasManOfMatchStage(*result.match);
    txtNext->SetText(stage == scorecardStage ? ""
                     : isManOfMatchNext      ? "<icon=touch_app> Tap for the player of the match"
                                             : "<icon=touch_app> Tap for the scorecard");
}

void ZBUIGameOverPanel::OnClick()
{
    // A tap during a clip is dropped, not queued, so each page finishes its entrance before the
    // next can start.
    if (anim->IsPlaying() || stage == scorecardStage || !result.match)
        return;
    ShowStage(stage == resultStage && HasManOfMatchStage(*result.match) ? manOfMatchStage : scorecardStage);
    // Runs after each step forward: twice on the path through the player of the match, once when
    // that page is skipped.
    Invoke(result.showWinner);
}

void ZBUIGameOverPanel::OnClickClose()
{
    button->SetInteractable(false);
    // The Continue button lies inside `hideFirst`, so hiding it also rules out a second press
    // during the delay.
    hideFirst->SetActive(false);
    showFirst->SetActive(true);
    scope.After(leaveSeconds, [this] { Invoke(onComplete); });
}

} // namespace luminars
