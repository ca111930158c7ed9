#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"
#include "engine/base/serialize.h"
#include "services/backend_requests.h"
#include "services/balance_ledger.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <algorithm>
#include <utility>

namespace luminars {

namespace {

constexpr float secondsBeforeResend = 15;

constexpr std::array loadedCurrencies = {CurrencyType::CR, CurrencyType::GD, CurrencyType::EE, CurrencyType::EC};

struct SetCurrencyArgument {
    std::string currency;
    int amount = 0;

    FIELDS(SetCurrencyArgument, currency, amount)
};

struct MatchEnergyResults {
    int energyLost = 0;

    FIELDS(MatchEnergyResults, energyLost)
};

// Settling is the exchange that brings the backend's balances into line with the profile's. One runs at a time.
struct State {
    std::string account; // The one that is signed in.
    bool isSettling = false;
    std::vector<Action> afterSettling;
    Job nextSettling;
    std::set<std::string> receiptsBeingSent;
} state;

const ResetHook resetHook{[] {
    state = {};
    ZBBackend::inventoryItemsCached.clear();
    ZBBackend::onInventoryLoaded.Clear();
    ZBBackend::onGetCurrencyData.Clear();
    ZBBackend::onGetEnergyData.Clear();
}};

// Looked up afresh in every callback, because the save may be loaded or restored while a call is under way.
ZBUserData* Profile()
{
    return ZBMainData::file ? &ZBMainData::file->userData : nullptr;
}

void Settle(Action onDone = {});

void SettleAfter(float seconds)
{
    state.nextSettling.Cancel();
    state.nextSettling = Scope::Process().After(seconds, [] { Settle(); });
}

// By then the goods of a purchase have been booked, so they are saved together with its price.
void SettleOnNextStep()
{
    SettleAfter(0);
}

int BalanceOf(const platform::Inventory& inventory, CurrencyType type)
{
    const auto found = inventory.balances.find(std::string(EnumName(type)));
    return found == inventory.balances.end() ? 0 : found->second;
}

ZBCurrenciesData ReadBalances(const platform::Inventory& inventory)
{
    ZBCurrenciesData data;
    for (const CurrencyType type : loadedCurrencies)
        data.dict[type] = BalanceOf(inventory, type);

    EnergyData& tokens = data.challengeEnergyData.emplace();
    tokens.energyLeft = data.dict[CurrencyType::EC];
    if (const auto found = inventory.recharges.find(ZBBackend::ChallengeEnergy); found != inventory.recharges.end()) {
        tokens.energyMax = found->second.maximum;
        tokens.timeNextFreeEnergy = found->second.nextRechargeTime;
    } else {
        Log::Warning("The inventory does not say how event tokens refill");
    }
    return data;
}

// The profile's event tokens are about to replace the backend's, so they take over the refilling too.
void RefillUnconfirmedTokens(ZBUserData& profile)
{
    auto& tokens = profile.challengeEnergyData;
    if (!profile.balanceLedger.unconfirmed.contains(CurrencyType::EC) || !tokens || tokens->energyMax <= 0)
        return;
    const int64_t overdue = -tokens->TimeToNextEnergy().ticks;
    if (overdue < 0)
        return;

    const int perDay = std::max(ZBServerSettings::GetInt(ZBServerSettings::ENERGY_RECHARGES_PER_DAY), 1);
    const int64_t interval = TimeSpan::ticksPerDay / perDay;
    const int64_t refills = 1 + overdue / interval;
    const int held = profile.Get(CurrencyType::EC);
    tokens->energyLeft = static_cast<int>(std::min<int64_t>(held + refills, std::max(held, tokens->energyMax)));
    tokens->timeNextFreeEnergy = tokens->timeNextFreeEnergy + TimeSpan{refills * interval};
    profile.Set(CurrencyType::EC, tokens->energyLeft);
}

// Turns the backend's balances into those that the player really has, and gives them to the profile.
void TakeBalances(ZBUserData& profile, ZBCurrenciesData& data)
{
    BalanceLedger& ledger = profile.balanceLedger;
    const auto before = std::pair(profile.currencies, ledger);
    if (!ledger.account.empty() && ledger.account != state.account)
        ledger.CarryOverTo(state.account);
    ledger.account = state.account;
    RefillUnconfirmedTokens(profile);

    for (auto& [type, balance] : data.dict)
        balance = ledger.Reconcile(type, profile.Get(type), balance);
    data.challengeEnergyData->energyLeft = data.dict[CurrencyType::EC];
    profile.UpdateCurrencyData(data);

    if (!ledger.IsSettled() && !state.isSettling)
        SettleOnNextStep();
    const bool isChanged = before != std::pair(profile.currencies, ledger);
    // Also when only the times at which event tokens refill have moved.
    ZBMainData::SaveFile();
    if (isChanged)
        profile.RefreshCurrencies();
}

// Stands for the item's next use. The save lists it among the items seen from the write that grants the prize, and
// only then is the backend told, so that stopping in between neither loses the prize nor repeats it.
std::string ReceiptOf(const platform::ItemInstance& item)
{
    return fmt::format("gift:{}/{}/{}", state.account, item.instanceId, item.remainingUses);
}

void ConsumeItem(const platform::ItemInstance& item)
{
    const std::string receipt = ReceiptOf(item);
    if (!state.receiptsBeingSent.insert(receipt).second)
        return;
    const auto onConsumed = [=] {
        state.receiptsBeingSent.erase(receipt);
        Log::Info("Successfully consumed {} : {}", item.itemId, item.instanceId);
    };
    BackendService().ConsumeItem(item.instanceId, 1, onConsumed, Reported([=](const platform::BackendError&) {
                                     state.receiptsBeingSent.erase(receipt);
                                 }));
}

// Takes the uses that have been granted out of the cached items, and out of the backend's.
void ConsumeGrantedItems()
{
    for (platform::ItemInstance& item : ZBBackend::inventoryItemsCached) {
        for (; Profile() && Profile()->inventory.HasSeen(ReceiptOf(item)); --item.remainingUses)
            ConsumeItem(item);
    }
    std::erase_if(ZBBackend::inventoryItemsCached, [](const auto& item) { return item.remainingUses <= 0; });
}

void OnGetInventoryCallback(const platform::Inventory& inventory)
{
    Log::Info("Inventory retrieved. You have {} items.", inventory.items.size());
    Log::Info("You have {} Energy, {} Gold, {} Cash, {} ChallengeEnergy, {} EventCurrency",
              BalanceOf(inventory, CurrencyType::MR), BalanceOf(inventory, CurrencyType::GD),
              BalanceOf(inventory, CurrencyType::CR), BalanceOf(inventory, CurrencyType::EC),
              BalanceOf(inventory, CurrencyType::EE));

    ZBBackend::inventoryItemsCached = inventory.items;
    ConsumeGrantedItems();
    ZBCurrenciesData data = ReadBalances(inventory);
    if (ZBUserData* profile = Profile())
        TakeBalances(*profile, data);
    ZBBackend::onGetCurrencyData.Raise(data);
    ZBBackend::onInventoryLoaded.Raise(ZBBackend::Items(ZBBackend::inventoryItemsCached));
}

void LoadInventory(const Action& onLoaded, const platform::OnError& onFail)
{
    const auto onResult = [=](const platform::Inventory& inventory) {
        OnGetInventoryCallback(inventory);
        onLoaded();
    };
    MPCenter::WhenSignedIn([=] { BackendService().GetInventory(onResult, Reported(onFail)); }, onFail);
}

void EndSettling()
{
    state.isSettling = false;
    if (Profile() && !Profile()->balanceLedger.IsSettled())
        SettleAfter(secondsBeforeResend);
    for (const Action& onDone : std::exchange(state.afterSettling, {}))
        Invoke(onDone);
}

void ContinueSettling();

// Sends every unconfirmed balance, and goes on when the last has been answered.
void PushBalances(ZBUserData& profile)
{
    struct Round {
        size_t unanswered = 0;
        bool hasFailed = false;
    };
    const auto round = std::make_shared<Round>(profile.balanceLedger.unconfirmed.size());
    const auto onAnswer = [round](bool isAccepted) {
        round->hasFailed |= !isAccepted;
        if (--round->unanswered > 0)
            return;
        ZBMainData::SaveFile();
        if (round->hasFailed)
            return EndSettling();
        ZBBackend::GetInventory();
        ContinueSettling();
    };

    RefillUnconfirmedTokens(profile);
    // The backend must never hold a change that a restart would take from the save.
    ZBMainData::SaveFile();
    for (const CurrencyType type : profile.balanceLedger.unconfirmed) {
        const int balance = profile.Get(type);
        const auto onResult = [=](const platform::FunctionResult& result) {
            if (ZBBackend::ShowCloudScriptError(result))
                return onAnswer(false);
            Log::Info("SetCurrencyCallback:");
            // A balance that has moved on meanwhile is sent again.
            if (Profile() && Profile()->Get(type) == balance)
                Profile()->balanceLedger.unconfirmed.erase(type);
            onAnswer(true);
        };
        Log::Info("SetCurrency... ");
        BackendService().ExecuteFunction("DebugSetCurrency",
                                         ToJson(SetCurrencyArgument{std::string(EnumName(type)), balance}), onResult,
                                         Reported([=](const platform::BackendError&) { onAnswer(false); }));
    }
}

void ContinueSettling()
{
    // Signed out, the gate starts a sign-in, and each login settles again.
    if (!Profile() || Profile()->balanceLedger.IsSettled() || !MPCenter::CheckTrySignIn())
        EndSettling();
    else if (!Profile()->balanceLedger.unmerged.empty())
        LoadInventory(ContinueSettling, [](const platform::BackendError&) { EndSettling(); });
    else
        PushBalances(*Profile());
}

// onDone runs when it is over, whether or not the backend accepted everything.
void Settle(Action onDone)
{
    state.afterSettling.push_back(std::move(onDone));
    if (!std::exchange(state.isSettling, true))
        ContinueSettling();
}

// Whether a save that has never loaded its balances had some to begin with, as an old or a restored one has.
bool HasBalancesOfItsOwn(const ZBUserData& profile)
{
    const auto& changes = profile.balanceLedger.unmerged;
    return profile.challengeEnergyData || std::ranges::any_of(loadedCurrencies, [&](CurrencyType type) {
               return profile.Get(type) != (changes.contains(type) ? changes.at(type) : 0);
           });
}

// The reload that follows a spend may fail, and the tokens must be gone from the save even then.
void BookSpentTokens(int amount)
{
    ZBUserData* profile = Profile();
    if (!profile)
        return;
    const int left = std::max(profile->Get(CurrencyType::EC), amount) - amount;
    profile->Set(CurrencyType::EC, left);
    if (profile->challengeEnergyData)
        profile->challengeEnergyData->energyLeft = left;
    ZBMainData::SaveFile();
    profile->RefreshCurrencies();
}

void SendEnergySpend(int energyAmount, const Action& onComplete, const Action& onFail)
{
    // Tokens that the backend has not accepted yet cannot be spent there.
    if (Profile() && !Profile()->balanceLedger.IsSettled(CurrencyType::EC))
        return Invoke(onFail);

    const auto onResult = [=](const platform::FunctionResult& result) {
        if (ZBBackend::ShowCloudScriptError(result))
            return Invoke(onFail);
        Log::Info("MATCH ENERGY REPORT:");
        MatchEnergyResults report;
        if (!FromJson(result.value.value_or(""), report)) {
            Log::Error("An error occured when attemtpting to deserialize the MatchEnergyResults.");
            return Invoke(onFail);
        }
        Log::Info("You spent {} energy", report.energyLost);
        BookSpentTokens(report.energyLost);
        ZBBackend::GetInventory();
        Invoke(onComplete);
    };
    Log::Info("Playing Match...");
    BackendService().ExecuteFunction("PlayMatchEnergy", ToKeyedJson("energy", energyAmount), onResult,
                                     Reported([=](const platform::BackendError&) { Invoke(onFail); }));
}

void ClaimLoadedItem(const std::string& instanceId, const platform::OnResult<bool>& onResult)
{
    const auto& items = ZBBackend::inventoryItemsCached;
    const auto item = std::ranges::find(items, instanceId, &platform::ItemInstance::instanceId);
    if (item == items.end() || !Profile())
        return Invoke(onResult, false);

    const SaveBatch oneWrite;
    Profile()->inventory.SeenItem(ReceiptOf(*item));
    ConsumeGrantedItems();
    Invoke(onResult, true);
}

} // namespace

void ZBBackend::GetInventory(OnResult<Items> onInventoryLoad)
{
    const auto answer = [=] { Invoke(onInventoryLoad, Items(inventoryItemsCached)); };
    LoadInventory(answer, [=](const platform::BackendError&) { answer(); });
}

void ZBBackend::GetCurrencyData(Scope& owner, OnResult<ZBCurrenciesData> handler)
{
    onGetCurrencyData.Subscribe(owner, std::move(handler));
    GetInventory();
}

void ZBBackend::GetEnergyData(Scope& owner, OnResult<EnergyData> handler)
{
    onGetEnergyData.Subscribe(owner, std::move(handler));
    GetInventory();
}

void ZBBackend::ClaimInventoryItem(const ZBReward& reward, OnResult<bool> onResult)
{
    const auto onFail = [=](const platform::BackendError&) { Invoke(onResult, false); };
    const auto claim = [=] {
        using Type = ZBReward::eRewardType;
        if (reward.rewardType != Type::battlepass && reward.rewardType != Type::tournament)
            return LoadInventory([=] { ClaimLoadedItem(reward.instanceId, onResult); }, onFail);
        Log::Info("Durable item recognised {} : {}", reward.id, reward.instanceId);
        Scope::Process().OnNextStep([=] { Invoke(onResult, true); });
    };
    MPCenter::WhenSignedIn(claim, Reported(onFail));
}

void ZBBackend::SetCurrency(CurrencyType type, int amount, int /*balance*/)
{
    if (!Profile() || !Contains(BalanceLedger::backendCurrencies, type))
        return;
    Profile()->balanceLedger.Record(type, amount);
    SettleOnNextStep();
}

void ZBBackend::AdoptAccount(const platform::LoginResult& login)
{
    // Every backend file hands out the same ids, so the id alone does not say which account this is.
    state.account = fmt::format("{}/{}", login.playerId, login.created.ticks);
    ZBUserData* profile = Profile();
    if (!profile)
        return;
    BalanceLedger& ledger = profile->balanceLedger;
    const bool isNewToSave = ledger.account.empty() ? login.newlyCreated && HasBalancesOfItsOwn(*profile)
                                                    : login.newlyCreated || ledger.account != state.account;
    if (isNewToSave) {
        Log::Warning("This account is new to the save, and takes its balances");
        ledger.CarryOverTo(state.account);
        ZBMainData::SaveFile();
    }
    if (!ledger.IsSettled())
        SettleOnNextStep();
}

void ZBBackend::SpendEnergyOnMatch(int energyAmount, Action onComplete, Action onFail)
{
    MPCenter::WhenSignedIn([=] { Settle([=] { SendEnergySpend(energyAmount, onComplete, onFail); }); },
                           [=](const platform::BackendError&) { Invoke(onFail); });
}

void ZBBackend::BuyPlayerContract(int /*matches*/)
{
    if (MPCenter::CheckTrySignIn())
        Log::Info("BuyPlayerContract...");
}

} // namespace luminars
