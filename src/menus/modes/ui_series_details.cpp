/*
 * Shows a challenge series as a scrolling row of match tiles with the prize at its end, beside a
 * panel that switches between a summary and the details of the picked match. `Set` is the way in:
 * it stores the record, clears the old selection and chooses between the locked, reward pending,
 * running and completed states. `BuildRow` then makes the tiles, and a delayed call opens the
 * match to play next. Tile clicks and paging in the details both end in `MarkSelected`, which
 * keeps the row, the summary and `selectedMatch` in step. Methods that use `progress` do not check
 * it, so `Set` must have accepted a record first.
 */
#include "menus/modes/ui_series_details.h"

#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "meta/zb_pack.h"
#include "meta/zb_series.h"
#include "widgets/ui_challenge_series_button.h"
#include "widgets/ui_challenge_series_match_details.h"
#include "widgets/ui_player_card.h"
#include "widgets/ui_reward_tile.h"
#include "widgets/zb_menu_audio.h"

#include <fmt/format.h>

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// Used for the layout of a tile and again in `ScrollTo`, which works out a tile's left edge from
// it.
constexpr float tileWidth = 216;
constexpr float prizeWidth = 300;
constexpr float tileHeight = 290;
constexpr float panelWidth = 740;
constexpr float unearnedAlpha = 0.2f;
constexpr float dimmedAlpha = 0.4f;
constexpr float fadeSeconds = 0.4f;
constexpr float scrollSeconds = 0.4f;
constexpr float selectDelay = 0.6f;
constexpr float claimPromptDelay = 0.8f;
constexpr float raysPeriod = 14;

using save::Progress;

// Centres the pill on the tile's top edge, so that it straddles the border.
ui::Piece<ui::Label> TopMark(std::string text, Color fill)
{
    return theme::Pill(std::move(text), fill).CenterOn(ui::anchor::top, {0, 2});
}

// The selected look is a full copy of the box with only the outline changed. Both have to be set
// together, or a selected tile would still show its former hue.
void SetHue(ui::Button& tile, theme::Hue hue)
{
    tile.box = theme::PanelBox(hue);
    tile.selectedLook = {tile.box};
    tile.selectedLook->box.outline = theme::SelectionBox().outline;
    tile.selectedLook->box.outlineWidth = theme::SelectionBox().outlineWidth;
}

} // namespace

// The stars are bound in order, so an index into `stars` is the number of the star. They share a
// stack with the lock, and `Set` shows either the stars or the lock.
UISeriesMatchCompletion::UISeriesMatchCompletion()
{
    auto starRow = ui::Row().Gap(4).Justify(Align::Center);
    for (int i = 0; i < ZBSeries::starsPerMatch; ++i)
        starRow->Add(ui::Picture(art::picture::goldStar).Size(54).BIND(stars));
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Size(tileWidth, tileHeight)
        .Padding({16, 20})
        .Gap(4)
        .Add(theme::Heading().CenterText().BIND(number), ui::Make<ZBLogoCreator>().Size(124).BIND(logo),
             ui::Stack(starRow, ui::Icon("lock", 48, color::quiet).BIND(locked)).Grow(),
             theme::IconDisc("check", color::good, 44).At(ui::anchor::topRight).BIND(completionCheckbox),
             TopMark("Next", color::good).BIND(currentObject));
}

void UISeriesMatchCompletion::Set(const ZBMatchData& match, int index, const State& state,
                                  std::function<void(int)> onSelectMatch)
{
    SetOnClick([index, onSelectMatch] { Invoke(onSelectMatch, index); });
    // Complete is tested first, so a match that is both complete and current gets the teal tile.
    SetHue(*this, state.isComplete ? theme::Hue::Teal : state.isCurrent ? theme::Hue::Blue : theme::Hue::Navy);
    completionCheckbox->SetActive(state.isComplete);
    currentObject->SetActive(state.isCurrent);
    locked->SetActive(!state.isPlayable);
    number->SetText(std::to_string(index + 1));
    // `finishedStars` lists star indices and is not a count: with 0 and 2 in it, the first and
    // third stars are bright and the second is faint.
    for (int i = 0; i < Count(stars); ++i) {
        stars[i]->SetActive(state.isPlayable);
        stars[i]->SetColor(Color::White().WithAlpha(luminars::Contains(state.finishedStars, i) ? 1 : unearnedAlpha));
    }
    logo->SetLogo(*match.GetOpponentTeam());
    logo->SetOpacity(state.isPlayable ? 1 : dimmedAlpha);
}

