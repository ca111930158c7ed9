/*
 * Shows a season's quests as rows with progress, countdowns and claim buttons, or in their place a
 * spinner, a notice about the next season or a notice about the level needed. Set shows the
 * spinner, asks for a download and ends in SetBattlepassData, which picks the view; a running
 * season then fills the rows through LoadQuests and SetQuestProgress. The countdowns call Set
 * again when they run out, so the panel reloads itself. A press on a row ends in Claim, which
 * claims the XP, redraws and saves. After a match, SetUpdatedQuestsAfterMatch fills a single short
 * list without a download.
 */
#include "widgets/ui_quests_summary.h"

#include "art/pictures/picture_names.h"
#include "core/game_flow.h"
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "match/zb_match.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "widgets/ui_timer_label.h"

#include <algorithm>

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

constexpr int mostShownAfterMatch = 3;
constexpr float finishedAlpha = 0.6f;

bool IsClaimable(const ZBQuestProgression& record)
{
    return record.IsAvailable() && record.IsCompleted() && !record.isClaimed;
}

void RefreshRows(ui::Element& list)
{
    for (UIQuestItem* row : list.GetAllInChildren<UIQuestItem>())
        row->Refresh();
}

void ShowSeasonLogo(ui::Image& image, const std::string& seasonId)
{
    const std::string logo = ZBBattlepassProgress::GetBattlepassLogoCleanTexture(seasonId);
    // A season whose logo is not among the pictures gets the game mark instead.
    image.SetPicture(ui::Pictures::Has(logo) ? logo : art::picture::gameMark);
}

// A message in the middle of the panel.
template <class... Children>
ui::Piece<ui::Element> Notice(Children&&... children)
{
    return ui::Column(children...).CenterItems().Gap(theme::smallGap);
}

} // namespace

UIQuestItem::UIQuestItem()
{
    // One width for the last column, whichever of score, button, note, tick or lock it holds, so
    // the title and bar do not shift when these change places.
    constexpr float endWidth = 170;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(20)
        .Padding({16, theme::smallGap})
        .MinHeight(theme::tapSize + theme::gap)
        .Box(theme::ListRow()->box)
        .Add(ui::Column(ui::Picture(art::picture::Currency(CurrencyType::QuestXP)).Size(52),
                        theme::Subheading().TextSize(34).Tint(color::gold).CenterText().BIND(txtXP))
                 .Gap(0)
                 .Justify(Align::Center)
                 .Width(76),
             ui::Column(theme::Body().TextSize(28).Plain().BIND(txtTitle),
                        theme::ProgressBar().Height(14).BIND(fillProgress))
                 .Gap(8)
                 .Justify(Align::Center)
                 .Grow(),
             ui::Column(theme::Subheading().TextSize(40).CenterText().BIND(txtScore),
                        theme::PrimaryButton("Claim").MinWidth(0).Size(endWidth, theme::tapSize).BIND(btnClaim),
                        theme::Caption("Claim after the match").Tint(color::good).CenterText().BIND(claimLater),
                        theme::IconDisc("check", color::good).BIND(tick),
                        ui::Row(ui::Icon("lock", 32, color::quiet),
                                ui::Make<UITimerLabel>(UITimerLabel::Look::Bare).BIND(lockedTimeTimer))
                            .Gap(6)
                            .BIND(lockedTime))
                 .Gap(0)
                 .CenterItems()
                 .Width(endWidth));
}

void UIQuestItem::Set(Record record, std::function<void(Record)> onClick)
{
    progression = std::move(record);
    // Has to be read before the move below, which leaves onClick in an unspecified state.
    canClaimHere = onClick != nullptr;
    btnClaim->SetOnClick([this, onClick = std::move(onClick)] {
        // Tested again at the press, because the record may have changed since the button was last
        // drawn.
        if (progression && IsClaimable(*progression))
            Invoke(onClick, progression);
    });
    Refresh();
}

