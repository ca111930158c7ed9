/*
 * Builds a store tile and fills it from an offer. The constructor lays out the goods and the
 * price, with two covers over them, one for an offer that can't be bought and one for loading. Set
 * first works out whether the offer is open, and the cover, the tap and the feedback all follow
 * from that; then it shows the goods and the price. When a cool-down ends, the timer calls Set
 * again with the same arguments, so the tile updates without help from its owner.
 */
#include "widgets/ui_buy_currency_button.h"

#include "core/zb_main_data.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "services/store_item_data.h"
#include "services/zb_backend.h"
#include "widgets/ui_timer_label.h"

namespace luminars {

UIBuyCurrencyButton::UIBuyCurrencyButton(theme::Hue hue)
{
    const ui::BoxStyle shade{.color = theme::color::deep.WithAlpha(0.82f), .radius = theme::radius};
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Box(theme::PanelBox(hue))
        .Padding({20, 28, 20, 20})
        .Gap(theme::smallGap)
        .MinWidth(280)
        .MinHeight(400)
        .Add(ui::Picture().Fit(ui::Fit::Cover).Cover().Margin(2).Hidden().BIND(specialBg),
             ui::Column(theme::Title().TextSize(72).CenterText().TextShadow().BIND(txtAmount),
                        ui::Stack(theme::Glow(theme::color::text), ui::Picture().Cover().BIND(itemImage)).Grow())
                 .Gap(0)
                 .Grow()
                 .BIND(goods),
             ui::Make<UIButtonCurrency>().Height(theme::tapSize).IgnorePointer().BIND(currency),
             theme::Pill("Best offer", theme::color::gold).CenterOn(ui::anchor::top).Hidden().BIND(bestOffer),
             ui::Column(
                 ui::Column(theme::Subheading("Back in").CenterText(), ui::Make<UITimerLabel>().BIND(timerRefresh))
                     .Gap(8)
                     .BIND(timeoutRefreshObject),
                 theme::Heading("Sold out").CenterText().BIND(timeoutRefreshNoTimer))
                 .Justify(ui::Align::Center)
                 .Box(shade)
                 .Cover()
                 .BlockPointer()
                 .Hidden()
                 .BIND(disabled),
             ui::Stack(theme::Spinner()).Box(shade).Cover().Hidden().BIND(loading));
    specialBg->cornerRadius = theme::radius - 2;
    // The whole tile takes the tap, so the price only looks like a button, and the cover says when it is not one.
    currency->showsFeedback = false;
}

void UIBuyCurrencyButton::Set(const StoreItemData& data, int amount, const std::string& price, Action action)
{
    loading->SetActive(false);
    const int owned = ZBMainData::file->userData.storeInventory.Count(data.id);
    const bool isWaiting = data.IsWaitingForTimeout();
    // A purchaseCount of zero means no limit. With a limit of 3, the tile is open at 2 owned and
    // closed at 3, unless a cool-down closes it sooner.
    const bool isDisabled = isWaiting || (data.purchaseCount != 0 && owned >= data.purchaseCount);
    // The lambda copies the arguments, `data` included although it is a reference, since it runs
    // after this call has returned. It has to be made before `action` is moved away below.
    if (isWaiting)
        timerRefresh->SetTimeExpire(data.GetNextTimeoutTime(), [=, this] { Set(data, amount, price, action); });
    timeoutRefreshObject->SetActive(isWaiting);
    timeoutRefreshNoTimer->SetActive(!isWaiting);
    disabled->SetActive(isDisabled);
    SetInteractable(!isDisabled);
    showsFeedback = !isDisabled;
    SetOnClick(std::move(action));

    txtAmount->SetText(FormatNumber(amount, "N0"));
    bestOffer->SetActive(data.isBestOffer);
    // The backend names these two, so we may not have them.
    specialBg->SetActive(ui::Pictures::Has(data.specialBgTexture));
    if (specialBg->IsActive())
        specialBg->SetPicture(data.specialBgTexture);
    if (ui::Pictures::Has(data.sprite))
        itemImage->SetPicture(data.sprite);

    // A price of "1200" is shown as an amount, "0" as Free, and text that does not parse leaves
    // `cost` empty and is shown unchanged.
    const std::optional<int> cost = ParseInt(price);
    const CurrencyType paidIn = ZBBackend::GetCurrencyType(data);
    currency->Set(paidIn, cost.value_or(0), {});
    // Gold is spent from a gold face, as it is everywhere else.
    currency->box = theme::ButtonBox(paidIn == CurrencyType::GD ? theme::color::gold : theme::color::good);
    // An empty `cost` does not compare as above zero, so a price that did not parse gets no icon
    // either.
    currency->imgCurrency->SetActive(cost > 0 && paidIn != CurrencyType::None && paidIn != CurrencyType::RM);
    if (!cost || cost == 0)
        currency->txtCurrencyAmount->SetPlainText(cost ? "Free" : price);
}

} // namespace luminars