// The three captions at the bottom share one spot; `Set` activates exactly one of them.
UISeriesChallengePrizeItem::UISeriesChallengePrizeItem()
{
    ui::Edit(*this)
        .Size(prizeWidth, tileHeight)
        .Box(theme::PanelBox(theme::Hue::Purple))
        .Add(ui::Picture(art::picture::rays).Tint(color::gold).Size(270).CenterOn(ui::anchor::center).BIND(rays),
             ui::Row(ui::Picture().Size(140, 196).Angle(-5).BIND(rewardImage),
                     ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Width(120).Angle(5).BIND(teaseItemCard))
                 .Gap(0)
                 .CenterItems()
                 .Margin({0, 0, 0, 44}),
             ui::Row(ui::Icon("lock", 36), theme::Subheading("Series prize").TextSize(38))
                 .Gap(8)
                 .At(ui::anchor::bottom, {0, -16})
                 .BIND(locked),
             ui::Row(theme::IconDisc("check", color::good, 40), theme::Subheading("Claimed").TextSize(38))
                 .Gap(8)
                 .At(ui::anchor::bottom, {0, -16})
                 .BIND(claimed),
             theme::Pill("Tap to claim", color::gold).At(ui::anchor::bottom, {0, -16}).BIND(unclaimed));
}

// A series without a reward pack hides the tile. The click is wired up in every state, and
// `OnPrizeClicked` decides whether anything is due.
void UISeriesChallengePrizeItem::Set(const ZBSeriesProgress& series, Action onClicked)
{
    SetOnClick(std::move(onClicked));
    const ZBPack* pack = series.GetSeries() ? series.GetSeries()->GetRewardPack() : nullptr;
    SetActive(pack != nullptr);
    if (!pack)
        return;

    // The same test that `OnPrizeClicked` makes, so the tile does not invite a tap that would fail
    // there.
    const bool isComplete = Progress().HasCompletedSeries(*series.GetSeries());
    const bool isWaiting = isComplete && !series.IsPrizeClaimed();
    // Empty once the prize is claimed or if the pack has no tease card; the picture then stands
    // alone.
    const auto tease = pack->HasATeaseCard() && !series.IsPrizeClaimed() ? pack->GetTeaseItem() : std::nullopt;
    rewardImage->SetPicture(PlainPackPicture(*pack));
    rewardImage->alpha = series.IsPrizeClaimed() ? dimmedAlpha : 1;
    teaseItemCard->SetActive(tease.has_value());
    if (tease)
        teaseItemCard->SetReward(*tease);
    claimed->SetActive(series.IsPrizeClaimed());
    locked->SetActive(!isComplete && !series.IsPrizeClaimed());
    unclaimed->SetActive(isWaiting);
    rays->SetActive(isWaiting);
    // Old tweens are stopped first, so that another `Set` neither piles a second spin on the first
    // nor leaves a claimed prize pulsing.
    rays->KillTweens();
    unclaimed->KillTweens();
    if (isWaiting) {
        ui::Spin(*rays, raysPeriod);
        ui::Pulse(*unclaimed);
    }
}

// Layout.

UISeriesDetails::UISeriesDetails(ui::Child header)
{
    auto top = ui::Stack(header).Grow();
    if (top->Items().empty()) {
        top->Add(theme::Banner(theme::Hue::Blue, ui::Picture().Size(280).BIND(seriesLogo),
                               theme::Title().Grow().BIND(heading))
                     .Flow(ui::Flow::Row));
    }
    // The row and the lock note are stacked in one panel, as are the summary and the match
    // details. In each pair one is shown at a time.
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Add(ui::Column(
                 top,
                 theme::Panel(
                     ui::ScrollAcross(ui::Row().Gap(16).Padding({8, 30, 8, 4}).BIND(completionGroup)).BIND(rowScroller),
                     theme::EmptyNote("", "lock")
                         .With([this](auto& note) { txtUnlockReq = note.txtReason; })
                         .BIND(lockedGroup))
                     .Flow(ui::Flow::Stack)
                     .Padding({theme::smallGap, 0, theme::smallGap, 28})
                     .Height(tileHeight + 62))
                 .Grow(),
             ui::Stack(Summary(), ui::Make<UIChallengeSeriesMatchDetails>().Hidden().BIND(selectedMatchDetails))
                 .Width(panelWidth)
                 .AlignSelf(Align::Stretch));
    // Paging goes straight to `MarkSelected`, since the details already show the new match;
    // `OnSelectMatch` would set them a second time.
    selectedMatchDetails->onPaged.Add([this](int index) { MarkSelected(index); });
}

