#pragma once

#include "art/theme.h"

namespace luminars {

class UICurrencyButton;
class UITimerLabel;
struct ZBSpecialEvent;

// The player's event tokens, with the wait for the next one and the way to the token shop while some are missing.
// It follows the balance for as long as it is shown, and keeps the "tokens are full" notification up to date.
class UIEventTokens : public ui::Element {
public:
    explicit UIEventTokens(Action openShop);

    // Takes the event's token icon, and asks the backend for the balance.
    void Set(const ZBSpecialEvent* event);

private:
    void OnEnable() override;
    void ShowTokens();

    Handle<UICurrencyButton> eventCurrency, btnEventShopCurrency;
    Handle<UITimerLabel> eventCurrencyRegenTimer;
    Handle<ui::Button> btnEventShop;
};

} // namespace luminars
