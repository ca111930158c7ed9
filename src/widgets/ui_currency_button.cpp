/*
 * Shows amounts of currency in three forms: a plain amount with its icon, a button with a price on
 * it, and an amount that floats up and fades. The constructor of the first builds only the parts
 * its look needs and leaves the handles of the others null, which is why the setters test them
 * before use. The setters end in the one that takes bare text, and that one stops a running count
 * before it writes. The floating amount wraps a bare one and moves it with a tween.
 */
#include "widgets/ui_currency_button.h"

#include "art/pictures/picture_names.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "meta/zb_special_event.h"

#include <fmt/format.h>

namespace luminars {
namespace {

namespace color = theme::color;

constexpr float countUpSeconds = 2;

// Types outside this list leave the icon alone when they are set, though their amount is still
// written.
bool HasIcon(CurrencyType type)
{
    using enum CurrencyType;
    return Contains(std::array{Level, CR, GD, MR, MetaXP, QuestXP, EE, EC, RunsPoints}, type);
}

} // namespace

UICurrencyButton::UICurrencyButton(Look look, float scale)
{
    auto self = ui::Edit(*this);
    if (look == Look::Disc) {
        self.Size(theme::tapSize * scale).Add(theme::NumberDisc({}, color::info, 76 * scale).BIND(text));
        return;
    }
    if (look == Look::Progress) {
        self.Flow(ui::Flow::Column)
            .Gap(6)
            .Justify(ui::Align::Center)
            .Size(240 * scale, theme::tapSize * scale)
            .Add(theme::Caption().OneLine().BIND(text), theme::ProgressBar(color::info).BIND(progressBar));
        return;
    }

    // The looks from here on share these three pieces. The disc and the progress look have
    // returned by now, so their icon and their "Full" mark stay null.
    auto icon = ui::Picture().Size(60 * scale).BIND(imgCurrencySprite);
    auto amount = theme::Subheading().TextSize(48 * scale).BIND(text);
    auto fullMark = theme::Pill("Full", color::good).Hidden().BIND(full);
    if (look == Look::Bare) {
        self.Flow(ui::Flow::Row).Gap(10 * scale).Justify(ui::Align::Center).Height(60 * scale);
        self.Add(icon, amount, fullMark);
        // A price tag lies on something else that is tapped.
        blocksPointer = false;
        return;
    }

    // A balance is taller than its capsule: the button takes the full tap height while the capsule
    // inside stays 72 units high, both times the scale.
    const bool isBalance = look == Look::Balance;
    self.Height((isBalance ? theme::tapSize : 72) * scale)
        .Add(theme::Capsule()
                 .Height(72 * scale)
                 .Gap(theme::smallGap * scale)
                 .Padding({8 * scale, 0, (isBalance ? 14 : theme::gap) * scale, 0})
                 .MinWidth(isBalance ? 260 * scale : 0)
                 .Add(icon, amount.Grow(), fullMark, ui::Icon("add", 44 * scale, color::good).Hidden(!isBalance)));
}

void UICurrencyButton::Set(CurrencyType type, int amount)
{
    Set(type, std::to_string(amount));
    // Only this overload records the number. Amounts that arrive as text, such as "3/5" or an
    // event's currency, leave lastAmt as it was.
    lastAmt = amount;
}

void UICurrencyButton::Set(CurrencyType type, std::string_view amount)
{
    if (imgCurrencySprite && HasIcon(type))
        imgCurrencySprite->SetPicture(art::picture::Currency(type));
    Set(amount);
}

void UICurrencyButton::Set(std::string_view amount)
{
    // A count that is still running would end on an older amount.
    counting.Kill();
    text->SetText(amount);
}

void UICurrencyButton::SetProgress(int current, int next, int prev)
{
    // Equal ends would divide by zero, so they give an empty bar. Otherwise, with prev 100, next
    // 300 and current 150, the bar fills to 50 / 200 = 0.25.
    if (progressBar)
        progressBar->SetFillAmount(next == prev ? 0
                                                : static_cast<float>(current - prev) / static_cast<float>(next - prev));
}

void UICurrencyButton::Countup(int to, int from)
{
    counting.Kill();
    counting = ui::CountTo(*text, from, to, countUpSeconds, [](int64_t amount) { return std::to_string(amount); });
}

void UICurrencyButton::SetEventCurrencySprite(const ZBSpecialEvent* event)
{
    if (event && imgCurrencySprite && ui::Pictures::Has(event->currency))
        imgCurrencySprite->SetPicture(event->currency);
}

void UICurrencyButton::SetEventCurrency(const ZBSpecialEvent* event, int amount)
{
    Set(std::to_string(amount));
    SetEventCurrencySprite(event);
}

void UICurrencyButton::SetEventCurrency(const ZBSpecialEvent* event, int amount, int cap)
{
    Set(fmt::format("{}/{}", amount, cap));
    SetEventCurrencySprite(event);
    if (full)
        full->SetActive(amount >= cap);
}

void UICurrencyButton::SetEnergy(const EnergyData& data)
{
    // The mark may still be up from an event currency that had reached its cap.
    if (full)
        full->SetActive(false);
    // Full energy is written as a plain balance, with its icon. Below that only the text changes,
    // to "3/5" for 3 left of 5.
    if (data.IsFull())
        Set(CurrencyType::EC, data.energyLeft);
    else
        Set(fmt::format("{}/{}", data.energyLeft, data.energyMax));
}

UIButtonCurrency::UIButtonCurrency(std::string caption, Color face)
{
    const bool hasCaption = !caption.empty();
    const auto print = [](std::string text) {
        return theme::Heading(std::move(text)).TextSize(52).Tint(color::onBright);
    };
    // The box comes before the layout, since the bottom padding below takes the height of its lip
    // to keep the print centred on the face.
    box = theme::ButtonBox(face);
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(10)
        .Justify(ui::Align::Center)
        .Padding({theme::gap, 0, theme::gap, box.lipHeight})
        .MinWidth(2 * theme::tapSize)
        .Height(theme::buttonHeight)
        .Add(print(std::move(caption)).Margin({0, 0, 8, 0}).Hidden(!hasCaption).BIND(txtCaption),
             ui::Picture().Size(60).Hidden().BIND(imgCurrency), print({}).BIND(txtCurrencyAmount));
}

void UIButtonCurrency::Set(CurrencyType type, int amount, Action action)
{
    if (type != CurrencyType::None) {
        imgCurrency->SetPicture(art::picture::Currency(type));
        imgCurrency->SetActive(true);
    }
    txtCurrencyAmount->SetText(FormatNumber(amount, "N0"));
    // This must come before the next line, which moves the action away and would leave nothing to
    // test.
    SetAvailable(action != nullptr);
    SetOnClick(std::move(action));
}

UIHowMuchCurrency::UIHowMuchCurrency()
{
    ui::Edit(*this).At(ui::anchor::topLeft).IgnorePointer().Hidden();
    Add(ui::Make<UICurrencyButton>(UICurrencyButton::Look::Bare, 1.6f).BIND(currencyItem));
    currencyItem->text->EditStyle().shadow = color::deep;
}

void UIHowMuchCurrency::Set(CurrencyType type, int value)
{
    constexpr float seconds = 1.5f, rise = 140, popShare = 0.2f, fadeShare = 0.3f;
    currencyItem->Set(type, value);
    // Each part has its own share of the 1.5 seconds: the pop takes the first 0.3, the rise of 140
    // units all of it, and the fade the last 0.45. At progress 0.85 the alpha is 0.15 / 0.3 = 0.5.
    // The tween itself runs linearly because the easing is done here.
    const auto pose = [this](float progress) {
        currencyItem->SetOffset({0, -rise * Eased(Ease::OutQuad, progress)});
        currencyItem->SetLocalScale(Eased(Ease::OutBack, progress / popShare));
        currencyItem->alpha = Clamp01((1 - progress) / fadeShare);
    };
    // The last run left the item raised and faded out, so it goes back to the start before it is
    // shown.
    pose(0);
    SetActive(true);
    // An earlier run would go on moving the same item, and would hide it when it ended.
    floating.Kill();
    floating = Tween::Run(*this, seconds, pose).SetEase(Ease::Linear).OnComplete([this] { SetActive(false); });
}

} // namespace luminars
