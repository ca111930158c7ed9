/*
 * Checks the shop from the backend's offers to what the player can buy: joining offers with the
 * catalogue, reading their terms, counting purchases and falling back to the cache. Tests change
 * the offers in the small content and load the store again through LoadStore, which returns the
 * single answer of one visit. Purchases are recorded in the user's inventory by offer id,
 * separately from the store data, so they outlast restarts and offers that come and go.
 */
#include "services/small_backend.h"

namespace luminars {
namespace {

using testing::ElementsAre;
using testing::Key;

class StoresTest : public SmallBackendTest {
protected:
    static StorePackData LoadStore(const std::string& id = ZBBackend::StoreGold)
    {
        Answers<StorePackData> stores;
        ZBBackend::GetStoreItems(id, stores.Add());
        // Gives a failing request time to fall back to its cache. The count below also catches a
        // callback that runs twice.
        Scheduler::StepFor(5);
        EXPECT_EQ(stores.size(), 1u);
        return stores.at(0);
    }

    static void Buy(const std::string& id)
    {
        // Records the purchase directly, with no payment. The offer's id travels in the currency,
        // and that is what the inventory counts by.
        User().storeInventory.AddItem(ZBReward(ZBCurrency{CurrencyType::GD, 1, id}, "", "", ""));
    }
};

TEST_F(StoresTest, TheFirstVisitFetchesTheCatalogueAndIsInOrder)
{
    // The pouch now costs 300 CR or 4 GD and also contains 20 GD. The checks below tell these
    // apart: CR is its price currency, the bundle holds the 20 GD, and asking the bundle for CR
    // finds nothing.
    content->offers[0].virtualPrices["GD"] = 4;
    // Signs in without downloading the rest, so that the visit itself has to fetch the catalogue.
    ASSERT_TRUE(SignInAndWait());
    const StoreItemData pouch = LoadStore().data.at("pouch");

    EXPECT_EQ(pouch.displayPosition, 2u);
    EXPECT_EQ(pouch.GetCatalogItem()->displayName, "Pouch");
    EXPECT_EQ(ZBBackend::GetCurrencyType(pouch), CurrencyType::CR);
    EXPECT_EQ(ZBBackend::SetCurrencyPrice(pouch, CurrencyType::CR), 300);
    EXPECT_EQ(ZBBackend::GetCurrencyFromBundle(pouch), (ZBCurrency{CurrencyType::GD, 20, "pouch"}));
    EXPECT_EQ(ZBBackend::GetCurrencyBundle(pouch, CurrencyType::CR), std::nullopt);
    EXPECT_EQ(ZBBackend::GetCurrencyType(StoreItemData()), CurrencyType::None);
}

TEST_F(StoresTest, AStoreThatCannotBeHadIsAnsweredFromTheCacheOrEmpty)
{
    ASSERT_TRUE(SignInAndWait());
    LoadStore();
    EXPECT_TRUE(LoadStore("NoSuchStore").data.empty());

    SetBackendUp(false);
    Restart();
    // The sign-in has to fail here, or the answer could come from the backend instead of the
    // cache.
    ASSERT_FALSE(SignInAndWait());
    EXPECT_THAT(LoadStore().data, ElementsAre(Key("chest"), Key("pouch")));
}

TEST_F(StoresTest, PurchasesAreCountedForEachOfferAcrossRestartsAndWithdrawals)
{
    // Two purchases are allowed before a wait of 3600 seconds. Both numbers are sent as text.
    content->offers[0].customData = R"({"purchases":"2","timeoutPeriod":"3600"})";
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(LoadStore().data.at("pouch").IsWaitingForTimeout());
    for (const char* id : {"chest", "pouch", "pouch"})
        Buy(id);
    const DateTime boughtAt = Clock::UtcNow();

    // Leaves the chest as the only offer and keeps the old list to put back later.
    const auto offers = std::exchange(content->offers, {content->offers[1]});
    Restart();
    ASSERT_TRUE(Connect());
    EXPECT_THAT(LoadStore().data, ElementsAre(Key("chest")));
    // The withdrawn offer has no store data any more, but its two purchases are still counted once
    // it returns.
    EXPECT_EQ(User().storeInventory.GetStoreItemData("pouch"), nullptr);

    content->offers = offers;
    const StoreItemData pouch = LoadStore().data.at("pouch");
    EXPECT_EQ(User().storeInventory.Count("pouch"), 2);
    EXPECT_EQ(User().storeInventory.Count("chest"), 1);
    EXPECT_EQ(pouch.GetNextTimeoutTime(), boughtAt.AddHours(1));
    EXPECT_TRUE(pouch.IsWaitingForTimeout());
    Clock::Skip(TimeSpan::FromHours(1));
    // The same copy of the offer changes its answer, because the wait is worked out from the
    // current time when asked.
    EXPECT_FALSE(pouch.IsWaitingForTimeout());
}

TEST_F(StoresTest, AnOfferWithUnreadableTermsOrNoCatalogueEntryIsNotSold)
{
    // This offer must stay out of each result below, and without an error: the log holds just the
    // one about the pouch.
    content->offers.push_back({.itemId = "uncatalogued"});
    ASSERT_TRUE(Connect());
    for (const char* terms : {"{", "[]", R"({"purchases":"many"})", R"({"expiry":"tomorrow"})"}) {
        content->offers[0].customData = terms;
        log.errors.clear();
        EXPECT_THAT(LoadStore().data, ElementsAre(Key("chest"))) << terms;
        EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("pouch"))) << terms;
    }
}

TEST_F(StoresTest, ReadsTheTermsOfAnOffer)
{
    // The test clock stands between the end of January 2027 and 2030. A start in the future closes
    // an offer that also has an expiry, as in the third row, but a start alone does not.
    const std::pair<const char*, bool> windows[] = {
        {R"({"start":"2030/01/01/00/00"})", false},
        {R"({"expiry":"2027/01/31/12/00"})", true},
        {R"({"expiry":"2031/01/01/00/00","start":"2030/01/01/00/00"})", true},
        {R"({"expiry":"2031/01/01/00/00","start":"2020/01/01/00/00"})", false},
    };
    StoreItemData offer;
    for (const auto& [terms, isExpired] : windows) {
        offer.CustomData = terms;
        ASSERT_TRUE(offer.SetCustomData());
        EXPECT_EQ(offer.IsExpired(), isExpired) << terms;
    }

    offer.specialBgTexture = "stars";
    // A flag is set by having a text, whatever it says, so "false" enables the ad and an empty
    // text leaves bestoffer off. The purchase count is accepted as a number as well as text.
    offer.CustomData = R"({"ad":"false","bestoffer":"","purchases":3})";
    ASSERT_TRUE(offer.SetCustomData());
    EXPECT_TRUE(offer.isAdEnabled);
    EXPECT_FALSE(offer.isBestOffer);
    EXPECT_EQ(offer.purchaseCount, 3);
    // A field that the terms do not mention keeps the value it had.
    EXPECT_EQ(offer.specialBgTexture, "stars");
}

} // namespace
} // namespace luminars
