/*
 * Shows the player's pack slots as a row of tiles, a popup for the pack of one tile, and a button
 * that sums the slots up in one line. All three read the saved slots through Slots(). The popup
 * starts, shortens or opens a pack through the actions the bar hands it: the bar changes the slot
 * and lays its tiles out again, and then the popup refreshes itself or closes. Slots are validated
 * against the clock before their state is relied on, so the order of validating, then drawing,
 * matters throughout.
 */
#include "menus/squad/ui_bag_control.h"

#include "art/ground/celebrations.h"
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/interface.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_house_ad_card.h"
#include "meta/zb_pack.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_timer_label.h"
#include "widgets/zb_menu_audio.h"

#include <algorithm>

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;
using State = ZBPackSlotData::UnlockState;

// Seconds between the popup's refresh and the tutorial's hint on the start button.
constexpr float promptDelay = 0.8f;

using save::Progress;

ZBPackSlotProgressData& Slots()
{
    return Progress().packSlots;
}

// Slots move up as packs are taken out. One that has gone gives an index past the end.
int IndexOf(const std::shared_ptr<ZBPackSlotData>& slot)
{
    // With packs A, B and C, C has index 2. Once A is taken out, C has index 1, and A itself gives
    // 2, the new size of the list.
    return static_cast<int>(std::ranges::find(Slots().packsToOpen, slot) - Slots().packsToOpen.begin());
}

} // namespace

// Builds the popup once, hidden and without a slot. Setup must run before anything here reads the
// slot.
UIPackInfoSpeedUp::UIPackInfoSpeedUp()
{
    auto showcase = theme::Banner(theme::Hue::Blue,
                                  ui::Stack(ui::Make<art::Radiance>(color::info).Size(520).CenterOn(ui::anchor::center),
                                            ui::Make<UIPackItem>(UIPackItem::Look::Picture).BIND(pack))
                                      .Grow(),
                                  ui::Column(theme::Body().OneLine().CenterText().BIND(txtState),
                                             ui::Make<UITimerLabel>(UITimerLabel::Look::Bare).BIND(timer))
                                      .Gap(0))
                        .Clip()
                        .Width(440)
                        .AlignSelf(Align::Stretch);
    ui::Edit(*timer->txtTimer).TextSize(72);

    auto buttons =
        ui::Row(
            theme::PrimaryButton("Start unlock", "lock_open").BIND(btnStartUnlock).OnClick([this] { StartUnlock(); }),
            theme::Caption("Another pack is unlocking").CenterText().BIND(btnAnotherPackUnlocking),
            ui::Column(
                theme::Subheading().TextSize(34).CenterText().BIND(txtReduceText),
                theme::SecondaryButton("WATCH", "play_circle_filled").BIND(btnVideo).OnClick([this] { WatchVideo(); }))
                .Gap(8)
                .BIND(videoOffer),
            ui::Make<UIButtonCurrency>("Open now", color::gold).BIND(btnGold),
            theme::PrimaryButton("Open").BIND(btnOpennow).OnClick([this] { OpenNow(); }))
            .AlignItems(Align::End);
    // Refresh shows just some of these choices at a time, so each may grow to share the row's
    // width.
    for (ui::Element* choice : buttons->Items())
        choice->EditLayout().grow = 1;
    // The row lines its items up at the bottom for the buttons' sake; a bare caption would sit too
    // low there.
    btnAnotherPackUnlocking->EditLayout().alignSelf = Align::Center;

    auto popup = theme::Popup(
        theme::PopupOptions{.width = 1360, .height = 780},
        ui::Row(showcase,
                ui::Column(theme::Caption().Plain().Wrap(2).BIND(txtDescription),
                           theme::Well(theme::Subheading("Contains").Tint(color::gold),
                                       ui::ScrollDown(theme::Body().Plain().TopText().BIND(txtContents)).Grow())
                               .Gap(8)
                               .Grow(),
                           buttons)
                    .Grow())
            .Gap(theme::panelPadding)
            .Grow());
    panel = popup->panel;
    txtHeader = popup->txtTitle;
    // The popup's own back button serves as the close button. The bar gives it its click action,
    // and Update clicks it for the back key.
    infoClose = popup->btnBack.Get();
    infoClose->name = "infoClose";
    ui::Edit(*this).Cover().BlockPointer().Hidden().Add(popup);
}

