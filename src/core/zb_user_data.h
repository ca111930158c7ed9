#pragma once

#include "core/currency_type.h"
#include "core/zb_customisation_inventory.h"
#include "engine/base/event.h"
#include "engine/base/fields.h"
#include "meta/zb_reward.h"
#include "services/balance_ledger.h"
#include "services/zb_achievements.h"
#include "services/zb_news.h"
#include "services/zb_notifications.h"
#include "services/zb_store_purchased_inventory.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace luminars {

class CricketerModified;
class ZBMatch;
class ZBSquad;
struct ZBMatchData;
struct ZBPack;
struct ZBSeries;

// The player's options.
struct ZBGameSettings {
    bool isMuteSFX = false;

    FIELDS(ZBGameSettings, isMuteSFX)
};

// The player's profile: balances, counters, flags and belongings. Its callers do the saving.
class ZBUserData {
public:
    // Old saves list the matches won; GetMatchesWon folds them into the count.
    std::vector<std::string> matchesWon;
    int lastRandomisedMatch = 0;
    // Earned, but not yet shown and granted.
    std::vector<ZBReward> pendingRewards;
    std::map<CurrencyType, int> currencies;
    BalanceLedger balanceLedger;
    // Missing until the backend has sent it.
    std::optional<EnergyData> challengeEnergyData;
    ZBNotifications notifications;
    ZBNews news;
    ZBAchievements achievements;
    ZBCustomisationInventory inventory;
    ZBGameSettings gameSettings;
    ZBStorePurchasedInventory storeInventory;
    // The season that was running when the store was last opened.
    std::string storeBattlepass;
    // A series and a match whose rewards are still to be shown; empty when there is none.
    std::string pendingSeriesCompleted;
    std::string pendingMatchCompleted;
    // Choice packs that have been opened, and from which nothing has been picked yet.
    std::vector<std::string> pendingChoicePacks;
    bool usesFacebook = false;
    bool usesGooglePlayGames = false;
    // Grows from 0 to 1 with play.
    float newness = 0;
    int matchesPlayed = 0;
    int matchesWonCount = 0;
    bool hasCompletedTutorialStamina = false;
    bool hasCompletedTutorialPvp = false;
    bool hasCompletedTutorialConfidence = false;
    bool hasChangedUsername = false;
    std::string questionnaireTeamID;

    // The currency, its new amount, and the change.
    static inline Event<CurrencyType, int, int> OnValueChanged;
    // A pack has gone into a slot.
    static inline Event<const ZBPack&> OnNewPackAwarded;

    ZBUserData() { Reset(); }
    // Gives every currency that is missing the amount 0.
    void Reset();

    int Get(CurrencyType type) const;
    // Tells neither the listeners nor the backend.
    void Set(CurrencyType type, int value) { currencies[type] = value; }
    bool Has(CurrencyType type, int amount) const { return Get(type) >= amount; }

    // The one way a balance changes. It may go below 0. `onComplete` runs before this returns, so that price
    // and goods go together whatever the backend does.
    void AddCurrency(CurrencyType type, int amount, Action onComplete = {});
    void Subtract(CurrencyType type, int amount, Action onComplete = {});
    // Charges the cost if the player has it. If not, and there is no `actionFail`, the store opens.
    void TryBuy(CurrencyType type, int cost, Action action, Action actionFail = {});
    // Has every counter on screen redraw itself.
    void RefreshCurrencies() const;
    // Takes over the backend's cash, gold and event balances.
    void UpdateCurrencyData(const ZBCurrenciesData& data);
    void UpdateEnergyData(const EnergyData& energy) const;

    // Raises the player's level to fit cricketers that have been upgraded already.
    void CheckMetaLevelXP(const ZBSquad& mySquad);
    // Such as "120/150".
    std::string GetLevelXPNumbers() const;
    bool CanLevelMetaXP() const;
    std::string GetLevelNumber() const;

    int GetMatchesWon();
    bool HasUnlockedConfidence() const;
    bool HasStoreBattlepass() const { return false; }
    float GetNewnessRating() const { return newness; }
    void IncreaseNewnessRating(float amount);

    void AddPendingReward(const ZBReward& reward);
    // Removes one pending reward that equals this one.
    void RewardGiven(const ZBReward& reward);
    void AddPendingSeriesRewards(const ZBSeries* series);
    void ShowPendingSeriesRewards() { pendingSeriesCompleted.clear(); }
    bool HasPendingSeriesRewards() const { return !pendingSeriesCompleted.empty(); }
    void AddPendingMatchRewards(const ZBMatch& match);
    void AddPendingMatchRewards(const ZBMatchData& match);
    void ShowPendingRewards() { pendingMatchCompleted.clear(); }
    bool HasPendingMatchRewards() const { return !pendingMatchCompleted.empty(); }

    // The caller takes the price.
    void PurchaseContractExtension(CricketerModified& cricketer, int matches);
    void ScheduleReengagementNotifications();

    void AfterLoad() { Reset(); }
    FIELDS(ZBUserData, matchesWon, lastRandomisedMatch, pendingRewards, currencies, balanceLedger, challengeEnergyData,
           notifications, news, achievements, inventory, gameSettings, storeInventory, storeBattlepass,
           pendingSeriesCompleted, pendingMatchCompleted, usesFacebook, usesGooglePlayGames, newness, matchesPlayed,
           matchesWonCount, hasCompletedTutorialStamina, hasCompletedTutorialPvp, hasCompletedTutorialConfidence,
           hasChangedUsername, questionnaireTeamID, pendingChoicePacks)
};

} // namespace luminars
