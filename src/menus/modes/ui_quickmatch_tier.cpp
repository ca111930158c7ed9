/*
 * Builds one series panel of a quick match event: the match tiles, the price beside the play
 * button, and the prize. The constructors create every widget once, with all the faces it can
 * have, and `Setup` then switches the right ones on for a tier. `Setup` ends in `ShowReward`,
 * which may replace the hint that `Setup` has just written, so that order matters. `energyCost`
 * and `pack` are kept as members because `Update` goes on reading them afterwards, to colour the
 * price and to flip the prize preview.
 */
#include "menus/modes/ui_quickmatch_tier.h"

#include "art/ground/celebrations.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_pack_item.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "widgets/ui_currency_button.h"

#include <fmt/format.h>

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// Serves as width and minimum width at once, so the growing match column beside it cannot squeeze
// the prize.
constexpr float prizeWidth = 320;

} // namespace

// Builds three whole faces, of which `Setup` shows one. Each face binds its own number label into
// `txtIndex`, which therefore ends up with three labels.
UIQuickmatchTierMatch::UIQuickmatchTierMatch()
{
    // The disc carries the colour; the word under it is white where the tile is coloured, so that it reads.
    const auto state = [this](const ui::BoxStyle& look, std::string_view icon, Color tint, const char* word) {
        // Opacity picks the case. The future look has alpha 0.6, so its word takes the tint; a
        // look with full alpha gets the plain text colour.
        const Color ink = look.color.a < 1 ? tint : color::text;
        return ui::Column(theme::Title().TextSize(110).CenterText().BIND(txtIndex), theme::IconDisc(icon, tint, 76),
                          theme::Subheading(word).TextSize(38).Tint(ink).CenterText())
            .Box(look)
            .Gap(6)
            .Justify(Align::Center);
    };
    ui::BoxStyle next = theme::PanelBox(theme::Hue::Blue);
    next.outline = color::gold;
    next.outlineWidth = 6;
    const ui::BoxStyle future{.color = color::deep.WithAlpha(0.6f), .radius = theme::radius};
    ui::Edit(*this).Add(state(future, "lock", color::quiet, "Locked").BIND(stateFuture),
                        state(next, "sports_cricket", color::gold, "Next").BIND(statePlay),
                        state(theme::PanelBox(theme::Hue::Green), "check", color::good, "Won").BIND(stateComplete));
}

// At most one of the two flags may be true, or two faces would show at once.
// `UIQuickmatchTier::Setup` keeps to that: a tile is complete only without play-any, and playable
// only when it is the next one or play-any is on.
void UIQuickmatchTierMatch::Setup(int index, bool isComplete, bool isPlayable)
{
    statePlay->SetActive(isPlayable);
    stateComplete->SetActive(isComplete);
    stateFuture->SetActive(!isPlayable && !isComplete);
    // All three labels are written, hidden ones too. Numbers are padded to two digits: 3 becomes
    // 03 and 12 stays 12.
    for (const auto& label : txtIndex)
        label->SetText(fmt::format("{:02}", index));
}

UIQuickmatchTier::UIQuickmatchTier()
{
    ui::Edit(*this).Flow(ui::Flow::Row).Add(Matches().Grow(), Prize());
}