// Can be called again for another slot, as the bar keeps one popup. The shared pointer keeps the
// slot readable here even after it has left the list of packs.
void UIPackInfoSpeedUp::Setup(std::shared_ptr<ZBPackSlotData> shownSlot, Actions slotActions, bool isAnotherUnlocking)
{
    slot = std::move(shownSlot);
    actions = std::move(slotActions);
    isAnotherPackUnlocking = isAnotherUnlocking;
    SetAsLastSibling();
    SetActive(true);
    ui::PopIn(*panel);
    Refresh();
}

void UIPackInfoSpeedUp::Refresh()
{
    pack->SetBag(*slot);
    const ZBPack* held = slot->GetPack();
    txtHeader->SetPlainText(held ? held->name : "Unknown pack");
    txtDescription->SetText(held ? held->description : "");
    txtDescription->SetActive(held && !held->description.empty());
    txtContents->SetText(held ? held->GetWhatItContains() : "");

    const bool isQueued = slot->state == State::Queued, isUnlocking = slot->state == State::Unlocking;
    // Remembered so that FollowClock can tell when the text chosen below no longer holds.
    isReadyPackAhead = Slots().HasPackReadyToOpen() != nullptr;
    // Clears the countdown of an earlier state or slot; it is set again just for a pack that is
    // unlocking.
    timer->Reset();
    if (isUnlocking) {
        txtState->SetText("Unlocks in");
        // The order counts: onTimerFinish makes the bar validate its slots, and Refresh then reads
        // the state which that left.
        timer->SetTimeExpire(UnlockTimeOnDevice(*slot), [this] {
            Invoke(actions.onTimerFinish);
            Refresh();
        });
    } else if (!isQueued) {
        txtState->SetText("Ready to open!");
    } else if (isReadyPackAhead) {
        txtState->SetText("Open your ready pack first");
    } else {
        txtState->SetText("Takes " + UITimerLabel::GetFormatted(slot->GetUnlockDuration()));
    }

    btnGold->Set(CurrencyType::GD, slot->GetInstaUnlockCost(), [this] { PayToOpen(); });
    btnGold->SetActive(isQueued || isUnlocking);
    // Takes the place of the gold button, so one of the two is on show in whatever state the slot
    // is.
    btnOpennow->SetActive(!btnGold->IsActive());
    btnStartUnlock->SetActive(isQueued && !isAnotherPackUnlocking);
    btnStartUnlock->SetInteractable(held && Slots().CanStartUnlockingSlot());
    // ShowInfo and FollowClock set this flag for a queued slot, where the caption stands in for
    // the start button.
    btnAnotherPackUnlocking->SetActive(isAnotherPackUnlocking);
    ShowVideoOffer();
    // Comes last, because it may disable buttons that the lines above have just enabled.
    CheckTutorial();
}

// The price and what a video would do change with the time left, so the popup reads the clock again while it is
// open. Only the texts change: the tutorial may have disabled the buttons. A waiting pack depends on the one that
// unlocks ahead of it, which becomes ready meanwhile.
void UIPackInfoSpeedUp::FollowClock()
{
    if (slot->state == State::Unlocking) {
        btnGold->txtCurrencyAmount->SetText(FormatNumber(slot->GetInstaUnlockCost(), "N0"));
        ShowVideoText();
        return;
    }
    if (slot->state != State::Queued)
        return;
    // The pack that unlocks ahead has no timer in this popup, so its state has to be brought up to
    // date before it is asked about.
    for (const auto& other : Slots().packsToOpen)
        Slots().ValidatePack(*other);
    if (Slots().HasPackUnlocking() != isAnotherPackUnlocking ||
        (Slots().HasPackReadyToOpen() != nullptr) != isReadyPackAhead) {
        // Refresh reads the ready pack by itself but relies on this flag, which otherwise comes
        // from Setup.
        isAnotherPackUnlocking = Slots().HasPackUnlocking();
        Refresh();
    }
}