// Holds the faces for the next match and for a completed series, and all three buttons. `Set` and
// `SetSelectedMatchData` switch between them.
ui::Piece<ui::Element> UISeriesDetails::Summary()
{
    const auto lit = [](ui::Child picture) { return ui::Stack(theme::Glow().Size(360), picture).Grow(); };
    return theme::Panel(
               ui::Column(theme::Subheading("Your opponents").Tint(color::quiet).CenterText(),
                          lit(ui::Make<ZBLogoCreator>().Size(230).BIND(opponentLogo)).MinHeight(230),
                          theme::Heading().Plain().CenterText().BIND(opponent))
                   .Gap(0)
                   .Grow()
                   .BIND(nextMatch),
               ui::Column(lit(ui::Picture(art::picture::goldCup).Size(320)),
                          theme::Title("Series complete").Tint(color::gold).CenterText(),
                          theme::Caption("Play any match again for the stars that it still holds").CenterText())
                   .Gap(theme::smallGap)
                   .Grow()
                   .BIND(seriesCompleted),
               theme::Well(ui::Column(theme::Subheading("Series prize").Tint(color::gold),
                                      theme::Body("Win every match of the series to take it"))
                               .Gap(4)
                               .Justify(ui::Align::Center)
                               .Grow(),
                           ui::Row().Gap(theme::smallGap).BIND(rewardsGroup))
                   .Flow(ui::Flow::Row)
                   .AlignItems(ui::Align::Center)
                   .Padding({theme::gap, 8}),
               theme::PrimaryButton("Play", "play_arrow").OnClick([this] { PlayMatch(); }).BIND(playMatchButton),
               theme::SecondaryButton("Reach level", "lock")
                   .Add(theme::Subheading().BIND(txtLevelReq))
                   .Disabled()
                   .BIND(levelRequiredButton),
               theme::GoldButton("Series reward", "card_giftcard")
                   .OnClick([this] { GetSeriesRewards(); })
                   .BIND(btnSeriesCompleteReward))
        .Gap(16)
        .BIND(summary);
}

// Behaviour.

void UISeriesDetails::OnEnable()
{
    // Starts from 0 each time it is enabled, so the screen fades in again on every visit.
    alpha = 0;
    ui::FadeTo(*this, 1, fadeSeconds);
}

// A null record, or one without a series, leaves the screen as it was. The record is taken by
// value, so passing `progress` itself is fine even though it is moved back into the member.
void UISeriesDetails::Set(std::shared_ptr<ZBSeriesProgress> record)
{
    const ZBSeries* series = record ? record->GetSeries() : nullptr;
    if (!series)
        return;
    // Must run before `progress` is replaced. Refreshing the same record keeps the row where the
    // player left it, and only another record starts from the left.
    if (record != progress)
        rowScroller->ScrollTo(0);
    progress = std::move(record);
    // The selected match and a selection still waiting on its delay belong to the former state,
    // and the delayed one holds an index that may not fit the new row.
    selectedMatch = nullptr;
    selecting.Cancel();
    SetMatchDetailsOpen(false);
    if (heading) {
        heading->SetText(series->GetTitle(false));
        seriesLogo->SetPicture(SeriesLogoPicture(*series));
    }

    const bool isComplete = progress->IsSeriesComplete();
    const bool isRewardPending = isComplete && ZBMainData::file->userData.HasPendingSeriesRewards();
    // A pending reward overrides the lock, so the row stays visible while it waits.
    const bool isLocked = !isRewardPending && !Progress().HasCompletedSeriesRequirement(*series);
    seriesCompleted->SetActive(isComplete);
    btnSeriesCompleteReward->SetActive(isRewardPending);
    lockedGroup->SetActive(isLocked);
    rowScroller->SetActive(!isLocked);
    SetSelectedMatchData(isLocked ? nullptr : progress->GetNextMatch());
    ShowRewards(*series);
    if (isLocked) {
        const ZBSeries* required = series->GetRequiredSeriesToComplete();
        txtUnlockReq->SetText(required ? fmt::format("Complete {} to unlock", required->GetTitle(true)) : "");
        return;
    }

    const int lastWon = BuildRow(*series);
    if (isRewardPending)
        return;
    // If matches 0 to 2 are won, `lastWon` is 2 and tile 3 opens. `OnSelectMatch` clamps the
    // index, so a won last match cannot lead past the end.
    if (progress->GetNextMatch()) {
        selecting = scope.After(selectDelay, [this, lastWon] { OnSelectMatch(lastWon + 1); });
    } else if (isComplete) {
        // With five matches this scrolls to index 3, which brings the end of the row and the prize
        // into view. For a single match the index is -1, and `ScrollTo` clamps it to 0.
        selecting = scope.After(selectDelay, [this] { ScrollTo(Count(completionObjects) - 2); });
        ShowClaimPrompt();
    }
}

