/*
 * Sells items and packs, gives out what they hold and queues pack openings for the player. A sale
 * runs from Buy through CanBuy, with a question if wanted, to Charge. GrantPack puts a pack's
 * rewards into the save, while PresentPack shows them, one pack at a time, from packsToPresent.
 * The rewards of a choice pack are held back: its id waits in pendingChoicePacks until GrantPick
 * hands over the one picked.
 */
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "data/sheet_pack.h"
#include "engine/base/log.h"
#include "menus/menu_system_controller.h"
#include "meta/zb_gacha.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

using save::User;

// An item without a store offer, or with a purchaseCount of 0, has no limit. With a purchaseCount
// of 2, owning 1 gives false and owning 2 gives true.
bool OwnsAllThatIsAllowed(const ZBReward& item)
{
    const StoreItemData* offer = User().storeInventory.GetStoreItemData(item.id);
    return offer && offer->purchaseCount > 0 && User().storeInventory.Count(item.id) >= offer->purchaseCount;
}

void GrantPick(const std::string& packId, const ZBReward& pick)
{
    // The pending entry stands for one pick, so once it is gone a further call gives nothing. Just
    // one entry is removed, as the same pack may be waiting twice.
    if (!Contains(User().pendingChoicePacks, packId))
        return;
    RemoveFirst(User().pendingChoicePacks, packId);
    ZBMainData::file->GiveReward(pick);
    ZBMainData::SaveFile();
    ZBBackend::ShareSaveFile();
}

} // namespace

void MenuSystemController::Buy(Purchase purchase)
{
    if (!CanBuy(purchase))
        return;
    if (!purchase.asksFirst) {
        Charge(purchase);
        return;
    }
    Question("Purchase", "Are you sure you want to purchase this item?", [this, purchase] {
        // The balance may have changed while the player thought about it.
        if (CanBuy(purchase))
            Charge(purchase);
    });
}

// Not a silent check: a refusal can show a message or bring in onTooPoor, so call it when the
// player tries to buy, not to decide how a button looks.
bool MenuSystemController::CanBuy(const Purchase& purchase)
{
    if (purchase.price < 0 || (purchase.isPossible && !purchase.isPossible()))
        return false;
    if (purchase.price > 0 && !User().Has(purchase.currency, purchase.price)) {
        // It takes nothing from a player who is short.
        User().TryBuy(purchase.currency, purchase.price, {}, purchase.onTooPoor);
        return false;
    }
    if (purchase.item && OwnsAllThatIsAllowed(*purchase.item)) {
        Tell("Already owned", "You already own the maximum number of this item");
        return false;
    }
    return true;
}

void MenuSystemController::Charge(const Purchase& purchase)
{
    {
        // The batch ends with the inner block, before onComplete runs. The balance is not checked
        // again here, so callers must have passed CanBuy.
        const SaveBatch together;
        if (purchase.price > 0)
            User().Subtract(purchase.currency, purchase.price);
        Invoke(purchase.give);
        if (purchase.item)
            User().storeInventory.AddItem(*purchase.item);
    }
    Invoke(purchase.onComplete);
}

void MenuSystemController::QuestionPurchase(std::optional<ZBReward> item, Action onAccept)
{
    Buy({.item = std::move(item), .give = std::move(onAccept)});
}

void MenuSystemController::QuestionPurchasePack(const std::string& packID, int cost, CurrencyType costCurrency,
                                                Action onOpened)
{
    const ZBPack* pack = ZBBackend::GetPack(packID);
    if (!pack)
        return;
    Buy({
        .currency = costCurrency,
        .price = cost,
        .item = ZBReward(*pack, "", "", ""),
        .give = [this, pack, onOpened] { AwardPack(*pack, onOpened); },
        .onTooPoor = [this] { GoToGoldBuy(StoreTab::Gold); },
    });
}