// Play, Locked and Event over share one row. `Setup` leaves exactly one of them active: Event over
// wins, then Locked, then Play.
ui::Piece<ui::Element> UIQuickmatchTier::Matches()
{
    return ui::Column(
               ui::Row(theme::Title().BIND(txtHeading), theme::Pill("Locked", color::quiet).BIND(stateLocked),
                       theme::Pill("Complete", color::good).BIND(stateComplete))
                   .AlignItems(Align::Center),
               theme::Body().BIND(txtHint),
               ui::Row().Gap(theme::smallGap).Margin({0, theme::smallGap}).MaxHeight(420).Grow().BIND(matchParent),
               ui::Row(ui::Column(theme::Caption("Entry").OneLine().Tint(color::text).CenterText(),
                                  ui::Make<UICurrencyButton>().BIND(currency))
                           .Gap(0)
                           .BIND(costParent),
                       theme::PrimaryButton("Play", "play_arrow").Grow().BIND(btnPlay),
                       theme::SecondaryButton("Locked", "lock").Disabled().Grow().BIND(btnDisabled),
                       theme::SecondaryButton("Event over", "timer_off").Disabled().Grow().BIND(stateOver))
                   .Height(theme::buttonHeight)
                   .BIND(playRow))
        .Gap(theme::smallGap)
        .Justify(Align::Center);
}

// The light, the pack and the Claimed mark are stacked in one place, and `ShowReward` chooses
// between the pack with its light and the mark.
ui::Piece<ui::Element> UIQuickmatchTier::Prize()
{
    return theme::Well(
               theme::Subheading("Series prize").Tint(color::gold).CenterText(),
               ui::Stack(ui::Make<art::Radiance>(color::gold).Cover().Margin(-theme::gap).BIND(prizeLight),
                         ui::Make<UIPackItem>(UIPackItem::Look::Picture)
                             .Size(220, 308)
                             .At(ui::anchor::center)
                             .IgnorePointer()
                             .BIND(rewardPack),
                         ui::Column(theme::IconDisc("check", color::good, 140), theme::Heading("Claimed").CenterText())
                             .Justify(Align::Center)
                             .BIND(stateClaimed))
                   .Grow(),
               theme::Subheading().Plain().TextSize(38).Wrap(2).CenterText().BIND(txtRewardName),
               theme::PrimaryButton("Claim").BIND(btnClaimReward))
        .Gap(8)
        .Padding(20)
        .Clip()
        .Width(prizeWidth)
        .MinWidth(prizeWidth)
        .AlignSelf(Align::Stretch);
}

// `tierIndex` must be a valid index into the event's tiers, and `tier.evt` must be set. For a tier
// of 5 matches, a `nextMatchIndex` of -2 means locked, 3 means that three are won and the fourth
// is next, and 5 means finished.
void UIQuickmatchTier::Setup(int tierIndex, int nextMatchIndex, int rawMatchIndex, const ZBQuickmatchTier& tier,
                             OnPlay onClick, Action onClaimReward)
{
    const bool canPlayAny = ZBUtil::IsPlayAnyQuickMatch();
    // Play-any lifts the lock, but it does not make a series finished; that depends on the index
    // alone.
    const bool isLocked = nextMatchIndex < 0 && !canPlayAny;
    const bool isFinished = nextMatchIndex >= tier.matchCount;
    const bool isOver = tier.evt->HasEnded();

    const auto pips = ui::PopulateUIList(*matchParent, std::max(0, tier.matchCount), [] {
        return ui::Make<UIQuickmatchTierMatch>().AlignSelf(Align::Stretch).Grow();
    });
    // With `nextMatchIndex` 3, tiles 0 to 2 are won, tile 3 is next and tile 4 is locked. Under
    // play-any every tile is playable and none is marked as won.
    for (int i = 0; i < Count(pips); ++i)
        pips[i]->Setup(i + 1, i < nextMatchIndex && !canPlayAny, i == nextMatchIndex || canPlayAny);

    txtHeading->SetText(fmt::format("SERIES {}/{}", tierIndex + 1, tier.evt->format.tiers.size()));
    txtHint->SetText(isFinished ? "Every match of this series is won."
                     : isLocked ? "Win the series before it to unlock."
                                : Counted(tier.evt->format.tiers[tierIndex].balls, "balls") +
                                      " a match. Win them all for the prize.");
    stateLocked->SetActive(isLocked);
    stateComplete->SetActive(isFinished);
    // A finished series hides the whole row, so the button states below matter only for an
    // unfinished one.
    playRow->SetActive(!isFinished);
    stateOver->SetActive(isOver);
    btnDisabled->SetActive(!isOver && isLocked);
    btnPlay->SetActive(!isOver && !isLocked);
    // Captures by value, because the click comes after `Setup` has returned and its arguments are
    // gone.
    btnPlay->SetOnClick([=] { Invoke(onClick, tierIndex, nextMatchIndex, rawMatchIndex); });

    energyCost = tier.energyCost;
    costParent->SetActive(energyCost > 0);
    currency->Set(CurrencyType::EC, energyCost);
    currency->SetEventCurrencySprite(tier.evt.get());
    ShowReward(tierIndex, isFinished, tier, std::move(onClaimReward));
}

