/*
 * Draws a pack as a tile, in one of several looks that share a picture and a button. The
 * constructor makes just the parts that the look needs, so the handles of the others stay null and
 * are checked before use. SetEmpty is the common ground: SetPack goes through it first, and SetBag
 * goes through SetPack before it adds the slot's state. Since SetEmpty also takes away the click
 * action, SetOnClick has to come after any of these calls.
 */
#include "menus/squad/ui_pack_item.h"

#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "meta/zb_pack.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

namespace color = theme::color;

constexpr float stateHeight = 52;
constexpr float nameHeight = 72;

ZBPackSlotProgressData& Slots()
{
    return ZBMainData::file->progressData.packSlots;
}

} // namespace

DateTime UnlockTimeOnDevice(const ZBPackSlotData& slot)
{
    // Takes the time left by the server's clock and adds it to the device's. If the server says
    // 12:00, the slot opens at 12:30 and the device shows 12:07, the result is 12:37, still half
    // an hour away.
    return Clock::UtcNow() + (Slots().GetTimeToUnlock(slot) - ZBBackend::CalculateServerTimeCached());
}

UIPackItem::UIPackItem(Look look) : look(look)
{
    Add(ui::Tappable(ui::Stack(theme::Glow(color::gold).Cover().BIND(glow),
                               ui::Picture(art::card::emptySlot).Tint(color::outline).Cover().BIND(empty),
                               ui::Picture().Cover().BIND(packImage))
                         .Grow()
                         .BIND(picture))
            .Flow(ui::Flow::Column)
            .Gap(6)
            .BIND(btn));

    // The Picture and Icon looks match neither branch and keep just the shared parts.
    if (look == Look::Prize) {
        btn->Add(theme::Subheading().TextSize(32).Wrap(2).CenterText().Plain().Height(nameHeight).BIND(txtPackName));
        // The name beside it says which pack it is, where the pack is drawn too small for its own words to read.
        packImage->printIsRepeat = true;
    } else if (look == Look::Slot) {
        const auto mark = [](std::string text, Color fill) {
            return theme::Pill(std::move(text), fill).Cover().CenterText();
        };
        ui::Edit(*btn)
            .Padding(theme::smallGap)
            .Add(ui::Stack(mark("Open!", color::good).BIND(ready), mark("Unlock", color::info).BIND(start),
                           ui::Row(ui::Icon("lock", 28, color::quiet), theme::Caption("Waiting").OneLine())
                               .Gap(6)
                               .CenterItems()
                               .BIND(waiting),
                           ui::Make<UITimerLabel>(UITimerLabel::Look::Bare).BIND(timer))
                     .Height(stateHeight),
                 theme::IconDisc("bolt", color::gold, 44).At(ui::anchor::topRight).BIND(quickBuy));
        // It stands where a pack's state would, and comes and goes with the empty picture.
        empty->Add(theme::Caption("Win a pack")
                       .OneLine()
                       .CenterText()
                       .Size(150, stateHeight)
                       .At(ui::anchor::bottom, {0, stateHeight}));
    }
    // The handles must be bound by now, as this hides the parts and sets the first box.
    SetEmpty();
}

void UIPackItem::SetEmpty()
{
    // The state marks exist in the Slot look alone, and the sparkle not before the first tease.
    for (const auto& part : {ready, start, waiting, quickBuy, teaseParticles}) {
        if (part)
            part->SetActive(false);
    }
    if (timer)
        timer->Reset();
    if (teaseItemCard)
        teaseItemCard->SetActive(false);
    if (txtPackName)
        txtPackName->SetText("");
    packImage->SetActive(false);
    glow->SetActive(false);
    empty->SetActive(true);
    SetOnClick({});
    if (look == Look::Slot) {
        btn->box = theme::Well()->box;
        btn->box.radius = theme::radius;
    }
}

void UIPackItem::SetPack(const ZBPack* pack)
{
    SetEmpty();
    empty->SetActive(false);
    // Unlike SetEmpty, a null pack leaves the empty picture hidden too, so the tile shows no
    // picture at all.
    if (!pack)
        return;
    packImage->SetPicture(showsPlain ? PlainPackPicture(*pack) : PackPicture(*pack));
    packImage->SetActive(true);
    if (txtPackName)
        txtPackName->SetText(pack->name);
    if (const auto tease = pack->HasATeaseCard() ? pack->GetTeaseItem() : std::nullopt)
        SetTease(*tease);
}

void UIPackItem::SetTease(const ZBReward& reward)
{
    // Made once and used again for later teases. SetEmpty hides both parts whenever another pack
    // is set.
    if (!teaseItemCard) {
        ui::Edit(*picture).Add(
            ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Cover().BIND(teaseItemCard),
            ui::Picture(art::picture::sparkle).Size(44).CenterOn({0.76f, 0.12f}).BIND(teaseParticles));
        ui::Pulse(*teaseParticles, 0.4f);
    }
    if (timer)
        timer->SetShow(false);
    teaseItemCard->SetReward(reward);
    teaseItemCard->SetActive(true);
    teaseParticles->SetActive(true);
    packImage->SetActive(false);
    empty->SetActive(false);
}

void UIPackItem::SetBag(ZBPackSlotData& slot, Action onTimeFinish)
{
    using enum ZBPackSlotData::UnlockState;
    // This must come before the state is shown, because it resets the timer, the marks and the
    // box.
    SetPack(slot.GetPack());
    Slots().ValidatePack(slot);
    // The other looks have no timer or marks to write to, and they drop onTimeFinish.
    if (look != Look::Slot)
        return;

    if (slot.state == Unlocking) {
        timer->SetTimeExpire(UnlockTimeOnDevice(slot), std::move(onTimeFinish));
        quickBuy->SetActive(true);
        ShowState(theme::Hue::Blue, false);
    } else if (slot.state == Queued) {
        // Just one of the two marks shows: the offer to unlock if a slot may start now, otherwise
        // the wait.
        start->SetActive(Slots().CanStartUnlockingSlot());
        waiting->SetActive(!start->IsActive());
        ShowState(theme::Hue::Navy, false);
    } else {
        // Every state besides Unlocking and Queued is treated as ready to open.
        ready->SetActive(true);
        ShowState(theme::Hue::Amber, true);
    }
}

void UIPackItem::ShowState(theme::Hue hue, bool isLit)
{
    btn->box = theme::PanelBox(hue);
    glow->SetActive(isLit);
}

void UIPackItem::SetOnClick(Action action)
{
    // The action is tested before it is moved away, since a moved-from action can no longer tell
    // whether one was given.
    btn->ignoresPointer = !action;
    btn->SetOnClick(std::move(action));
}

void UIPackItem::AnimateBeingAdded()
{
    constexpr float dropHeight = 260, seconds = 0.6f;
    // The picture starts 260 above its place and falls into it. The button gets its punch when the
    // fall ends.
    picture->SetOffset({0, -dropHeight});
    ui::MoveTo(*picture, {0, 0}, seconds).SetEase(Ease::OutBack).OnComplete([this] { ui::Punch(*btn, 0.1f); });
    ui::FadeIn(*picture);
}

void UIPackItem::AnimatePopIn(float delay)
{
    ui::PopIn(*picture).SetDelay(delay);
}

} // namespace luminars
