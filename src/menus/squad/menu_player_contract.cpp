/*
 * Sells contract extensions for one cricketer and offers a free renewal once the contract has run
 * out. ShowOffers builds the options and the renewal panel afresh from the cricketer's current
 * state, and runs on opening, when the details ask for a refresh and when the contract is renewed
 * elsewhere. Paid and free renewals both go through OnExtendClick, which hands the purchase to
 * Menus().Buy. ShowOffers and what it calls dereference the cricketer unchecked, so Open turns
 * back first when there is none.
 */
#include "data/sheet_cost_settings.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "menus/squad/squad_page.h"
#include "menus/squad/ui_squad_cricketer_details.h"
#include "services/zb_analytics.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_timer_label.h"
#include "widgets/zb_menu_audio.h"

#include <optional>

namespace luminars {
namespace {

namespace color = theme::color;

// With a base of 1, the price comes down to the option's cost multiplier, converted to an int.
constexpr float eventTierBasePrice = 1;
constexpr int freeMatches = 1;

// One extension on offer.
class UIContractExtendOption : public ui::Element {
public:
    // Longer offers have a taller pile of papers.
    explicit UIContractExtendOption(int rank)
    {
        constexpr theme::Hue hues[] = {theme::Hue::Teal, theme::Hue::Blue, theme::Hue::Purple};
        constexpr float fanDegrees = 16, fanWidth = 44;
        // Ranks 0, 1 and 2 get 1, 2 and 3 papers, and higher ones stay at 3. The cap also keeps
        // papers - 1 a valid index into hues.
        const int papers = std::min(rank + 1, Count(hues));
        auto pile = ui::Stack(theme::Glow(color::text).Cover()).Grow();
        for (int index = 0; index < papers; ++index) {
            // Places are counted from the middle, so the fan stays centred. Three papers stand at
            // -1, 0 and 1, which gives shifts of -44, 0 and 44 and angles of -16, 0 and 16; two
            // stand at -0.5 and 0.5, or 22 to either side at an angle of 8.
            const float place = static_cast<float>(index) - static_cast<float>(papers - 1) / 2;
            pile->Add(ui::Picture(art::picture::contract)
                          .Size(170)
                          .CenterOn({0.5f, 0.5f}, {place * fanWidth, 0})
                          .Angle(place * fanDegrees));
        }
        ui::Edit(*this)
            .Flow(ui::Flow::Column)
            .Gap(0)
            .Padding(theme::gap)
            .Box(theme::PanelBox(hues[papers - 1]))
            .Add(pile, theme::Display().CenterText().BIND(txtMatches), theme::Subheading("Matches").CenterText(),
                 theme::Caption().Tint(color::text).OneLine().CenterText().Margin({0, 4, 0, 16}).BIND(txtResult),
                 ui::Make<UIButtonCurrency>().BIND(btnCash));
    }

    // Without an action it is greyed. A price out of reach is written in red, and a tap on it leads to the store.
    void SetContract(int matches, int cost, std::string_view result, Action onExtendClick)
    {
        txtMatches->SetText(std::to_string(matches));
        txtResult->SetText(result);
        btnCash->Set(CurrencyType::CR, cost, std::move(onExtendClick));
        // Only the colour depends on this, and it is judged from the cash held at the time of the
        // call. The action stays on the button either way.
        const bool isInReach = ZBMainData::file->userData.Has(CurrencyType::CR, cost);
        btnCash->txtCurrencyAmount->SetColor(isInReach ? color::onBright : color::dangerOnBright);
    }

private:
    Handle<ui::Label> txtMatches, txtResult;
    Handle<UIButtonCurrency> btnCash;
};

// Extends one cricketer's contract, for cash or, some time after it has run out, for nothing.
class Menu_PlayerContract : public MenuWith<CricketerParameters> {
public:
    void Build() override;
    void Open() override;
    void PressBackButton() override;

private:
    void OnEnable() override;
    void ShowOffers();
    void ShowFreeRenewal();
    void OnExtendClick(int matches, int cost);
    void OnRenewClick();
    void RemoveCricketer();

