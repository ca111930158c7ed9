/*
 * Downloads the catalog and the contents of stores, and answers questions about prices and
 * currency bundles. GetStoreItems makes sure that the catalog is there, fetches the store, merges
 * it into the saved inventory and hands out a copy of the result; when that fails, the copy comes
 * from the save alone. The catalog stays in ZBBackend::catalog until a reset, and the bundle
 * look-ups find nothing before it has arrived.
 */
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "services/backend_requests.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

const ResetHook resetHook{[] { ZBBackend::catalog.reset(); }};

int AmountOf(const platform::CurrencyAmounts& amounts, CurrencyType currency)
{
    // The amounts are keyed by the enumerator's name. A currency that is not listed gives 0, so it
    // cannot be told from one listed with 0.
    const auto found = amounts.find(std::string(EnumName(currency)));
    return found == amounts.end() ? 0 : found->second;
}

void DownloadCatalog(const Action& onLoaded, const platform::OnError& onError)
{
    const auto onResult = [=](const std::vector<platform::CatalogItem>& items) {
        ZBBackend::catalog = items;
        Invoke(onLoaded);
    };
    BackendService().GetCatalog(onResult, onError);
}

// Callers get a copy, which nothing they do with it can pull from under them.
StorePackData CachedStore(const std::string& storeID)
{
    if (!ZBMainData::file)
        return {};
    const auto& stores = ZBMainData::file->userData.storeInventory.storePackDataCached;
    // Looks the store up without operator[], which would add an empty entry to the save for an
    // unknown id.
    const auto found = stores.find(storeID);
    return found == stores.end() ? StorePackData() : found->second;
}

StorePackData MergedStore(const platform::Store& store)
{
    if (ZBMainData::file) {
        ZBMainData::file->userData.storeInventory.UpdateStoreData(store.storeId, store.items);
        // Saved at once, because GetStoreItems falls back on this cached copy when a download
        // fails.
        ZBMainData::SaveFile();
    }
    return CachedStore(store.storeId);
}

} // namespace

std::string ZBBackend::StorePacks()
{
    return ZBUtil::IsDebugMode() ? "StorePacksDebug" : "StorePacks";
}

void ZBBackend::GetCatalog()
{
    MPCenter::WhenSignedIn([] { DownloadCatalog({}, Reported()); });
}

void ZBBackend::GetStoreItems(const std::string& storeID, OnResult<StorePackData> onGetStorePackData)
{
    const auto onStore = [=](const platform::Store& store) { Invoke(onGetStorePackData, MergedStore(store)); };
    const auto send = [=](const OnError& onError) {
        const auto downloadStore = [=] { BackendService().GetStore(storeID, onStore, onError); };
        // Tested anew on each attempt, so a retry after the catalog has arrived goes straight to
        // the store.
        if (catalog)
            downloadStore();
        else
            DownloadCatalog(downloadStore, onError);
    };
    SendWithRetries(send, [=](const platform::BackendError&) {
        if (!MPCenter::isLoggedIn)
            Log::Error("COULDNT SIGN IN");
        // The caller is answered even on failure, with the store as last saved, or an empty one if
        // it was never cached.
        Invoke(onGetStorePackData, CachedStore(storeID));
    });
}

std::string ZBBackend::GetPriceString(const StoreItemData& /*itemData*/, CurrencyType /*priceCurrency*/, int price)
{
    return std::to_string(price);
}

CurrencyType ZBBackend::GetCurrencyType(const StoreItemData& item)
{
    for (const auto& [currency, code] : Enumerators<CurrencyType>()) {
        // The first currency that has a price wins, so for an item with two prices the order of
        // the enumerators decides.
        if (item.virtualPrices.contains(code))
            return currency;
    }
    return CurrencyType::None;
}

int ZBBackend::SetCurrencyPrice(const StoreItemData& item, CurrencyType currency)
{
    return AmountOf(item.virtualPrices, currency);
}

int ZBBackend::GetCurrencyValueOfBundleItem(const std::string& itemID, CurrencyType currency)
{
    if (!catalog)
        return 0;
    for (const platform::CatalogItem& item : *catalog) {
        // Both the id and the currency must match, so the search goes on past an entry that lacks
        // this currency.
        if (item.itemId == itemID && item.bundledCurrencies.contains(std::string(EnumName(currency))))
            return AmountOf(item.bundledCurrencies, currency);
    }
    return 0;
}

std::optional<int> ZBBackend::GetCurrencyBundle(const StoreItemData& item, CurrencyType currencyRequested)
{
    const int amount = GetCurrencyValueOfBundleItem(item.id, currencyRequested);
    // Zero counts as no bundle, which lets GetCurrencyFromBundle move on: with 0 of one currency
    // and 500 of a later one, it returns the 500.
    return amount == 0 ? std::nullopt : std::optional(amount);
}

ZBCurrency ZBBackend::GetCurrencyFromBundle(const StoreItemData& item)
{
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        if (const auto amount = GetCurrencyBundle(item, currency))
            return {currency, *amount, item.id};
    }
    return {CurrencyType::None, 0, item.id};
}

} // namespace luminars
