/*
 * Sells gold, cash and packs on three tabbed shelves. Focus asks the backend for the time, after
 * which LoadStores fetches the stores and BuildStore turns each into buttons; FinishedLoading ends
 * the wait, whether it succeeded or not, and opens the chosen tab. New title data refills the
 * shelves through Restock without that wait. A tap goes to ClickBuyCurrency or ClickBuyPack, which
 * hand Menus().Buy the price, a last check and the callbacks that give the goods.
 */
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_pack_button.h"
#include "meta/zb_pack.h"
#include "services/store_item_data.h"
#include "services/zb_achievements.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;

// Sizes the shelves and the store ids, and is the count that ends a load. Another store would also
// need a StoreTab value, a tab label and an id in both LoadStores and Restock.
constexpr int maxStores = 3;
// How long Focus waits for the time and all the stores together before the offline notice is
// shown.
constexpr float patienceSeconds = 8;
// A pack is wider than other offers, for three cards that can be read under it.
constexpr float packWidth = 480;
constexpr float offerWidth = 400;
constexpr float tallestOffer = 1100;

// Finds the shelf that sells a currency, for a player who has too little of it. Whatever is
// neither cash nor gold leads to the packs.
StoreTab GetTab(CurrencyType currency)
{
    return currency == CurrencyType::CR   ? StoreTab::Cash
           : currency == CurrencyType::GD ? StoreTab::Gold
                                          : StoreTab::Packs;
}

// What a currency offer gives. Of a bundle of both, that is the cash.
ZBCurrency ValueOf(const StoreItemData& offer)
{
    // A missing cash amount counts as 0 and falls through to gold, so an offer of 500 gold alone
    // yields 500 gold. An offer with neither yields 0 gold, which IsOnSale takes as not for sale.
    if (const int cash = ZBBackend::GetCurrencyBundle(offer, CurrencyType::CR).value_or(0); cash > 0)
        return {CurrencyType::CR, cash};
    return {CurrencyType::GD, ZBBackend::GetCurrencyBundle(offer, CurrencyType::GD).value_or(0)};
}

ZBCurrency PriceOf(const StoreItemData& offer)
{
    const CurrencyType currency = ZBBackend::GetCurrencyType(offer);
    return {currency, ZBBackend::SetCurrencyPrice(offer, currency)};
}

// Nobody may pay for an offer that gives nothing.
bool IsOnSale(const StoreItemData& offer, StoreTab tab)
{
    // A pack offer is found by its own id, the same lookup that ClickBuyPack makes, so an offer
    // whose pack the backend does not know gets no button.
    return tab == StoreTab::Packs ? !offer.IsExpired() && ZBBackend::GetPack(offer.id) : ValueOf(offer).amount > 0;
}

// Currency offers take the colour of their tab, packs that of their price. The test for a free
// pack comes first, so one priced at 0 gold is green rather than purple.
theme::Hue HueOf(const StoreItemData& offer, StoreTab tab)
{
    if (tab != StoreTab::Packs)
        return tab == StoreTab::Gold ? theme::Hue::Amber : theme::Hue::Teal;
    const ZBCurrency price = PriceOf(offer);
    return price.amount == 0                    ? theme::Hue::Green
           : price.currency == CurrencyType::GD ? theme::Hue::Purple
                                                : theme::Hue::Blue;
}

void IncrementQuest(const std::string& key)
{
    ZBMainData::file->progressData.IncrementQuestProgress(key, 1);
}

// The store: gold, cash and packs, all paid for in the game's own currencies.
class Menu_GoldBuy : public MenuWith<GoldBuyParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void Close() override;

private:
    struct Shelf {
        Handle<ui::Element> page, offers, emptyNote;
    };

    void LoadStores(DateTime now);
    void Restock();
    void BuildStore(const StorePackData& store, StoreTab tab);
    void FinishedLoading(bool isConnected);
    void OpenTab(StoreTab tab);
    void ClickBuyCurrency(const StoreItemData& offer);
    void ClickBuyPack(const StoreItemData& offer);

    Handle<theme::TabBar> tabButtons;
    Handle<ui::Element> storeParentObject, offlineNotice;
    // In the order of StoreTab.
    Shelf shelves[maxStores];

    // Owns the answers that the latest focus is waiting for.
    Scope loading;
    // Owns the answers of a restock while the store is open, and the wish for one.
    Scope restocking, titleData;
    StoreTab preselectedTab = StoreTab::Gold;
    StoreTab currentTab = StoreTab::Gold;
    // Counts the stores built in the present load; the one that brings it to maxStores ends the
    // loading.
    int currentStoreLoaded = 0;
    // The server's time at the last load in which all the stores arrived.
    DateTime lastRefresh;
};

