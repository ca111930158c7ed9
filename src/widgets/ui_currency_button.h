#pragma once

#include "art/theme.h"
#include "core/currency_type.h"

namespace luminars {

struct ZBSpecialEvent;

// An amount with its currency's icon. It is a button only while it has a click handler.
class UICurrencyButton : public ui::Button {
public:
    enum class Look {
        // On a dark capsule.
        Capsule,
        // The same with a plus, tall enough to tap: a balance on the top bar.
        Balance,
        // The icon and the amount alone: a price tag, or a line of a prize.
        Bare,
        // The amount on a blue disc: the player's level.
        Disc,
        // The amount in small print over a bar: the way to the next level.
        Progress,
    };

    // The icon and the text grow with `scale`.
    explicit UICurrencyButton(Look look = Look::Capsule, float scale = 1);

    // A currency that is never shown as a balance leaves the icon as it was.
    void Set(CurrencyType type, int amount);
    void Set(CurrencyType type, std::string_view amount);
    void Set(std::string_view amount);
    // How far `current` has come from `prev` to `next`.
    void SetProgress(int current, int next, int prev);
    void Countup(int to, int from);
    void SetListener(Action action) { SetOnClick(std::move(action)); }
    void RemoveListeners() { onClick.Clear(); }

    // The event may be null. One that names no picture of ours leaves the icon as it was.
    void SetEventCurrencySprite(const ZBSpecialEvent* event);
    void SetEventCurrency(const ZBSpecialEvent* event, int amount);
    void SetEventCurrency(const ZBSpecialEvent* event, int amount, int cap);
    void SetEnergy(const EnergyData& data);

    bool IsControl() const override { return onClick.HasHandlers(); }

    Handle<ui::Label> text;
    // These three are null in a look that lacks them.
    Handle<ui::Image> imgCurrencySprite;
    Handle<ui::Bar> progressBar;
    Handle<ui::Element> full;
    // The amount that was last set as a number.
    int lastAmt = 0;

private:
    Tween counting;
};

// A button with a price on it: "RENEW (icon) 1,200". It is greyed while it has nothing to do.
class UIButtonCurrency : public ui::Button {
public:
    explicit UIButtonCurrency(std::string caption = {}, Color face = theme::color::good);

    // CurrencyType::None leaves the icon as it was.
    void Set(CurrencyType type, int amount, Action action);
    // Greys it, or brings it back. SetActive is the node's, and hides it.
    void SetAvailable(bool isAvailable) { SetInteractable(isAvailable); }

    Handle<ui::Label> txtCaption;
    Handle<ui::Image> imgCurrency;
    Handle<ui::Label> txtCurrencyAmount;
};

// The amount that floats up from where a shower of currency starts, and fades. Place it with SetCanvasPosition.
class UIHowMuchCurrency : public ui::Element {
public:
    UIHowMuchCurrency();

    void Set(CurrencyType type, int value);

    Handle<UICurrencyButton> currencyItem;

private:
    Tween floating;
};

} // namespace luminars