// For a choice pack the returned rewards are options that have not been given, and its cash and
// gold are left out. For other packs, three drawn rewards with cash 500 and gold 0 come back as
// four, all given. Saving is left to the callers.
std::vector<ZBReward> MenuSystemController::GrantPack(const ZBPack& pack)
{
    Log::Info("Open pack: {}", pack.id);
    std::vector<ZBReward> rewards = ZBGacha::OpenGacha(pack);
    if (pack.onlyOneChoice) {
        if (!rewards.empty())
            User().pendingChoicePacks.push_back(pack.id);
        return rewards;
    }
    if (pack.cash != 0)
        rewards.emplace_back(ZBReward::eRewardType::currency, pack.cash, ZBBackend::CashCode);
    if (pack.gold != 0)
        rewards.emplace_back(ZBReward::eRewardType::currency, pack.gold, ZBBackend::GoldCode);
    for (const ZBReward& reward : rewards)
        ZBMainData::file->GiveReward(reward);
    return rewards;
}

void MenuSystemController::AwardPack(const ZBPack& pack, Action onComplete, bool showSquadButton, bool skipSequence)
{
    ZBProgressData& progress = ZBMainData::file->progressData;
    if (progress.IsOnTutorialStep(TutorialProgress::GetFirstPack) || pack.id == ZBData::pack.PlayerPack().id) {
        progress.FinishedTutorialStep(TutorialProgress::GetFirstPack);
        // This replaces the caller's onComplete, which then does not run.
        onComplete = [this] { TutorialPackOpenToMain(); };
    }
    // Granting and saving come before presenting, so closing the game during the opening does not
    // lose the rewards.
    std::vector<ZBReward> rewards = GrantPack(pack);
    ZBMainData::SaveFile();
    ZBBackend::ShareSaveFile();
    PresentPack(pack, std::move(rewards), std::move(onComplete), showSquadButton, skipSequence);
}

void MenuSystemController::PresentPack(const ZBPack& pack, std::vector<ZBReward> rewards, Action onComplete,
                                       bool showSquadButton, bool skipSequence)
{
    packsToPresent.push_back({
        .pack = std::make_shared<ZBPack>(pack),
        .rewards = std::move(rewards),
        .onPick = [id = pack.id](const ZBReward& pick) { GrantPick(id, pick); },
        .onComplete = std::move(onComplete),
        .showSquadButton = showSquadButton,
        .skipSequence = skipSequence,
    });
    PresentNextPack();
}

void MenuSystemController::PresentNextPack()
{
    if (packsToPresent.empty() || menuSystem->FindCurrentMenu(ScreenType::Menu_PackOpening))
        return;
    // The entry leaves the queue before GoToMenu, so a nested call cannot show it twice. If the
    // screen does not open, onComplete still runs and the waiting flow goes on.
    const PackOpeningParameters next = std::move(packsToPresent.front());
    packsToPresent.pop_front();
    if (!menuSystem->GoToMenu(ScreenType::Menu_PackOpening, next))
        Invoke(next.onComplete);
}

// For a game that was closed between the opening of a choice pack and the pick.
void MenuSystemController::OfferPendingChoices(Action onComplete)
{
    std::vector<const ZBPack*> packs;
    // The list is emptied first because GrantPack puts the ids back. Ids that no longer name a
    // choice pack drop out. With three packs, onComplete goes with index 2, the last one shown.
    for (const std::string& id : std::exchange(User().pendingChoicePacks, {})) {
        if (const ZBPack* pack = ZBBackend::GetPack(id); pack && pack->onlyOneChoice)
            packs.push_back(pack);
    }
    if (packs.empty())
        Invoke(onComplete);
    for (size_t index = 0; index < packs.size(); ++index) {
        const bool isLast = index + 1 == packs.size();
        PresentPack(*packs[index], GrantPack(*packs[index]), isLast ? onComplete : Action(), true, false);
    }
}

bool MenuSystemController::AddPackToSlots(const ZBPack& pack)
{
    if (!ZBMainData::file->progressData.packSlots.AddPackToSlots(pack))
        return false;
    ZBUserData::OnNewPackAwarded.Raise(pack);
    return true;
}

void MenuSystemController::GiveReward(const ZBReward& reward)
{
    ZBMainData::file->GiveReward(reward);
    if (reward.rewardType != ZBReward::eRewardType::currency)
        return;
    if (const std::optional<CurrencyType> currency = reward.CastCurrencyType())
        Shower(*currency, reward.value);
}

} // namespace luminars
