#pragma once

#include "core/cricketer.h"
#include "core/cricketer_customiser.h"
#include "core/cricketer_stats.h"
#include "core/cricketer_upgrades.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <memory>
#include <string>
#include <vector>

namespace luminars {

class ZBMatch;

// Names a roster cricketer.
struct CricketerID {
    static constexpr int NONE = -1;

    int id = 0;

    // Null when the roster lacks it.
    const Cricketer* GetCricketer() const;
    // These are empty or 0 when the roster lacks it.
    std::string FullName() const;
    int GetOvr() const;

    std::string ToString() const;

    bool operator==(const CricketerID&) const = default;
    FIELDS(CricketerID, id)
};

// One copy of a roster cricketer, with everything that changes through play. Level L reads levelling row L.
// Nothing here saves, except for renewing the contract.
class CricketerModified : public CricketerID {
public:
    CricketerCustomiser customiser;
    CricketerStats stats;
    CricketerUpgrades upgrades;
    int xp = 0;
    int contractMatchesLeft = 0;
    int contractDuration = 0;
    DateTime timeContractExpired;
    int upgradePoints = 0;
    // The card's level. Saves know it by this name.
    int oldShittyUpgradeLevel = 1;
    int upgradeConfidencePoints = 0;
    // Screens show it less 1.
    int upgradeConfidenceLevel = 1;
    int loansLeft = 0;
    bool loaner = false;

    CricketerModified() = default;
    explicit CricketerModified(int cricketerId) : CricketerID{cricketerId} {}
    explicit CricketerModified(const Cricketer& cricketer) : CricketerID{cricketer.intID} {}

    // Forgets equipment, improvements and career.
    void Clear();

    // Two copies of a cricketer with the same experience and confidence are equal.
    bool operator==(const CricketerModified& other) const;

    // The level, which rises by absorbing other cards.
    int Level() const { return oldShittyUpgradeLevel; }
    int GetNextUpgradePoints() const;
    bool CanUpgradeLevel() const;
    int GetUpgradeCost() const;
    void UpgradeLevel();
    void UpgradeEnergy();
    void AddUpgradePoints(int points);
    int GetUpgradePointsIncreaseFromAbsorption() const;
    int GetUpgradePointsFromAbsorbingOther(const CricketerModified& other) const;
    void UpgradeFromOtherCricketer(const CricketerModified& other);

    // Experience and career.
    void AddXP(int rewardXP);
    void MatchComplete(int xpEarned);
    void MatchComplete(const ZBMatch& match);
    static int GetXPRequired(int level);
    // Whether the gain, already added, took the card across its level's mark.
    bool DidLevelUpWithXPGained(int xpGain) const;
    int GetXPToNextLevel() const;
    std::string GetStatsText() const;

    // Confidence, which rises with experience items, duplicates and cards that are used up.
    int GetXPValue() const;
    bool CanBeUsedForXpFarming(const CricketerModified& fed) const;
    int GetNextConfidenceUpgradePoints() const;
    static int GetConfidenceUpgradePoints(int level);
    int GetConfidenceUpgradePointsTotal() const;
    int GetNextConfidenceUpgradePointsTotal() const;
    // Not held to 1.
    float GetConfidenceUpgradePerc(int add = 0) const;
    void AddConfidencePoints(int rewardXP);
    bool HaventReachedImproveCap(const CricketerUpgrades::Kind& kind) const;
    bool CanImproveSomething() const;
    bool CanUpgradeConfidenceLevel() const;
    int GetConfidenceUpgradeCost() const;
    bool CanAndAffordUpgradeLevel() const;
    int GetMetaLevelRequiredToUpgrade() const;
    bool IsMetaXPEnoughToUpgrade() const;
    void UpgradeConfidenceLevel();
    // For generated opponents, who pay nothing.
    void HardSetStaminaLevel(int whatLevel);
    bool HasImprovementTokens() const { return upgrades.improvementsAvailable > 0; }
    static bool HasXpItems();
    bool HasXpFarmableBenchPlayers() const;
    bool ShouldShowUpgradeNotify() const;

    // Contract and loan.
    int MatchesLeft() const { return loaner ? loansLeft : contractMatchesLeft; }
    bool IsContractExpired() const { return MatchesLeft() <= 0; }
    int GetMaxContracts() const;
    int GetMaxContractsAfterUpgrade() const;
    bool IsContractFull() const;
    int GetRefillCost() const;
    int ContractRefillCost() const;
    // A loan loses one match, whatever the amount.
    void ReduceContract(int amount);
    // Fills the contract to its cap, or to `matches` if that is more. It never gets shorter.
    void RenewContract(int matches);
    // The matches left after RenewContract(matches).
    int ContractAfterRenewal(int matches) const;
    // Whether RenewContract(matches) would give more matches. A loan is never renewed.
    bool IsRenewalWorthwhile(int matches) const;
    void FreeExtendContract() { RenewContract(1); }
    DateTime GetTimeWhenFreeRenew() const;
    bool CanAutoFreeRenewContract() const;
    void AutoFreeExtendContract();

    // After each renewal, wherever it came from, so that what shows the card can follow.
    static inline Event<const CricketerModified&> OnContractRenewed;

    DERIVED_FIELDS(CricketerModified, CricketerID, customiser, stats, upgrades, xp, contractMatchesLeft,
                   contractDuration, timeContractExpired, upgradePoints, oldShittyUpgradeLevel, upgradeConfidencePoints,
                   upgradeConfidenceLevel, loansLeft, loaner)
};

// A card is one object wherever it appears: in the squad, in a team and in a match.
using CricketerPtr = std::shared_ptr<CricketerModified>;
using CricketerList = std::vector<CricketerPtr>;

} // namespace luminars
