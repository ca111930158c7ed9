/*
 * Offers match energy in two ways: one free unit for a tap, or the amount in
 * parameters.energyRequired for the same amount of gold. Build lays out the two cards, and Focus
 * fills in the wanted amount, sets up the buy button and shows the balance. A purchase goes
 * through Menus().Buy, whose callbacks add the energy and redraw the balance, or lead to the
 * store's gold tab when the player has too little.
 */
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "menus/menu_system_controller.h"
#include "widgets/ui_currency_button.h"

#include <fmt/format.h>

namespace luminars {

// Trades gold for match energy, one for one.
class Menu_EnergyExchange : public MenuWith<EnergyExchangeParameters> {
    void Build() override
    {
        // Both cards come from this one builder, so they share the picture, the width limit and
        // the order of title, picture, amount and button.
        const auto offer = [](theme::Hue hue, std::string title, ui::Child amount, ui::Child button) {
            return theme::Banner(
                       hue, theme::Heading(std::move(title)).CenterText(),
                       ui::Stack(theme::Glow(theme::color::text),
                                 ui::Picture(art::picture::Currency(CurrencyType::MR)).Cover().Margin(theme::gap))
                           .Grow(),
                       amount, button)
                .Grow()
                .MaxWidth(640);
        };
        Add(theme::Page(
            theme::PageOptions{.title = "Get energy", .corner = ui::Make<UICurrencyButton>().BIND(energy)},
            ui::Row(offer(theme::Hue::Teal, "On the house", theme::Title("+1").CenterText(),
                          theme::SecondaryButton("Take it").Name("btnWatchAd").OnClick([this] { TakeFreeEnergy(); })),
                    offer(theme::Hue::Amber, "Top up", theme::Title().CenterText().BIND(txtGoldAmount),
                          ui::Make<UIButtonCurrency>("Buy").BIND(btnBuyGold)))
                .Gap(theme::margin)
                .Justify(ui::Align::Center)));
    }

    void Focus() override
    {
        MenuGroup::Focus();
        const int wanted = parameters.energyRequired;
        txtGoldAmount->SetText(fmt::format("+{}", wanted));
        // When no energy is wanted the button gets an empty action, so a purchase of nothing
        // cannot be started from it.
        btnBuyGold->Set(CurrencyType::GD, wanted, wanted > 0 ? Action([this] { BuyEnergy(); }) : Action());
        ShowEnergy();
    }

    void ShowEnergy() { energy->Set(CurrencyType::MR, ZBMainData::file->userData.Get(CurrencyType::MR)); }

    void TakeFreeEnergy()
    {
        ZBMainData::file->userData.AddCurrency(CurrencyType::MR, 1);
        ShowEnergy();
    }

    void BuyEnergy()
    {
        // The amount is copied once and captured by value, so the energy given matches the price
        // even if the parameters change while the purchase is under way.
        const int wanted = parameters.energyRequired;
        ZBReward item(ZBReward::eRewardType::currency, wanted, std::string(EnumName(CurrencyType::MR)));
        // The id carries the amount, so 20 units become mr_20 and purchases of different sizes
        // have different ids.
        item.id = fmt::format("mr_{}", wanted);
        Menus().Buy({
            .currency = CurrencyType::GD,
            .price = wanted,
            .item = item,
            .give = [wanted] { ZBMainData::file->userData.AddCurrency(CurrencyType::MR, wanted); },
            .onComplete = [this] { ShowEnergy(); },
            .onTooPoor =
                [] {
                    Log::Error("NOT ENOUGH GOLD, GO TO STORE");
                    Menus().GoToGoldBuy(StoreTab::Gold);
                },
        });
    }

    Handle<UICurrencyButton> energy;
    Handle<ui::Label> txtGoldAmount;
    Handle<UIButtonCurrency> btnBuyGold;
};

REGISTER_SCREEN(Menu_EnergyExchange);

} // namespace luminars