// Reads everything from the held record again, so it can follow a claim that was made elsewhere. A
// row without a record, or whose record has no quest, hides itself.
void UIQuestItem::Refresh()
{
    const ZBQuest* quest = progression ? progression->GetQuest() : nullptr;
    SetActive(quest != nullptr);
    if (!quest)
        return;

    const bool isAvailable = progression->IsAvailable();
    // Set before the score, whose visibility depends on this button. A claimable quest shows
    // either the button or the note below it, never both, and the note leaves the score in place.
    btnClaim->SetActive(canClaimHere && IsClaimable(*progression));
    claimLater->SetActive(!canClaimHere && IsClaimable(*progression));
    txtTitle->SetText(quest->GetReadableText());
    txtTitle->alpha = isAvailable && !progression->isClaimed ? 1 : finishedAlpha;
    txtXP->SetText(std::to_string(quest->xp));
    txtScore->SetText(FormatNumber(progression->progression, "N0") + " / " + FormatNumber(quest->amount, "N0"));
    // The button takes the score's place.
    txtScore->SetActive(!progression->isClaimed && !btnClaim->IsActive());
    tick->SetActive(progression->isClaimed);
    fillProgress->SetActive(!progression->isClaimed);
    fillProgress->SetFillAmount(progression->GetPercentage());
    lockedTime->SetActive(!isAvailable);
    if (!isAvailable)
        lockedTimeTimer->SetTimeExpire(progression->WhenUnlock());
}

UIQuestsSummary::UIQuestsSummary(Look look)
{
    // Each heading joins the headings list, which Reset hides and LoadQuests shows. The list after
    // a match goes straight to SetQuestProgress, so it does not bring them up.
    const auto heading = [this](std::string title, ui::Child logo, ui::Child timer) {
        return ui::Row(logo, theme::Subheading(std::move(title)), ui::Spacer(), timer)
            .Gap(theme::smallGap)
            .Height(60)
            .BIND(headings);
    };
    const auto timer = [](std::string caption) {
        return ui::Make<UITimerLabel>(UITimerLabel::Look::Chip, std::move(caption));
    };
    const auto column = [](auto&&... children) { return ui::Column(children...).Gap(theme::smallGap); };
    auto dailyHeading = heading("Daily quests", {}, timer("New in").BIND(timerDay));
    auto seasonHeading =
        heading("Season quests", ui::Picture().Size(60).Hidden(look == Look::Narrow).BIND(battlepassLogo),
                timer("Ends in").BIND(timerSeason));
    auto daily = column().BIND(dailyParent);
    auto permanent = column().BIND(permanentParent);

    if (look == Look::Wide) {
        Add(ui::Row(column(dailyHeading, ui::ScrollDown(std::move(daily)).Grow()).Grow(),
                    column(seasonHeading, ui::ScrollDown(std::move(permanent)).Grow()).Grow())
                .Gap(theme::panelPadding)
                .BIND(active));
    } else if (look == Look::Narrow) {
        Add(ui::ScrollDown(column(dailyHeading, daily, seasonHeading, permanent)).BIND(active));
    } else {
        Add(column(dailyHeading, daily, seasonHeading, permanent).BIND(active));
    }

    ui::Edit(*this).Add(
        Notice(ui::Picture(art::picture::gameMark).Size(200).BIND(nextBPLogo), theme::Heading("No season is running"),
               timer("Next season in").BIND(nextBPTimer))
            .BIND(inactive),
        Notice(ui::Picture(art::picture::gameMark).Size(200).BIND(unlockBPLogo),
               ui::Row(theme::Heading("Quests open at level"), theme::NumberDisc().BIND(txtUnlockLevel)))
            .BIND(unlockLevelGameobject),
        Notice(theme::Spinner()).Hidden().BIND(loading));
    // The views were built visible, so they are hidden here until there is data to show.
    Reset();
}

// Hides the lists and views but leaves their rows, the spinner and lastSetData as they are.
// Resetting the two timers also drops their reload actions, so a countdown set earlier cannot
// reload a panel that has been emptied.
void UIQuestsSummary::Reset()
{
    for (const auto& part : {dailyParent, permanentParent, active, inactive, unlockLevelGameobject})
        part->SetActive(false);
    for (const auto& heading : headings)
        heading->SetActive(false);
    timerSeason->Reset();
    timerDay->Reset();
}

// Whichever comes first, the download's answer or the end of the wait, draws the panel. An answer
// that comes after the wait still draws it once more with the newer data. The callbacks hold data
// by reference, so it has to outlive them.
void UIQuestsSummary::Set(ZBBattlepassData& data)
{
    for (const auto& part : {active, inactive, unlockLevelGameobject})
        part->SetActive(false);
    loading->SetActive(true);
    data.DownloadBattlepassData(scope.Guard([this, &data] { SetBattlepassData(data); }));

    // A download that fails never answers. The quests that are known already are better than a spinner for ever.
    constexpr float patience = 3;
    // Each call starts the wait anew. With calls at 0 and 2 seconds, the first wait would
    // otherwise end the second spinner at 3, after only one second.
    fallback.Cancel();
    fallback = scope.After(patience, [this, &data] {
        // The spinner is off once an answer has drawn the panel, and then there is nothing left to
        // do.
        if (loading->IsActive())
            SetBattlepassData(data);
    });
}