// Kept apart from ShowVideoOffer so that FollowClock can renew the text each second without
// touching the button. If 45 minutes would remain after the video, it reads "REDUCE TO 45 MIN".
void UIPackInfoSpeedUp::ShowVideoText()
{
    const TimeSpan afterAd = Slots().DurationAfterAd();
    if (slot->WillAdOpenPack(afterAd))
        txtReduceText->SetText(slot->hasReducedTime ? "ALREADY WATCHED" : "OPEN NOW");
    else
        txtReduceText->SetText(fmt::format("REDUCE TO {} MIN", afterAd.TotalMinutes()));
}

void UIPackInfoSpeedUp::ShowVideoOffer()
{
    ShowVideoText();
    btnVideo->SetText(slot->hasReducedTime ? "DONE" : "WATCH");
    btnVideo->SetInteractable(Slots().CanWatchVideo(*slot));
    videoOffer->SetActive(slot->state == State::Unlocking);
}

// Handles two steps. While the player is to wait for the first pack, gold and video are disabled,
// and the step counts as finished once the open button appears, not when it is pressed. In the
// step before, a delayed hint points at the start button.
void UIPackInfoSpeedUp::CheckTutorial()
{
    using enum TutorialProgress;
    if (Progress().IsOnTutorialStep(EndUnlockingPack)) {
        btnGold->SetAvailable(false);
        btnVideo->SetInteractable(false);
        if (btnOpennow->IsActive())
            Progress().FinishedTutorialStep(EndUnlockingPack);
        return;
    }
    // The exchange stands last so that the flag is set only when a hint really follows. Refresh
    // may run again during the delay, and the flag then keeps a second hint from being queued.
    const bool canStart = btnStartUnlock->IsActive() && btnStartUnlock->IsInteractable();
    if (!Progress().IsOnTutorialStep(StartUnlockingPack) || !canStart || std::exchange(isPromptComing, true))
        return;

    const Action finish = scope.Guard([this] {
        Progress().FinishedTutorialStep(StartUnlockingPack);
        Refresh();
    });
    Menus().DelayBlock(promptDelay, scope.Guard([this, finish] {
        // Cleared before the check, so that a popup closed during the delay can prompt again when
        // it is next opened.
        isPromptComing = false;
        if (IsActive()) {
            Menus().ftue->ShowFTUE(FTUEStep::FTUE_StartUnlockingPack, finish, btnStartUnlock.Get(), false,
                                   "Start unlocking!", "Click here!");
        }
    }));
}

void UIPackInfoSpeedUp::StartUnlock()
{
    // Finished first, so that the save made by onStartUnlock comes after it.
    Progress().FinishedTutorialStep(TutorialProgress::StartUnlockingPack);
    Invoke(actions.onStartUnlock);
    ui::Punch(*pack, 0.12f);
    Refresh();
    // Other buttons have just taken this one's place, and a double tap must not land on them.
    constexpr float doubleTapSeconds = 0.4f;
    Menus().DelayBlock(doubleTapSeconds);
}

// The bar's action closes the popup too, through ClickHide; hiding it a second time changes
// nothing.
void UIPackInfoSpeedUp::OpenNow()
{
    Invoke(actions.onPackUnlock);
    Hide();
}

// The purchase is possible only while the slot is still in the list and its pack is known, since
// otherwise the gold would bring no pack.
void UIPackInfoSpeedUp::PayToOpen()
{
    // The price of this moment, which is never more than the one on show.
    Menus().Buy({
        .currency = CurrencyType::GD,
        .price = slot->GetInstaUnlockCost(),
        .asksFirst = false,
        .isPossible = [this] { return luminars::Contains(Slots().packsToOpen, slot) && slot->GetPack(); },
        .give = [this] { OpenNow(); },
        .onTooPoor =
            [this] {
                Log::Error("NOT ENOUGH GOLD, GO TO STORE");
                // The popup lies in the menu system's popup layer and not in the bar's menu, so it
                // is closed before the store is opened.
                Hide();
                Menus().GoToGoldBuy(StoreTab::Gold);
            },
    });
}