REGISTER_SCREEN(Menu_GoldBuy);

void Menu_GoldBuy::Build()
{
    auto pages = ui::Stack().Grow().BIND(storeParentObject);
    // The pages lie on top of one another in a stack, each hidden until OpenTab shows it.
    for (Shelf& shelf : shelves) {
        pages->Add(
            ui::Stack(ui::ScrollAcross(ui::Row().Justify(Align::Center).Padding({0, theme::gap}).BIND(shelf.offers))
                          .MaxHeight(tallestOffer),
                      theme::EmptyNote("Nothing is on offer just now", "storefront").BIND(shelf.emptyNote))
                .Hidden()
                .BIND(shelf.page));
    }
    // New title data may end the offers of a season that is over, and bring those of the next.
    ZBBackend::onTitleDataLoaded.Subscribe(titleData, [this] {
        // The subscription outlasts a visit, since Close leaves its scope alone. Data that arrives
        // while the store is closed is passed over here, and Focus does its own loading on the
        // next visit.
        if (IsOpen())
            Restock();
    });
    auto tabs = theme::Tabs({"Gold", "Cash", "Packs"}).Width(840).BIND(tabButtons).OnChanged([this](int index) {
        OpenTab(static_cast<StoreTab>(index));
    });
    Add(theme::Page(
        theme::PageOptions{.title = "Store", .corner = std::move(tabs)},
        theme::ListRow(theme::IconDisc("cloud_off", theme::color::danger),
                       theme::Body("Couldn't connect to server. Check you are online and try again.").Grow(),
                       theme::SecondaryButton("Retry").Height(theme::tapSize).Name("btnRetry").OnClick([this] {
                           // Focus ends by opening preselectedTab, so the tab in view is stored
                           // first. Otherwise a retry would throw the player back to the tab the
                           // store was opened on.
                           preselectedTab = currentTab;
                           Focus();
                       }))
            .Hidden()
            .BIND(offlineNotice),
        pages));
}

void Menu_GoldBuy::Open()
{
    // Without new parameters the store opens on Gold, not on the tab that an earlier caller asked
    // for.
    preselectedTab = hasNewParameters ? parameters.overrideTab : StoreTab::Gold;
    // The pages stay out of sight until FinishedLoading fades them in, so the shelves are not seen
    // while they fill.
    storeParentObject->alpha = 0;
    OpenTab(preselectedTab);
    IncrementQuest("shop_openShop");
    MenuGroup::Open();
}

void Menu_GoldBuy::Focus()
{
    MenuGroup::Focus();
    Menus().Loading("loading", "loading store");
    // The counter is reset together with the scope. If an answer to an older load could still
    // arrive, it would be counted here and end this load before all the stores were in.
    currentStoreLoaded = 0;
    loading.Clear();
    // The wait ends when patience runs out, when the time cannot be had, or when the last store is
    // built. All of these go through FinishedLoading, which clears the scope, so whichever comes
    // first silences the others.
    loading.After(patienceSeconds, [this] { FinishedLoading(false); });
    // The stores answer from their cache when the backend is away, so only the time tells whether it is there.
    ZBBackend::GetServerTime(loading.Guard([this](DateTime now) { LoadStores(now); }),
                             loading.Guard([this](const auto&) { FinishedLoading(false); }), true);
    ZBBackend::GetCatalog();
}

void Menu_GoldBuy::Close()
{
    loading.Clear();
    restocking.Clear();
    MenuGroup::Close();
}