// Draws from the data as it stands, without asking for a download. The content is filled in before
// the view is chosen, even when the level notice will cover it.
void UIQuestsSummary::SetBattlepassData(ZBBattlepassData& data)
{
    loading->SetActive(false);
    const auto season = data.GetCurrentPass();
    if (season)
        ShowSeason(data);
    else
        ShowNextSeason(data);

    const bool canSee = ZBMainData::file->progressData.CanSeeBattlepass();
    // Exactly one of the three views is shown. Too low a level wins over everything else;
    // otherwise it depends on whether a season is running.
    active->SetActive(canSee && season);
    inactive->SetActive(canSee && !season);
    unlockLevelGameobject->SetActive(!canSee);
    if (canSee)
        return;
    // The number shown is one above the stored requirement: 4 reads as 5.
    txtUnlockLevel->SetText(std::to_string(ZBProgressData::BattlepassLevelReq() + 1));
    // Without a season the notice keeps the picture it has, which is the game mark at first.
    if (season)
        ShowSeasonLogo(*unlockBPLogo, season->id);
}

void UIQuestsSummary::ShowCurrent(ZBBattlepassData& data)
{
    // The session's countdown runs only while the panel is shown, so a session that ended while it was hidden has
    // fetched nothing, and its countdown is not started again for a time that has passed.
    const auto progress = data.GetCurrentProgress();
    // A session that ends at this very moment counts as ended. Without progress there is no
    // session to compare, so the panel is drawn from what is known.
    if (progress &&
        ZBBattlepassProgress::GetDayExpiryTime(progress->lastTime) <= ZBBackend::CalculateServerTimeCached())
        Set(data);
    else
        SetBattlepassData(data);
}

void UIQuestsSummary::ShowSeason(ZBBattlepassData& data)
{
    // Remembered so that Claim can reload the whole panel. It stays null on a panel that has only
    // shown the list after a match.
    lastSetData = &data;
    const auto progress = data.GetCurrentProgress();
    if (!progress)
        return;
    LoadQuests(progress);
    ShowSeasonLogo(*battlepassLogo, progress->id);
    // The rows do not need the dates, so they are shown anyway; only the countdowns are left out.
    if (!progress->season.HasReadableDates()) {
        timerSeason->Reset();
        timerDay->Reset();
        return;
    }
    // Goes through Set, as a new day or season needs a download. If the reload brings back the
    // same past time, the timer that has just fired stays unarmed, so it does not reload over and
    // over.
    const auto reload = [this, &data] { Set(data); };
    timerSeason->SetTimeExpire(progress->season.GetEndTime(), reload);
    timerDay->SetTimeExpire(ZBBattlepassProgress::GetDayExpiryTime(progress->lastTime), reload);
}

void UIQuestsSummary::ShowNextSeason(ZBBattlepassData& data)
{
    // With no next season known, the notice keeps the logo and countdown it has.
    if (const auto next = data.GetNextBattlepass(ZBBackend::lastCachedServerTime)) {
        nextBPTimer->SetTimeExpire(next->GetStartTime(), [this, &data] { Set(data); });
        ShowSeasonLogo(*nextBPLogo, next->id);
    }
}

void UIQuestsSummary::LoadQuests(std::shared_ptr<ZBBattlepassProgress> progress)
{
    if (!progress)
        return;
    for (const auto& heading : headings)
        heading->SetActive(true);
    // The rows sort the quest book and make the records they show, and both are saved, in one write.
    const SaveBatch oneWrite;
    SetQuestProgress(progress, *dailyParent, progress->quests.dailyQuests);
    SetQuestProgress(progress, *permanentParent, progress->quests.permanentQuests);
}

void UIQuestsSummary::SetQuestProgress(const std::shared_ptr<ZBBattlepassProgress>& progress, ui::Element& list,
                                       std::vector<ZBQuest>& quests)
{
    // Sorts the caller's vector in place, before row i is paired with quest i. From LoadQuests
    // that vector is the quest book itself, so its stored order changes too; after a match it is a
    // copy.
    GetSortedQuestsList(quests, *progress);
    list.SetActive(true);
    const auto rows = ui::PopulateUIList<UIQuestItem>(list, Count(quests));
    for (int i = 0; i < Count(rows); ++i) {
        UIQuestItem& row = *rows[i];
        // The handler shares ownership of progress, which keeps it alive while the row can still
        // be pressed. The button's position is read at the press, so the shower starts from where
        // the button is by then.
        auto onClaim = [this, progress, &row](const UIQuestItem::Record& record) {
            Claim(*progress, record, row.btnClaim->CanvasPosition());
        };
        // isInteractive is read when the rows are drawn. Turning it off later leaves their buttons
        // up, and Claim then ignores the press.
        row.Set(progress->quests.GetProgression(quests[i]),
                isInteractive ? std::function<void(UIQuestItem::Record)>(onClaim) : nullptr);
    }
}

