#pragma once

#include "widgets/ui_currency_button.h"

namespace luminars {

class UITimerLabel;
struct StoreItemData;

// An offer of the store as an upright tile: a picture, an amount and a price. It looks after its own cool-down.
class UIBuyCurrencyButton : public ui::Button {
public:
    explicit UIBuyCurrencyButton(theme::Hue hue = theme::Hue::Blue);

    // A price that is no whole number is shown as it stands.
    virtual void Set(const StoreItemData& data, int amount, const std::string& price, Action action);

    Handle<ui::Label> txtAmount;
    Handle<ui::Image> itemImage;
    Handle<UIButtonCurrency> currency;
    Handle<ui::Element> bestOffer;
    Handle<ui::Image> specialBg;
    // Covers an offer that is sold out or cooling down.
    Handle<ui::Element> disabled;
    Handle<ui::Element> loading;
    Handle<UITimerLabel> timerRefresh;
    Handle<ui::Element> timeoutRefreshObject;
    Handle<ui::Element> timeoutRefreshNoTimer;

protected:
    // The column above the price, which another kind of offer may fill in its own way.
    Handle<ui::Element> goods;
};

} // namespace luminars