// Returns the index of the last completed match, or -1 if none is complete. The tiles are added in
// the order of `GetMatches`, so one index serves for both lists.
int UISeriesDetails::BuildRow(const ZBSeries& series)
{
    completionGroup->DestroyChildren();
    completionObjects.clear();
    int lastWon = -1;
    for (const ZBMatchData* match : series.GetMatches()) {
        const int index = Count(completionObjects);
        // Has to be settled before the tile is set, because `isPlayable` depends on the updated
        // `lastWon`. With matches 0 and 1 won, index 2 is playable as 1 >= 1, but index 3 is not
        // as 1 < 2. Index 0 is always playable, since -1 >= -1.
        const bool isComplete = progress->IsMatchComplete(*match);
        if (isComplete)
            lastWon = index;
        completionGroup->Add(ui::Make<UISeriesMatchCompletion>().BIND(completionObjects))
            .Set(*match, index,
                 {.isComplete = isComplete,
                  .isCurrent = match == progress->GetNextMatch(),
                  .isPlayable = lastWon >= index - 1,
                  .finishedStars = progress->GetStars(*match)},
                 [this](int picked) { OnSelectMatch(picked); });
    }
    // The prize is not added to `completionObjects`, so it can never be selected as a match.
    completionGroup->Add(ui::Make<UISeriesChallengePrizeItem>().Name("prize")).Set(*progress, [this] {
        OnPrizeClicked();
    });
    return lastWon;
}

void UISeriesDetails::ShowRewards(const ZBSeries& series)
{
    constexpr float rewardWidth = 170;
    const std::vector<ZBReward> rewards = series.Rewards();
    UIRewardTile::Fill(*rewardsGroup, rewards, rewardWidth);
    // Hides the parent, so the text beside the rewards goes with them.
    rewardsGroup->ParentElement()->SetActive(!rewards.empty() && !progress->IsSeriesComplete());
}

void UISeriesDetails::ShowClaimPrompt()
{
    // Only a player who is on this tutorial step sees the prompt, and finishing it moves them past
    // the step.
    constexpr auto step = TutorialProgress::GetSeriesReward;
    if (!Progress().IsOnTutorialStep(step))
        return;
    // Seen through, the prompt is not shown again after a kill.
    const Action finish = [] {
        Progress().FinishedTutorialStep(step);
        ZBMainData::SaveFile();
    };
    Menus().DelayBlock(claimPromptDelay, [finish] {
        Menus().ftue->ShowFTUE(FTUEStep::FTUE_ClaimPrize, finish, nullptr, false, "We got a prize!",
                               "Win more packs and players");
    });
}

// Null hides the opponent and both buttons and leaves their texts alone. Otherwise exactly one
// button shows: with a required level of 5, a player at level 4 sees the level button and one at
// level 5 sees Play.
void UISeriesDetails::SetSelectedMatchData(const ZBMatchData* match)
{
    const bool hasLevel = match && ZBMainData::file->userData.Get(CurrencyType::Level) >= match->reqLevel;
    nextMatch->SetActive(match != nullptr);
    playMatchButton->SetActive(hasLevel);
    levelRequiredButton->SetActive(match && !hasLevel);
    if (!match)
        return;
    opponent->SetText(match->GetMatchTitle());
    opponentLogo->SetLogo(*match->GetOpponentTeam());
    txtLevelReq->SetText(std::to_string(match->reqLevel));
}

bool UISeriesDetails::IsMatchDetailsOpen() const
{
    return selectedMatchDetails->IsActive();
}