// `record` is null when the event has no progress yet, in which case the first tier counts as the
// next to claim.
void UIQuickmatchTier::ShowReward(int tierIndex, bool isFinished, const ZBQuickmatchTier& tier, Action onClaimReward)
{
    const auto record = ZBMainData::file->progressData.specialEventProgressData.FindProgress(tier.evt->id);
    const bool isWaiting = ZBProgressData::CanClaimReward(record.get(), tierIndex, isFinished);
    // Claiming a tier counts all before it as claimed, so they are offered in order.
    const int nextToClaim = record ? std::max(0, record->lastRewardEarned) : 0;
    // With `lastRewardEarned` at 1, tier index 1 gets the button, while a waiting tier index 2
    // gets the hint to claim series 2 first.
    btnClaimReward->SetActive(isWaiting && tierIndex == nextToClaim);
    if (isWaiting && tierIndex > nextToClaim)
        txtHint->SetText(fmt::format("Claim the prize of series {} first.", nextToClaim + 1));

    pack = ZBBackend::GetPack(tier.rewardPack);
    // There is no separate flag for this: a finished series with nothing left to claim is taken as
    // claimed.
    const bool isClaimed = isFinished && !isWaiting;
    rewardPack->SetPack(pack);
    rewardPack->SetActive(pack && !isClaimed);
    prizeLight->SetActive(pack && !isClaimed);
    stateClaimed->SetActive(isClaimed);
    txtRewardName->SetText(pack ? pack->name : "");

    // The claim comes first, and a refusal ends the click before anything is tracked or awarded.
    // `pack` is read from the member at the time of the click, not captured. Saving comes last, so
    // it also covers what the callback changed.
    btnClaimReward->SetOnClick([this, record, tierIndex, onClaimReward = std::move(onClaimReward)] {
        if (!ZBProgressData::ClaimReward(record.get(), tierIndex))
            return;
        ZBAnalytics::TrackEvent("QuickmatchClaimReward", {{"tier", tierIndex}, {"quickmatchEventId", record->eventId}});
        if (pack)
            Menus().AwardPack(*pack, {}, false);
        else
            Log::Error("Series {} of the event {} has no prize that we know", tierIndex + 1, record->eventId);
        btnClaimReward->SetActive(false);
        Invoke(onClaimReward);
        ZBMainData::SaveFile();
    });
}

void UIQuickmatchTier::Update()
{
    // Checked on every update, so the price changes colour as soon as the balance does, without
    // another `Setup`.
    const bool canPay = ZBMainData::file->userData.Has(CurrencyType::EC, energyCost);
    currency->text->SetColor(canPay ? color::text : color::danger);

    // `time` starts at 0, so the first pass only counts down and a later one flips. The countdown
    // also runs on while no preview is showing, so a pack that appears late flips at once. The
    // pop-in plays even if the pack returns no tease item.
    if (time < 0 && pack && pack->onlyOneChoice && rewardPack->IsActive()) {
        time = flipTimeBetweenPrizes;
        if (const auto tease = pack->GetTeaseItem())
            rewardPack->SetTease(*tease);
        rewardPack->AnimatePopIn();
    }
    time -= Clock::step;
}

} // namespace luminars