    Handle<UISquadCricketerDetails> details;
    Handle<ui::Element> listContract, panelRenew;
    Handle<ui::Label> txtRenew, txtNoRenew;
    Handle<UITimerLabel> timerRenew;
    Handle<UIButtonCurrency> btnGetRenew;
    Handle<ui::Button> btnRemoveCricketer;
};

REGISTER_SCREEN(Menu_PlayerContract);

void Menu_PlayerContract::Build()
{
    // The panel at the foot holds both the explanation and the renewal row, and ShowFreeRenewal
    // shows one of the two at a time.
    Add(theme::Page(theme::PageOptions{.title = "Contract",
                                       .corner = theme::DangerButton("Remove", "person_remove")
                                                     .Height(theme::tapSize)
                                                     .BIND(btnRemoveCricketer)
                                                     .OnClick([this] { RemoveCricketer(); })},
                    ui::Grid().Grow().BIND(listContract),
                    theme::Panel(theme::IconDisc("autorenew", color::good, 80),
                                 theme::Caption().Grow().BIND(txtNoRenew),
                                 ui::Row(theme::Heading().BIND(txtRenew), ui::Make<UITimerLabel>().BIND(timerRenew),
                                         ui::Spacer(), ui::Make<UIButtonCurrency>("Renew").BIND(btnGetRenew))
                                     .Grow()
                                     .BIND(panelRenew))
                        .Flow(ui::Flow::Row)
                        .Padding({theme::panelPadding, 0})
                        .Height(152))
            .Padding(squad_page::mainInsets));
    // Lets a change made in the details at the side redraw the offers.
    const UISquadCricketerDetails::Owner owner{.onRefresh = [this] { ShowOffers(); }};
    Add(squad_page::AtSide(ui::Make<UISquadCricketerDetails>(owner).BIND(details)));
}

void Menu_PlayerContract::Open()
{
    MenuGroup::Open();
    // Both the pointer and the cricketer behind it are needed, since ShowOffers reads its base
    // price through GetCricketer.
    if (!parameters.cricketer || !parameters.cricketer->GetCricketer()) {
        Menus().GoBack();
        return;
    }
    details->SetCricketer(parameters.cricketer);
    details->Show();
    details->ShowTab(UISquadCricketerDetails::Tab::Contract);
    // The screen can also be opened for a cricketer who is not in the squad list, and then there
    // is nobody to remove.
    btnRemoveCricketer->SetActive(luminars::Contains(ZBMainData::file->mySquad.cricketersList, parameters.cricketer));
    ShowOffers();
}

void Menu_PlayerContract::OnEnable()
{
    MenuWith::OnEnable();
    // The card's countdown may renew the contract for free while the screen is open.
    CricketerModified::OnContractRenewed.Subscribe(whileEnabled, [this](const CricketerModified& renewed) {
        // The event tells of any cricketer, so it is matched by address: only the very object
        // shown here redraws the offers.
        if (IsOpen() && &renewed == parameters.cricketer.get())
            ShowOffers();
    });
}

void Menu_PlayerContract::PressBackButton()
{
    // The details get the first say, and the screen goes back only if they had no use for the
    // press.
    if (!details->PressBackButton())
        MenuGroup::PressBackButton();
}

void Menu_PlayerContract::ShowOffers()
{
    const CricketerModified& cricketer = *parameters.cricketer;
    const auto& costs = ZBData::costSettings.Settings();
    const float basePrice = cricketer.GetCricketer()->GetValueBasedOnCardType(
        eventTierBasePrice, costs.contractExtenderBronze, costs.contractExtenderSilver, costs.contractExtenderGold,
        costs.contractExtenderLuminar, costs.contractExtenderLegend);

    const int count = Count(costs.contractExtendMatches);
    const auto matchesOf = [&](int index) { return costs.contractExtendMatches[index]; };
    // The matches and the multipliers are two lists read by the same index, and count comes from
    // the first, so the second must be at least as long. A base of 200 with a multiplier of 1.5
    // costs 300.
    const auto costOf = [&](int index) { return ToInt(basePrice * costs.contractExtendCostMultiplier[index]); };
    // A renewal never leaves less than the cap, so a dearer option may come to what a cheaper one does, or to what
    // the panel's refill does for less.
    const auto cheaperForTheSame = [&](int index) -> std::optional<std::string> {
        const int result = cricketer.ContractAfterRenewal(matchesOf(index));
        // The refill is compared only while the contract is below its cap and the option would end
        // exactly at the cap. It must also cost strictly less, so at equal prices the option is
        // not ruled out here.
        if (!cricketer.IsContractFull() && cricketer.GetMaxContracts() == result &&
            cricketer.GetRefillCost() < costOf(index))
            return "Same as a refill";
        std::optional<int> cheapest;
        // Among options with the same result, looks for the cheapest that costs strictly less. If
        // offers at 100, 150 and 300 all end at 20 matches, the last two both name the one at 100,
        // which finds none below it and stays on sale. Two at the same price do not rule each
        // other out.
        for (int other = 0; other < count; ++other) {
            if (costOf(other) < costOf(index) && cricketer.ContractAfterRenewal(matchesOf(other)) == result &&
                (!cheapest || costOf(other) < costOf(*cheapest)))
                cheapest = other;
        }
        if (!cheapest)
            return std::nullopt;
        return "Same as " + Counted(matchesOf(*cheapest), "matches");
    };

    listContract->DestroyChildren();
    ui::Edit(*listContract).Columns(count);
    // The reasons against a sale are tried in order, and the first that holds is written on the
    // option. Only the last branch passes an action, with matches and cost captured by value
    // because they end with each turn of the loop.
    for (int index = 0; index < count; ++index) {
        const int matches = matchesOf(index);
        const int cost = costOf(index);
        const int left = cricketer.contractMatchesLeft;
        // The index serves as the rank, so the pile follows the order of the settings list and not
        // the number of matches.
        auto& option = listContract->Add(ui::Make<UIContractExtendOption>(index).Grow());
        // Nothing is sold that would change nothing, nor for more than what comes to the same.
        if (cricketer.loaner)
            option.SetContract(matches, cost, "Not for a loan", {});
        else if (!cricketer.IsRenewalWorthwhile(matches))
            option.SetContract(matches, cost, fmt::format("Has {} already", left), {});
        else if (const std::optional<std::string> same = cheaperForTheSame(index))
            option.SetContract(matches, cost, *same, {});
        else
            option.SetContract(matches, cost,
                               fmt::format("From {} to {}", left, cricketer.ContractAfterRenewal(matches)),
                               [=, this] { OnExtendClick(matches, cost); });
    }
    ShowFreeRenewal();
}

void Menu_PlayerContract::ShowFreeRenewal()
{
    const CricketerModified& cricketer = *parameters.cricketer;
    const bool isOffered = cricketer.IsContractExpired() && !cricketer.loaner;
    panelRenew->SetActive(isOffered);
    txtNoRenew->SetActive(!isOffered);
    txtNoRenew->SetText(cricketer.loaner ? "A loan cannot be extended or renewed."
                                         : "A contract that has run out can be renewed for free after a wait.");
    // Done before the early return, so that the timer is also reset when no renewal is offered any
    // more.
    timerRenew->Reset();
    if (!isOffered)
        return;

    // Shared by both ways to become ready: called at once if the time has already come, or else by
    // the timer when it runs out.
    const Action onTimerEnd = [this] {
        timerRenew->SetShow(false);
        txtRenew->SetText("Free renewal is ready");
        btnGetRenew->SetAvailable(true);
    };
    btnGetRenew->Set(CurrencyType::CR, 0, [this] { OnRenewClick(); });
    // It costs nothing, so it shows no price.
    btnGetRenew->imgCurrency->SetActive(false);
    btnGetRenew->txtCurrencyAmount->SetActive(false);
    // The exact moment counts as ready, so no countdown is started with nothing left to count.
    if (cricketer.GetTimeWhenFreeRenew() <= Clock::UtcNow()) {
        onTimerEnd();
        return;
    }
    txtRenew->SetText("Free renewal in");
    btnGetRenew->SetAvailable(false);
    timerRenew->SetTimeExpire(cricketer.GetTimeWhenFreeRenew(), onTimerEnd);
}

void Menu_PlayerContract::OnExtendClick(int matches, int cost)
{
    // The callbacks hold their own copy of the pointer and do not capture the screen, so the
    // purchase stays with this cricketer even if the parameters change before it is done.
    const CricketerPtr cricketer = parameters.cricketer;
    Menus().Buy({
        .price = cost,
        .asksFirst = cost > 0,
        // Checked again as it is paid, since the card may have renewed the contract meanwhile.
        .isPossible = [cricketer, matches] { return cricketer->IsRenewalWorthwhile(matches); },
        .give = [cricketer, matches] { ZBMainData::file->userData.PurchaseContractExtension(*cricketer, matches); },
        .onComplete =
            [] {
                Menus().GoBack();
                ZBMenuAudio::UpgradeSuccess();
            },
    });
}

void Menu_PlayerContract::OnRenewClick()
{
    // Tracked at the click, before the purchase is tried, so it counts taps and not renewals that
    // went through.
    ZBAnalytics::TrackEvent("ContractFreeRenewClick", {{"id", parameters.cricketer->FullName()}});
    // Uses the same path as a paid extension, with its check on whether the renewal is still
    // worthwhile. A cost of 0 also turns off asksFirst.
    OnExtendClick(freeMatches, 0);
}

void Menu_PlayerContract::RemoveCricketer()
{
    const auto remove = [cricketer = parameters.cricketer] {
        ZBSquad& squad = ZBMainData::file->mySquad;
        // Sent before the removal, so the team rating and the full flag describe the squad with
        // the cricketer still in it.
        ZBAnalytics::TrackEvent("RemoveFromSquad", {{"id", cricketer->FullName()},
                                                    {"overall", cricketer->GetOvr()},
                                                    {"teamOverall", squad.GetOvr()},
                                                    {"squadSize", squad.maxCricketers},
                                                    {"isSquadFull", squad.IsSquadFull()}});
        squad.RemoveCricketer(cricketer);
        Menus().GoBack();
    };
    // Nothing is removed until AskToRemove calls the first callback. The second one only leaves
    // the screen.
    squad_page::AskToRemove(*parameters.cricketer, remove, [] { Menus().GoBack(); });
}

} // namespace
} // namespace luminars