void UISeriesDetails::SetMatchDetailsOpen(bool isOpen)
{
    // Tested before the details are activated, as they would otherwise count as open already.
    // Picking another match while they are open does not slide them in again.
    if (isOpen && !IsMatchDetailsOpen())
        ui::SlideIn(*selectedMatchDetails, {theme::margin, 0});
    selectedMatchDetails->SetActive(isOpen);
    summary->SetActive(!isOpen);
}

// Cancels the delayed selection first, so that it cannot replace the match the player has just
// picked. The empty check comes before the clamp, whose upper bound would be -1 without tiles.
void UISeriesDetails::OnSelectMatch(int matchIndex)
{
    selecting.Cancel();
    if (completionObjects.empty())
        return;
    matchIndex = Clamp(matchIndex, 0, Count(completionObjects) - 1);
    MarkSelected(matchIndex);
    SetMatchDetailsOpen(true);
    // The record goes in before the index, which counts within that record's series.
    selectedMatchDetails->Set(progress);
    selectedMatchDetails->SetCurrentMatch(matchIndex);
}

// The index is not clamped here, so it must already be valid for both the tiles and the series'
// matches.
void UISeriesDetails::MarkSelected(int matchIndex)
{
    for (const auto& element : completionObjects)
        element->Unselect();
    completionObjects[matchIndex]->Select();
    selectedMatch = progress->GetSeries()->GetMatches()[matchIndex];
    // The summary names the match that its Play starts.
    if (progress->GetNextMatch())
        SetSelectedMatchData(MatchToPlay());
    ScrollTo(matchIndex);
    ZBMenuAudio::SeriesSelectMatch();
}

void UISeriesDetails::ScrollTo(int matchIndex)
{
    if (!completionObjects.empty()) {
        const ui::Element& element = *completionObjects[Clamp(matchIndex, 0, Count(completionObjects) - 1)];
        // The match before it stays in view, unless that would hide the prize of a finished series.
        const float lead = progress->IsSeriesComplete() ? 0 : tileWidth + theme::gap;
        // A tile centred at x = 1000 has its left edge at 1000 - 108 = 892. In an unfinished
        // series another 216 plus the gap comes off, and the clamp keeps the result within the
        // scroll range.
        rowScroller->ScrollTo(
            Clamp(element.LayoutRect().Center().x - tileWidth / 2 - lead, 0, rowScroller->MaxScroll()), scrollSeconds);
    }
}

void UISeriesDetails::OnPrizeClicked()
{
    const ZBSeries& series = *progress->GetSeries();
    const ZBPack* pack = series.GetRewardPack();
    // `ClaimPrize` stands last because it changes the record; it must not run unless there is a
    // pack and the series is complete.
    if (!pack || !Progress().HasCompletedSeries(series) || !progress->ClaimPrize())
        return;
    ZBMainData::file->userData.ShowPendingSeriesRewards();
    // It saves the claim together with the pack.
    Menus().AwardPack(
        *pack, [] { Menus().menuSystem->RefreshMenu(); }, false);
    // Rebuilds the tiles so that the prize shows as claimed. As it is the same record, the row
    // does not jump back to the start.
    Set(progress);
}

void UISeriesDetails::GetSeriesRewards()
{
    btnSeriesCompleteReward->SetActive(false);
}

// Falls back to the next match when nothing is selected or the selected match cannot be played
// yet. The result is null if there is no next match either, so callers have to check it.
const ZBMatchData* UISeriesDetails::MatchToPlay() const
{
    return selectedMatch && progress->CanPlayMatch(*selectedMatch) ? selectedMatch : progress->GetNextMatch();
}

void UISeriesDetails::PlayMatch()
{
    selecting.Cancel();
    // The first play of a series replaces `progress` with the started record and saves it. That
    // has to happen before `MatchToPlay`, which asks `progress` what can be played.
    if (const ZBSeries& series = *progress->GetSeries(); !Progress().HasStartedSeries(series)) {
        progress = Progress().StartSeries(series);
        ZBMainData::SaveFile();
    }
    if (const ZBMatchData* match = MatchToPlay()) {
        // Set before the match is launched, so that the tracker already has the genre when play
        // begins.
        ZBMatchTracker::SetCurrentGenre(ZBMatchTracker::ZBMatchGenre::StarChallenges);
        Menus().PlaySeriesMatch(*match);
    }
}

} // namespace luminars