void Menu_GoldBuy::LoadStores(DateTime now)
{
    // When the server's time is no later than the last full load, the shelves stand as they were
    // built and nothing is fetched.
    if (now <= lastRefresh) {
        FinishedLoading(true);
        return;
    }
    // The position in this array is cast to a StoreTab below, so the ids have to keep that order.
    // Swapping two would put one store's offers on the other's shelf.
    const std::string storeIds[maxStores] = {ZBBackend::StoreGold, ZBBackend::StoreCash, ZBBackend::StorePacks()};
    for (int index = 0; index < maxStores; ++index) {
        ZBBackend::GetStoreItems(storeIds[index], loading.Guard([this, index, now](const StorePackData& store) {
            BuildStore(store, static_cast<StoreTab>(index));
            // The stores may answer in any order, each filling its own shelf, and only the third
            // gets past this line. The time is noted only then, so a load cut short by the timeout
            // does not pass for a full one.
            if (++currentStoreLoaded < maxStores)
                return;
            lastRefresh = now;
            FinishedLoading(true);
        }));
    }
}

// The shelves are filled again where they stand, on the tab the player has open.
void Menu_GoldBuy::Restock()
{
    // An earlier restock still under way is dropped, so its answers cannot replace newer offers.
    // Nothing is counted here and no notice shown: each shelf changes as its store arrives.
    restocking.Clear();
    const std::string storeIds[maxStores] = {ZBBackend::StoreGold, ZBBackend::StoreCash, ZBBackend::StorePacks()};
    for (int index = 0; index < maxStores; ++index) {
        ZBBackend::GetStoreItems(storeIds[index], restocking.Guard([this, index](const StorePackData& store) {
            BuildStore(store, static_cast<StoreTab>(index));
        }));
    }
}

void Menu_GoldBuy::BuildStore(const StorePackData& store, StoreTab tab)
{
    // These pointers into the store's data are used only within this call. The click action, which
    // outlives it, captures a copy of the offer.
    std::vector<const StoreItemData*> onSale;
    for (const auto& [id, offer] : store.data) {
        if (IsOnSale(offer, tab))
            onSale.push_back(&offer);
    }
    // Being stable, the sort keeps offers with equal positions in the order they were collected:
    // a, b and c at positions 2, 1 and 1 come out as b, c, a.
    std::ranges::stable_sort(onSale, {}, &StoreItemData::displayPosition);

    // The buttons are used again, so that the shelf stays where the player has scrolled it.
    const bool isPacks = tab == StoreTab::Packs;
    // The name over each pack says which it is, where the pack gives way to its previews on a short shelf.
    const auto named = [](UIPackButton& button) { button.packImage->printIsRepeat = true; };
    const auto makeButton = [isPacks, named] {
        // Both arms of the conditional must have one type, so the pack button is passed on as the
        // UIBuyCurrencyButton that the loop below fills in.
        return isPacks ? ui::Make<UIPackButton>()
                             .Width(packWidth)
                             .AlignSelf(Align::Stretch)
                             .With(named)
                             .As<UIBuyCurrencyButton>()
                       : ui::Make<UIBuyCurrencyButton>().MinWidth(offerWidth).MaxWidth(560).Grow();
    };
    const Shelf& shelf = shelves[static_cast<int>(tab)];
    const auto buttons = ui::PopulateUIList(*shelf.offers, Count(onSale), makeButton, ui::Existing::Reuse);
    // A reused button may still carry another offer from an earlier build, so its name, box,
    // contents and click action are all set again.
    for (int index = 0; index < Count(onSale); ++index) {
        const StoreItemData& offer = *onSale[index];
        const ZBCurrency price = PriceOf(offer);
        buttons[index]->name = offer.id;
        buttons[index]->box = theme::PanelBox(HueOf(offer, tab));
        buttons[index]->Set(offer, ValueOf(offer).amount,
                            ZBBackend::GetPriceString(offer, price.currency, price.amount),
                            [this, offer, isPacks] { isPacks ? ClickBuyPack(offer) : ClickBuyCurrency(offer); });
    }
    shelf.emptyNote->SetActive(onSale.empty());
}

void Menu_GoldBuy::FinishedLoading(bool isConnected)
{
    loading.Clear();
    Menus().LoadingEnd();
    ToggleTopBar(true);
    offlineNotice->SetActive(!isConnected);
    // The pages come into view offline too, showing whatever shelves were built before, together
    // with the notice.
    ui::FadeTo(*storeParentObject, 1, 0.25f);
    OpenTab(preselectedTab);
}

