/*
 * Tests the popups and the shop through which a player gains currency: received gold, energy
 * bought with gold, and event tokens bought for a price or a video. ShowShop builds the event shop
 * inside the energy exchange, which serves as its host, and fills it from the backend's store. The
 * tests read balances from User() before and after, and the last one restarts the game to see that
 * the purchases were saved. The three samples open the same screens for auditing.
 */
#include "menus/squad/ui_event_currency_purchase_panel.h"
#include "menus/squad/ui_pack_button.h"
#include "menus/squad/ui_squad_corner.h"
#include "meta/zb_pack.h"
#include "services/zb_backend.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"
#include "widgets/ui_currency_button.h"

namespace luminars {
namespace {

const ZBReward someGold(ZBReward::eRewardType::currency, 250, "GD");

// The event shop and the squad's corner, in place of whatever the screen holds.
UIEventCurrencyPurchasePanel& ShowShop(drive::Robot& robot, UIEventCurrencyPurchasePanel::OnBuyComplete onBought = {})
{
    Menus().GoToEnergyExchange(1);
    auto& page = *Menus().menuSystem->CurrentMenu()->GetInChildren<theme::PageView>();
    page.Items().back()->SetActive(false);
    page.header->Add(ui::Make<UISquadCorner>());
    auto& shop = page.Add(ui::Make<UIEventCurrencyPurchasePanel>().Grow());
    // The store is delivered through a callback, which keeps its own copy of onBought because it
    // may run after this function's arguments are gone. The wait below gives it time to arrive, so
    // callers get a shop that is already filled.
    ZBBackend::GetStoreItems(ZBBackend::StoreEvent,
                             [&shop, onBought](const StorePackData& store) { shop.Setup(store, onBought); });
    robot.Wait(1);
    return shop;
}

const ScreenSample gold{ScreenType::Menu_PopupReceiveGold, "gold",
                        [](drive::Robot&) { Menus().GoToReceiveGold(someGold); }};
const ScreenSample energy{ScreenType::Menu_EnergyExchange, "five",
                          [](drive::Robot&) { Menus().GoToEnergyExchange(5); }};
const ScreenSample shop{ScreenType::Menu_EnergyExchange, "shop", [](drive::Robot& robot) { ShowShop(robot); }};

using CurrencyScreens = MenusFixture;

TEST_F(CurrencyScreens, ThePopupGrantsOnlyWhatHasNotBeenGrantedAndClosesItself)
{
    Start();
    const int before = User().Get(CurrencyType::GD);
    Menus().GoToReceiveGold(someGold);
    ASSERT_TRUE(robot.Until([] { return IsOn(ScreenType::Menu_MainHubScreen); }, 5));
    // The same popup, for a reward that was granted elsewhere. The balance therefore rises by 250
    // in all, not by 500.
    Menus().ShowGrantedReward(someGold);
    EXPECT_TRUE(IsOn(ScreenType::Menu_PopupReceiveGold));
    EXPECT_EQ(User().Get(CurrencyType::GD), before + someGold.value);
}

TEST_F(CurrencyScreens, GoldBuysEnergyOneForOne)
{
    Start("rich-club");
    const int goldBefore = User().Get(CurrencyType::GD), energyBefore = User().Get(CurrencyType::MR);
    Menus().GoToEnergyExchange(5);
    ASSERT_TRUE(robot.Tap("#btnBuyGold"));
    ASSERT_TRUE(robot.Tap("#btnAccept"));
    EXPECT_EQ(User().Get(CurrencyType::GD), goldBefore - 5);
    EXPECT_EQ(User().Get(CurrencyType::MR), energyBefore + 5);
}

TEST_F(CurrencyScreens, AVideoOfferShowsNoPriceAndTheCornerFollowsThePlayersXp)
{
    Start();
    const auto& offers = ShowShop(robot).buyList;
    const auto isForVideo = [](const auto& offer) { return offer->watchVideoAd->IsActive(); };
    // Without at least one video offer the loop below would say nothing about them.
    ASSERT_TRUE(std::ranges::any_of(offers, isForVideo));
    // Exactly one of the two is active on each offer: the video sign or the price.
    for (const auto& offer : offers)
        EXPECT_NE(offer->buyPackButton->currency->IsActive(), isForVideo(offer));

    const auto* corner = Menus().menuSystem->CurrentMenu()->GetInChildren<UISquadCorner>();
    User().AddCurrency(CurrencyType::MetaXP, 3);
    // Read straight after the change, with no step in between, so the corner has to update as the
    // currency is added.
    EXPECT_EQ(corner->currencyXP->text->GetText(), User().GetLevelXPNumbers());
}

// The rows follow the store's table, which is keyed by id, whatever positions the offers carry.
TEST_F(CurrencyScreens, TheTokenOffersComeInTheOrderOfTheStoresTable)
{
    Start();
    auto& shop = ShowShop(robot);
    StorePackData store;
    ZBBackend::GetStoreItems(ZBBackend::StoreEvent, [&](const StorePackData& delivered) { store = delivered; });
    robot.Wait(1);
    ASSERT_GE(store.data.size(), 2u);
    std::vector<std::string> ids;
    // Gives the offers falling positions, both in this copy and in the player's inventory: three
    // of them get 2, 1 and 0. Rows sorted by position would then come out reversed.
    for (unsigned position = Count(store.data); auto& [id, offer] : store.data) {
        offer.displayPosition = User().storeInventory.GetStoreItemData(id)->displayPosition = --position;
        ids.push_back(id);
    }
    // A second Setup on the same shop has to replace its rows. If it added to them, the list would
    // be longer than the table.
    shop.Setup(store, {});
    std::vector<std::string> shown;
    for (const auto& row : shop.buyList)
        shown.push_back(row->buyPackButton->pack->id);
    EXPECT_EQ(shown, ids);
}

TEST_F(CurrencyScreens, TokensComeForAPriceOrAWholeVideoAndTheHostIsTold)
{
    Start();
    std::vector<std::string> bought;
    ShowShop(robot, [&](const StoreItemData& offer) { bought.push_back(offer.id); });
    const auto tokens = [] { return User().Get(CurrencyType::EC); };
    // Waits for the pack, which a video may delay, and continues until its screen has gone. A
    // failed assertion only leaves this lambda, so its calls are wrapped to end the test as well.
    const auto leavePack = [&] {
        ASSERT_TRUE(robot.Until([] { return IsOn(ScreenType::Menu_PackOpening); }, 10));
        while (IsOn(ScreenType::Menu_PackOpening))
            ASSERT_TRUE(robot.Tap("#Menu_PackOpening/#btnContinue"));
    };
    const int before = tokens(), cashBefore = User().Get(CurrencyType::CR);

    // A video closed early grants nothing, and is not reported as a failure either.
    ASSERT_TRUE(robot.Tap("#buyPackButton[0]"));
    ASSERT_TRUE(robot.Tap("#btnCloseAd"));
    robot.Wait(6);
    EXPECT_FALSE(robot.Sees("\"Video failed\""));
    EXPECT_EQ(tokens(), before);

    ASSERT_TRUE(robot.Tap("#buyPackButton[0]"));
    ASSERT_NO_FATAL_FAILURE(leavePack());
    EXPECT_EQ(tokens(), before + 2);
    EXPECT_TRUE(robot.Sees("\"Back in\""));

    ASSERT_TRUE(robot.Tap("#buyPackButton[1]"));
    ASSERT_TRUE(robot.Tap("#btnAccept"));
    ASSERT_NO_FATAL_FAILURE(leavePack());
    // The host hears of the two completed purchases in order, and not of the video that was
    // closed.
    EXPECT_EQ(bought, (std::vector<std::string>{"tokens-a-video", "tokens-b-few"}));

    Start();
    // The video gave 2 tokens and the priced offer 3 for 1200 cash. After the restart these
    // balances come from what was saved.
    EXPECT_EQ(tokens(), before + 5);
    EXPECT_EQ(User().Get(CurrencyType::CR), cashBefore - 1200);
}

} // namespace
} // namespace luminars
