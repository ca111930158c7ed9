/*
 * Shows the player's event tokens, with a countdown to the next one and a button to the shop. Set
 * picks the event's sprite, draws what the profile already knows and asks the backend for the
 * inventory. Once enabled, the widget redraws through ShowTokens when currency data arrives or the
 * token balance changes. ShowTokens also keeps the notification for a full balance in step.
 */
#include "menus/modes/ui_event_tokens.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

constexpr int secondsPerDay = 86400;

TimeSpan TimeUntilFull(const EnergyData& tokens)
{
    const int perDay = ZBServerSettings::GetInt(ZBServerSettings::ENERGY_RECHARGES_PER_DAY);
    // With no recharges per day the interval is 0, which avoids a division by zero and leaves just
    // the wait for the next token.
    const double interval = perDay == 0 ? 0 : secondsPerDay / perDay;
    // The next token has its own remaining time, hence the - 1. With 7 of 10 tokens and 24
    // recharges a day, the interval is 3600 seconds, and the balance is full 7200 seconds after
    // the next token.
    return tokens.TimeToNextEnergy() + TimeSpan::FromSeconds((tokens.energyMax - tokens.energyLeft - 1) * interval);
}

} // namespace

UIEventTokens::UIEventTokens(Action openShop)
{
    using Look = UICurrencyButton::Look;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::smallGap)
        .AlignItems(ui::Align::Center)
        .Add(ui::Make<UITimerLabel>(UITimerLabel::Look::Chip, "Next").BIND(eventCurrencyRegenTimer),
             ui::Make<UICurrencyButton>(Look::Capsule, 1.2f).BIND(eventCurrency),
             theme::IconButton("add")
                 .Size(theme::tapSize)
                 .Add(ui::Make<UICurrencyButton>(Look::Bare, 0.7f)
                          .CenterOn(ui::anchor::topRight, {-8, 8})
                          .IgnorePointer()
                          .BIND(btnEventShopCurrency))
                 .OnClick(std::move(openShop))
                 .BIND(btnEventShop));
    eventCurrency->Set(CurrencyType::EC, 0);
    btnEventShopCurrency->Set(CurrencyType::EC, 0);
    btnEventShopCurrency->text->SetActive(false);
}

void UIEventTokens::OnEnable()
{
    ZBBackend::onGetCurrencyData.Subscribe(whileEnabled, [this](const auto&) { ShowTokens(); });
    ZBUserData::OnValueChanged.Subscribe(whileEnabled, [this](CurrencyType type, int, int) {
        if (type == CurrencyType::EC)
            ShowTokens();
    });
}

void UIEventTokens::Set(const ZBSpecialEvent* event)
{
    eventCurrency->SetEventCurrencySprite(event);
    btnEventShopCurrency->SetEventCurrencySprite(event);
    ShowTokens();
    ZBBackend::GetInventory();
}

void UIEventTokens::ShowTokens()
{
    ZBUserData& user = ZBMainData::file->userData;
    // The profile also knows of tokens that the backend has not heard of yet.
    EnergyData tokens = user.challengeEnergyData.value_or(EnergyData{});
    // Changes a local copy; the stored energy data stays as the backend sent it.
    tokens.energyLeft = user.Get(CurrencyType::EC);
    if (user.challengeEnergyData)
        eventCurrency->SetEventCurrency(nullptr, tokens.energyLeft, tokens.energyMax);
    else
        eventCurrency->SetEventCurrency(nullptr, tokens.energyLeft);

    btnEventShop->SetActive(!tokens.IsFull());
    // The timer and the notification are cleared before the early return, so a full balance leaves
    // neither behind.
    eventCurrencyRegenTimer->Reset();
    user.notifications.ClearEventNotification();
    if (tokens.IsFull())
        return;

    const TimeSpan wait = TimeUntilFull(tokens);
    const DateTime fullAt = Clock::UtcNow() + wait;
    user.notifications.SetEventCurrencyNotification(fullAt, tokens.energyMax);
    Log::Info("Set energy notification timer for {} which is in {} minutes", fullAt.ToString(), wait.TotalMinutes());
    // The label counts to the next token, whereas the notification waits for the full balance.
    eventCurrencyRegenTimer->SetTimeExpire(tokens.timeNextFreeEnergy, [] { ZBBackend::GetInventory(); });
}

} // namespace luminars