void Menu_GoldBuy::OpenTab(StoreTab tab)
{
    currentTab = tab;
    const int shown = static_cast<int>(tab);
    tabButtons->Select(shown);
    for (int index = 0; index < maxStores; ++index) {
        ui::Element& page = *shelves[index].page;
        // A page already in view is left alone, so opening the same tab again, as FinishedLoading
        // does after Open, does not play the slide a second time.
        if (index != shown)
            page.SetActive(false);
        else if (!page.IsActive())
            ui::SlideIn(page, {120, 0});
    }
}

// The offer may have ended, or begun to cool down, since its button was set.
bool CanStillBuy(const std::string& id, StoreTab tab)
{
    // The offer is looked up afresh by its id, because the copy held by the button dates from when
    // the shelf was built. One that is no longer in the inventory cannot be bought.
    const StoreItemData* offer = ZBMainData::file->userData.storeInventory.GetStoreItemData(id);
    return offer && IsOnSale(*offer, tab) && !offer->IsWaitingForTimeout();
}

void Menu_GoldBuy::ClickBuyCurrency(const StoreItemData& offer)
{
    const ZBCurrency price = PriceOf(offer), value = ValueOf(offer);
    const std::string priceCode(EnumName(price.currency)), valueCode(EnumName(value.currency));
    Log::Info("BUY CURRENCY PACK : {}", offer.id);
    Log::Info("BUY {} {} for  {} {}", value.amount, valueCode, price.amount, priceCode);

    // The terms are gathered once, so the events for a completed and a failed purchase report the
    // same figures.
    const platform::EventParameters terms{
        {"currency", valueCode}, {"amount", value.amount}, {"price", price.amount}, {"priceCurrency", priceCode}};
    ZBReward reward(ZBReward::eRewardType::currency, value.amount, valueCode);
    reward.id = offer.id;
    // The check passes StoreTab::Gold for cash offers as well, which works because IsOnSale treats
    // both currency tabs alike. The amount given is the one worked out at the tap, held by value.
    Menus().Buy({
        .currency = price.currency,
        .price = price.amount,
        .item = reward,
        .isPossible = [id = offer.id] { return CanStillBuy(id, StoreTab::Gold); },
        .give =
            [terms, value] {
                ZBAnalytics::TrackEvent("PurchaseCurrencyComplete", terms);
                IncrementQuest("shop_buyCurrency");
                ZBMainData::file->userData.AddCurrency(value.currency, value.amount);
            },
        .onComplete = [reward] { Menus().ShowGrantedReward(reward); },
        .onTooPoor =
            [this, terms, price] {
                OpenTab(price.currency == CurrencyType::CR ? StoreTab::Cash : StoreTab::Gold);
                ZBAnalytics::TrackEvent("PurchaseCurrencyFail", terms);
            },
    });
}

void Menu_GoldBuy::ClickBuyPack(const StoreItemData& offer)
{
    const ZBPack* pack = ZBBackend::GetPack(offer.id);
    if (!pack)
        return;
    const ZBCurrency price = PriceOf(offer);
    // Focus puts up the loading notice and loads the stores, so it is skipped when another screen
    // has come to the front while the pack was opened.
    const Action onOpened = [this] {
        if (IsCurrent())
            Focus();
    };
    Menus().Buy({
        .currency = price.currency,
        .price = price.amount,
        .item = ZBReward(*pack, "", "", ""),
        .isPossible = [pack] { return CanStillBuy(pack->id, StoreTab::Packs); },
        .give =
            [pack, price, onOpened] {
                // The event, the achievement and the quest are all counted in this callback and
                // not at the tap, so a purchase that is turned down leaves no trace in them.
                ZBAnalytics::TrackEvent("BuyPack", {{"id", pack->id},
                                                    {"price", price.amount},
                                                    {"priceCurrency", std::string(EnumName(price.currency))}});
                ZBAchievements::TriggerAchievement(ZBAchievements::Ids().packBought);
                IncrementQuest("shop_buyPack");
                Menus().AwardPack(*pack, onOpened);
            },
        .onTooPoor = [this, price] { OpenTab(GetTab(price.currency)); },
    });
}

} // namespace
} // namespace luminars
