/*
 * Shows one prize of a track as a tile with a pack inside, and paints it by whether the prize is
 * ahead, ready or claimed. Set stores whether there is a pack, hands over the click and then calls
 * SetState, which can also be called alone when just the state changes.
 */
#include "menus/squad/ui_prize_cell.h"

#include "art/pictures/picture_names.h"

namespace luminars {
namespace {

namespace color = theme::color;
using theme::Hue;

constexpr float claimedAlpha = 0.3f;

} // namespace

UIPrizeCell::UIPrizeCell(bool isPremium) : isPremium(isPremium)
{
    Add(theme::Tile(Hue::Navy, theme::Glow(color::text).Cover().BIND(light), ui::Make<UIPackItem>().Grow().BIND(prize),
                    ui::Stack(theme::Pill("Claim", color::good).CenterText().Cover().BIND(claim)).Height(48).BIND(foot),
                    theme::IconDisc("check", color::good, 88).CenterOn({0.5f, 0.38f}).BIND(claimed))
            .Padding(theme::smallGap)
            .Gap(0)
            .BIND(btnPrize));
}

void UIPrizeCell::Set(const ZBPack* pack, State state, Action onClick)
{
    hasPack = pack != nullptr;
    if (pack)
        prize->SetPack(pack);
    else
        prize->SetEmpty();
    // The outer button takes the click. The pack tile inside has no action of its own and lets the
    // pointer through.
    btnPrize->ignoresPointer = !pack || !onClick;
    btnPrize->SetOnClick(std::move(onClick));
    // A cell without a pack counts as Ahead, so it gets neither a tick nor a faded prize.
    SetState(pack ? state : State::Ahead);
}

void UIPrizeCell::SetState(State state)
{
    const bool isReady = hasPack && state == State::Ready;
    if (!hasPack || state == State::Claimed) {
        btnPrize->box = theme::Well()->box;
        btnPrize->box.radius = theme::radius;
    } else {
        // A premium cell goes from purple to amber once it is no longer ahead, a free one from
        // navy to blue.
        const Hue near = isPremium ? Hue::Amber : Hue::Blue;
        btnPrize->box = theme::PanelBox(state != State::Ahead ? near : isPremium ? Hue::Purple : Hue::Navy);
    }
    if (isReady) {
        btnPrize->box.outline = color::good;
        btnPrize->box.outlineWidth = theme::SelectionBox().outlineWidth;
    }
    prize->alpha = state == State::Claimed ? claimedAlpha : 1;
    claimed->SetActive(state == State::Claimed);
    claim->SetActive(isReady);
    light->SetActive(isReady);

    readyAnimation.Kill();
    // A pulse stopped halfway would leave the pack at an odd size, and the next pulse should start
    // from 1.
    prize->btn->SetLocalScale(1);
    if (isReady)
        readyAnimation = ui::Pulse(*prize->btn, 0.04f);
}

ui::Piece<ui::Element> PrizeTrackLabel(bool isPremium)
{
    return theme::Banner(isPremium ? Hue::Amber : Hue::Blue,
                         ui::Picture(isPremium ? art::picture::goldStar : art::picture::gift).Size(88),
                         theme::Subheading(isPremium ? "Premium" : "Free").TextSize(38).CenterText())
        .Padding(8)
        .Gap(8)
        .Justify(ui::Align::Center)
        .Width(140)
        .AlignSelf(ui::Align::Stretch);
}

} // namespace luminars