// Ranks compare from left to right, with false before true. Open quests at 80% and 30% get a
// remainder of 0.2 and 0.7, so the first leads; a claimed one follows both, and a locked one comes
// last, placed by its day alone.
void UIQuestsSummary::GetSortedQuestsList(std::vector<ZBQuest>& quests, ZBBattlepassProgress& progress)
{
    // Whether it is locked, until which day, whether it is claimed, and how much is left to do.
    using Rank = std::tuple<bool, int, bool, float>;
    const ZBBattlepass* pass = ZBBackend::GetBattlepass(progress.season.id);
    std::map<std::string, Rank> ranks;
    // The ranks are worked out once, ahead of the sort, so that comparing two quests does not look
    // up or make records. Each quest gets an entry here, which the sort relies on.
    for (const ZBQuest& quest : quests) {
        // The season's own entry for the quest is preferred for telling whether and when it opens;
        // the quest as given stands in when the season or the entry is not found.
        const ZBQuest dated = pass ? pass->GetQuest(quest.id).value_or(quest) : quest;
        const auto record = progress.quests.GetProgression(quest);
        if (dated.IsActive(progress))
            ranks[quest.id] = {false, 0, record && record->isClaimed, record ? 1 - record->GetPercentage() : 1};
        else
            ranks[quest.id] = {true, dated.dayIndex, false, 0};
    }
    // Stable, so quests of equal rank, such as several not yet begun, keep their order.
    std::ranges::stable_sort(quests, {}, [&](const ZBQuest& quest) { return ranks.at(quest.id); });
}

bool UIQuestsSummary::SetUpdatedQuestsAfterMatch(const ZBMatch& match, std::shared_ptr<ZBBattlepassProgress> progress,
                                                 bool automaticallyClaimQuests)
{
    loading->SetActive(false);
    if (!progress)
        return false;

    ZBQuestsProgress& book = progress->quests;
    std::vector<ZBQuest> changed;
    std::vector<UIQuestItem::Record> records;
    for (const auto* list : {&book.dailyQuests, &book.permanentQuests}) {
        for (const ZBQuest& quest : *list) {
            if (match.GetQuestProgression(quest) > 0)
                changed.push_back(quest);
            // Collected for unchanged quests too, so automatic claiming is not limited to the rows
            // that are shown.
            if (auto record = book.GetProgression(quest, progress.get()))
                records.push_back(std::move(record));
        }
    }

    // Sorted before the cut, so that of five changed quests the three that rank first remain.
    GetSortedQuestsList(changed, *progress);
    changed.resize(std::min(Count(changed), mostShownAfterMatch));
    SetQuestProgress(progress, *permanentParent, changed);
    active->SetActive(!changed.empty());
    if (automaticallyClaimQuests) {
        // Claims on the quest book directly, without the currency shower, analytics event and save
        // that Claim adds.
        for (const auto& record : records)
            book.ClaimProgression(record);
        // The rows were drawn before the claims, and would offer them again.
        RefreshRows(*permanentParent);
    }
    return !changed.empty();
}

void UIQuestsSummary::Claim(ZBBattlepassProgress& progress, const UIQuestItem::Record& record, Vec2 from)
{
    // Catches a press on a row that was drawn while claiming was still allowed.
    if (!isInteractive)
        return;
    // Comes first, so that the analytics event, the redraw and the save all follow the claim.
    progress.ClaimProgression(record);
    GameFlow::Current().ShowCurrencyShower(CurrencyType::QuestXP, record->GetQuest()->xp, from, flyTo);
    ZBAnalytics::TrackEvent("BP_XP_Increase", {{"value", progress.Xp()}});
    if (lastSetData) {
        // Reloads the whole panel, so the claimed quest also moves to its new place in the order.
        Set(*lastSetData);
    } else {
        // The list after a match has no season to draw itself from again.
        RefreshRows(*permanentParent);
    }
    ZBMainData::SaveFile();
    GameFlow::Current().RefreshScreen();
}

} // namespace luminars