void UIPackInfoSpeedUp::WatchVideo()
{
    // The bar shortens the wait, saves and rebuilds first; Refresh then shows the new time, or the
    // open button if the pack is ready.
    UIHouseAdCard::ShowRewarded(scope.Guard([this] {
        Invoke(actions.onVideoWatched);
        Refresh();
    }));
}

void UIPackInfoSpeedUp::Update()
{
    // Counts down to the next reading of the clock, about one a second. It starts at 0, so the
    // first update after a slot is set reads at once.
    if (slot && (refreshSeconds -= Clock::step) <= 0) {
        refreshSeconds = 1;
        FollowClock();
    }
    const MenuSystem& menus = *Menus().menuSystem;
    // Whatever lies over the popup should get the back key first. TakeBackKey is therefore asked
    // last, when nothing covers the popup.
    const bool isCovered = (menus.CurrentMenu() && menus.CurrentMenu()->isPopupMenu) || Menus().ftue->IsShown() ||
                           UIHouseAdCard::IsShowing();
    if (!isCovered && !menus.disableBackButton && ui::Interface::TakeBackKey())
        infoClose->Click();
}

UIBagControl::UIBagControl()
{
    ui::Edit(*this).Flow(ui::Flow::Row).Gap(16).MinHeight(200);
}

UIBagControl::~UIBagControl()
{
    // The popup is a child of the popup layer, not of the bar, and would otherwise outlive it with
    // actions that point to the bar.
    if (packInfo)
        packInfo->Destroy();
}

void UIBagControl::OnEnable()
{
    ZBUserData::OnNewPackAwarded.Subscribe(whileEnabled, [this](const ZBPack&) { OnNewPackAwarded(); });
}

void UIBagControl::OnDisable()
{
    // Hiding the bar does not hide a popup that hangs in another layer.
    HideInfo();
}

// Lays out one tile per slot, whether it is filled or not. It also serves as the rebuild after
// each change, when an empty `onChange` keeps the earlier one.
void UIBagControl::Setup(Action onChange, bool hide)
{
    if (onChange)
        onPackChange = std::move(onChange);
    hideWhenClosed = hide;

    // Each tile's marker depends on the state of the others.
    for (const auto& slot : Slots().packsToOpen)
        Slots().ValidatePack(*slot);

    const auto makeTile = [] { return ui::Make<UIPackItem>(UIPackItem::Look::Slot).Name("slot").Grow(); };
    packs.clear();
    for (UIPackItem* tile : ui::PopulateUIList(*this, Slots().SlotCount, makeTile, ui::Existing::Reuse)) {
        // Taken before the tile is added, so it is the tile's own index. With two packs held,
        // tiles 0 and 1 show them and any further tile is emptied.
        const int index = Count(packs);
        packs.emplace_back(tile);
        tile->ShowPlain(showsPlainPacks);
        const auto slot = HasIndex(Slots().packsToOpen, index) ? Slots().packsToOpen[index] : nullptr;
        // Tiles are reused, so one without a pack must be cleared of what it showed before.
        if (!slot || slot->state == State::Complete) {
            tile->SetEmpty();
            continue;
        }
        tile->SetBag(*slot, [this] { Rebuild(); });
        // Keeps the slot itself rather than its index, which shifts when an earlier pack is taken
        // out.
        tile->SetOnClick([this, slot] { ShowInfo(slot); });
    }
}

void UIBagControl::ShowInfo(const std::shared_ptr<ZBPackSlotData>& slot)
{
    // Made at the first tap and then used again for each slot.
    if (!packInfo) {
        Menus().menuSystem->popupLayer->Add(ui::Make<UIPackInfoSpeedUp>().BIND(packInfo));
        packInfo->infoClose->SetOnClick([this] { ClickHide(); });
    }
    const auto shortenWait = [this, slot] {
        Slots().WatchVideoReduceTime(*slot);
        ZBMainData::SaveFile();
        Rebuild();
    };
    const auto startUnlock = [this, slot] {
        // The index is looked up at the moment of the press, not when the popup was opened.
        Slots().StartUnlockingSlot(IndexOf(slot));
        ZBMenuAudio::BagStartUnlock();
        ZBMainData::SaveFile();
        Rebuild();
        Invoke(onPackChange);
    };
    packInfo->Setup(slot,
                    {.onPackUnlock = [this, slot] { CompletePackUnlock(IndexOf(slot)); },
                     .onVideoWatched = shortenWait,
                     .onTimerFinish = [this] { Rebuild(); },
                     .onStartUnlock = startUnlock},
                    Slots().HasPackUnlocking() && slot->state == State::Queued);
}

// Taking the pack out and awarding it fall under one SaveBatch, which ends with the inner block,
// before the tiles are laid out again. If no pack comes back, nothing is awarded, but the bar is
// still rebuilt.
void UIBagControl::CompletePackUnlock(int slotIndex, Action onChange)
{
    {
        const SaveBatch together;
        if (const ZBPack* pack = Slots().CompletePackUnlock(slotIndex))
            Menus().AwardPack(
                *pack, [] { OnPackOpened.Raise(); }, false);
    }
    // Passes true for hiding, which ClickHide reads next: it closes the popup if that is open, and
    // otherwise the bar itself.
    Setup(std::move(onChange), true);
    ClickHide();
}

// Works in two stages: with the popup open, the first call closes it and a second one hides the
// bar.
void UIBagControl::ClickHide()
{
    if (IsShowingInfo())
        HideInfo();
    else if (hideWhenClosed)
        SetActive(false);
}

void UIBagControl::HideInfo()
{
    if (packInfo)
        packInfo->Hide();
}

void UIBagControl::OnNewPackAwarded()
{
    Rebuild();
    // Rebuilt first, so that the last tile already holds the last pack. HasIndex covers an empty
    // list, where `last` is -1, and a list longer than the row.
    if (const int last = Count(Slots().packsToOpen) - 1; HasIndex(packs, last))
        packs[last]->AnimateBeingAdded();
}

UIButtonBags::UIButtonBags()
{
    Add(theme::Tile(theme::Hue::Navy, ui::Make<UIPackItem>(UIPackItem::Look::Icon).Size(52, 72).BIND(pack),
                    ui::Icon("card_giftcard", 36, color::good).BIND(readyImage),
                    ui::Icon("lock_open", 36, color::info).BIND(startImage),
                    theme::Subheading().TextSize(36).BIND(txtState),
                    ui::Make<UITimerLabel>(UITimerLabel::Look::Bare).BIND(timer), theme::Badge().BIND(exclamation))
            .Flow(ui::Flow::Row)
            .Padding({20, 0})
            .Gap(8)
            .CenterItems()
            .Height(theme::tapSize)
            .BIND(btnBags));
}

void UIButtonBags::Set(Action onClick)
{
    // At most one of these three is set, in this order of importance. With one pack ready and
    // another unlocking, the button says "OPEN!" and shows no countdown.
    const auto ready = Slots().HasPackReadyToOpen();
    const auto unlocking = ready ? nullptr : Slots().GetCurrentlyUnlockingPack();
    const auto queued = ready || unlocking ? nullptr : Slots().GetFirstQueuedPack();

    txtState->SetText(ready ? "OPEN!" : queued ? "UNLOCK!" : "");
    exclamation->SetActive(ready || queued);
    readyImage->SetActive(ready != nullptr);
    startImage->SetActive(queued != nullptr);
    timer->Reset();
    if (unlocking) {
        // Validates the finished pack before choosing again, or it could still count as unlocking.
        // The empty action keeps the button's click.
        timer->SetTimeExpire(UnlockTimeOnDevice(*unlocking), [this, unlocking] {
            Slots().ValidatePack(*unlocking);
            Set({});
        });
    }
    if (const auto shown = ready ? ready : unlocking ? unlocking : queued)
        pack->SetBag(*shown);
    if (onClick)
        btnBags->SetOnClick(std::move(onClick));
}

} // namespace luminars
