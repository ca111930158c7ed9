/*
 * Works out and changes the progress of one card: its level, its confidence, its career and its
 * contract. Prices and caps by level come from the levelling sheet through LevelRow, and facts
 * about the player from the roster, looked up by id at each use and possibly null. The upgrade
 * methods neither repeat the tests of the Can methods nor take cash, so checking and charging are
 * left to the caller. A finished match feeds stats and xp. ReduceContract uses up matches until
 * RenewContract refills them, tells the backend, saves and raises OnContractRenewed.
 */
#include "core/cricketer_modified.h"

#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "data/sheet_cost_settings.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "match/zb_match.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars {

namespace {

constexpr int loanedCardXP = 500;
constexpr float eventTierRenewalHours = 1;

// The upgrade points that absorbing a card gives.
constexpr int absorbedOther = 5;
constexpr int absorbedBronze = 10;
constexpr int absorbedSilver = 50;
constexpr int absorbedGold = 100;
constexpr int absorbedLuminar = 200;
constexpr int absorbedLegend = 400;

// The offset picks a neighbouring row, such as 1 for the next level. The addition saturates, so a
// level at the integer limit does not overflow.
const ZBDataTypes::Leveling& LevelRow(int level, int offset = 0)
{
    return ZBData::leveling.Clamped(SaturatingAdd(level, offset));
}

void TrackUpgrade(const char* event, const CricketerModified& card, int level)
{
    ZBAnalytics::TrackEvent(event, {{"id", card.FullName()}, {"ovr", card.GetOvr()}, {"level", level}});
}

} // namespace

const Cricketer* CricketerID::GetCricketer() const
{
    return MasterCricketerList::GetCricketer(id);
}

std::string CricketerID::FullName() const
{
    const Cricketer* cricketer = GetCricketer();
    return cricketer ? cricketer->FullName() : "";
}

int CricketerID::GetOvr() const
{
    const Cricketer* cricketer = GetCricketer();
    return cricketer ? cricketer->GetOvr() : 0;
}

std::string CricketerID::ToString() const
{
    return fmt::format("C#{}", id);
}

// Leaves id, xp, both levels, their points, the contract and the loan as they were.
void CricketerModified::Clear()
{
    customiser = {};
    upgrades = {};
    stats = {};
}

bool CricketerModified::operator==(const CricketerModified& other) const
{
    return id == other.id && xp == other.xp && upgradeConfidenceLevel == other.upgradeConfidenceLevel &&
           upgradeConfidencePoints == other.upgradeConfidencePoints;
}

int CricketerModified::GetNextUpgradePoints() const
{
    return LevelRow(Level()).xpRequired;
}

bool CricketerModified::CanUpgradeLevel() const
{
    return !loaner && Level() < ZBData::leveling.LastLevel() && upgradePoints >= GetNextUpgradePoints();
}

// Cash is read from the row of the level being bought, points from the current row: going from 3
// to 4 takes row 4's cash and row 3's points.
int CricketerModified::GetUpgradeCost() const
{
    return LevelRow(Level(), 1).cashRequired;
}

void CricketerModified::UpgradeLevel()
{
    TrackUpgrade("UpgradeLevel", *this, Level());
    // The price must be read before the level rises. With 120 points at level 3 and 100 required
    // by row 3, 20 carry over to level 4.
    upgradePoints -= GetNextUpgradePoints();
    ++oldShittyUpgradeLevel;
}

void CricketerModified::UpgradeEnergy()
{
    // Raised first, so that GetMaxContracts below gives the new level's cap. Unlike UpgradeLevel,
    // this drops leftover points.
    ++oldShittyUpgradeLevel;
    upgradePoints = 0;
    contractMatchesLeft = GetMaxContracts();
}

void CricketerModified::AddUpgradePoints(int points)
{
    upgradePoints = SaturatingAdd(upgradePoints, points);
}

int CricketerModified::GetUpgradePointsIncreaseFromAbsorption() const
{
    const Cricketer* cricketer = GetCricketer();
    if (!cricketer)
        return absorbedOther;
    return ToInt(cricketer->GetValueBasedOnCardType(absorbedOther, absorbedBronze, absorbedSilver, absorbedGold,
                                                    absorbedLuminar, absorbedLegend));
}

int CricketerModified::GetUpgradePointsFromAbsorbingOther(const CricketerModified& other) const
{
    return other.GetUpgradePointsIncreaseFromAbsorption();
}

void CricketerModified::UpgradeFromOtherCricketer(const CricketerModified& other)
{
    AddUpgradePoints(GetUpgradePointsFromAbsorbingOther(other));
}

void CricketerModified::AddXP(int rewardXP)
{
    xp = SaturatingAdd(xp, rewardXP);
    Log::Info("Add XP {} to get total {}", rewardXP, xp);
}

void CricketerModified::MatchComplete(int xpEarned)
{
    Log::Info("Match Complete got XP: {} for {}", xpEarned, FullName());
    AddXP(xpEarned);
}

void CricketerModified::MatchComplete(const ZBMatch& match)
{
    // The opponents may have the same cricketer, and the innings of a player who bowls is made up.
    const ZBBatter* batted = nullptr;
    if (match.IsUserBatting()) {
        for (const ZBBatter& batter : match.BattingTeam().batters) {
            if (batter.id == id)
                batted = &batter;
        }
    }
    // A player who did not bat still gets a match, with no runs and no dismissal, so the average
    // stays as it was.
    if (batted)
        stats.AddMatch(batted->GetScore(), batted->ballsFaced, batted->IsOut());
    else
        stats.AddMatch(0, 0, false);
    MatchComplete(match.GetCricketerXP(id));
}

int CricketerModified::GetXPRequired(int level)
{
    return LevelRow(level).xpRequired;
}

bool CricketerModified::DidLevelUpWithXPGained(int xpGain) const
{
    // xp already includes the gain. With a mark of 100 and xp at 120, a gain of 30 came from 90
    // and crossed it, while a gain of 10 came from 110 and did not.
    const int mark = GetXPRequired(Level());
    return xp >= mark && xp - xpGain < mark;
}

int CricketerModified::GetXPToNextLevel() const
{
    return LevelRow(Level(), 1).xpRequired - xp;
}

std::string CricketerModified::GetStatsText() const
{
    if (stats.matches == 0)
        return "No matches played";
    std::string text =
        fmt::format("{}\n{}\n{} High score\n{} Average\n{} Strike rate", Counted(stats.matches, "Matches"),
                    Counted(stats.runs, "Runs"), stats.GetHighScore(), FormatNumber(stats.GetAverage(), "##0.00"),
                    FormatNumber(stats.GetStrikeRate(), "##0.00"));
    if (stats.halfCenturies > 0)
        text += "\n" + Counted(stats.halfCenturies, "half-centuries");
    if (stats.centuries > 0)
        text += "\n" + Counted(stats.centuries, "centuries");
    return text;
}

int CricketerModified::GetXPValue() const
{
    if (loaner)
        return loanedCardXP;
    const Cricketer* cricketer = GetCricketer();
    return cricketer ? cricketer->GetXPValue() : 0;
}

// This card is the one used up and `fed` the one that gains, so it is this card's loan flag that
// matters. Both must be in the roster.
bool CricketerModified::CanBeUsedForXpFarming(const CricketerModified& fed) const
{
    const Cricketer* mine = GetCricketer();
    const Cricketer* theirs = fed.GetCricketer();
    return !loaner && mine && theirs && mine->GetActualBatBowlType() == theirs->GetActualBatBowlType();
}

int CricketerModified::GetNextConfidenceUpgradePoints() const
{
    return LevelRow(upgradeConfidenceLevel).xpRequired;
}

int CricketerModified::GetConfidenceUpgradePoints(int level)
{
    int total = 0;
    // Sums the rows below the level: level 3 adds rows 0, 1 and 2. The bound at the sheet's length
    // keeps a higher level from adding clamped rows again and again.
    for (int row = 0; row < std::min(level, ZBData::leveling.Length()); ++row)
        total += LevelRow(row).xpRequired;
    return total;
}

int CricketerModified::GetConfidenceUpgradePointsTotal() const
{
    return SaturatingAdd(GetConfidenceUpgradePoints(upgradeConfidenceLevel), upgradeConfidencePoints);
}

// On the same scale as GetConfidenceUpgradePointsTotal. At level 2 with 30 points, that total is
// rows 0 and 1 plus 30, and this one is rows 0 to 2.
int CricketerModified::GetNextConfidenceUpgradePointsTotal() const
{
    return GetConfidenceUpgradePoints(SaturatingAdd(upgradeConfidenceLevel, 1));
}

float CricketerModified::GetConfidenceUpgradePerc(int add) const
{
    // The cast makes this a float division, and the floor of 1 avoids dividing by zero when a row
    // asks for nothing. With 50 points, 100 added and 200 required, the result is 0.75.
    return static_cast<float>(SaturatingAdd(upgradeConfidencePoints, add)) /
           std::max(GetNextConfidenceUpgradePoints(), 1);
}

void CricketerModified::AddConfidencePoints(int rewardXP)
{
    upgradeConfidencePoints = SaturatingAdd(upgradeConfidencePoints, rewardXP);
    Log::Info("Add XP {} to get total {}", rewardXP, upgradeConfidencePoints);
}

bool CricketerModified::HaventReachedImproveCap(const CricketerUpgrades::Kind& kind) const
{
    return upgrades.GetImprovementValue(kind) < ZBServerSettings::GetInt("satl");
}

bool CricketerModified::CanImproveSomething() const
{
    return std::ranges::any_of(ZBData::cricketerUpgrades.All(),
                               [&](const auto& kind) { return HaventReachedImproveCap(kind); });
}

bool CricketerModified::CanUpgradeConfidenceLevel() const
{
    // Each confidence level gives a token, so with every kind at its cap a further level would
    // give one that has no use.
    return !loaner && upgradeConfidenceLevel < ZBData::leveling.LastLevel() &&
           upgradeConfidencePoints >= GetNextConfidenceUpgradePoints() && CanImproveSomething();
}

int CricketerModified::GetConfidenceUpgradeCost() const
{
    // Reads the row below the level, which matches the level that screens show: confidence level 3
    // costs row 2's cash.
    return LevelRow(upgradeConfidenceLevel, -1).cashRequired;
}

bool CricketerModified::CanAndAffordUpgradeLevel() const
{
    return CanUpgradeConfidenceLevel() && ZBMainData::file->userData.Has(CurrencyType::CR, GetConfidenceUpgradeCost());
}

int CricketerModified::GetMetaLevelRequiredToUpgrade() const
{
    return upgradeConfidenceLevel - 1;
}

bool CricketerModified::IsMetaXPEnoughToUpgrade() const
{
    return ZBMainData::file->userData.Has(CurrencyType::Level, GetMetaLevelRequiredToUpgrade());
}

void CricketerModified::UpgradeConfidenceLevel()
{
    TrackUpgrade("UpgradeConfidence", *this, upgradeConfidenceLevel);
    upgradeConfidencePoints -= GetNextConfidenceUpgradePoints();
    ++upgrades.improvementsAvailable;
    ++upgradeConfidenceLevel;
}

void CricketerModified::HardSetStaminaLevel(int whatLevel)
{
    // The level can come from the backend.
    const int levels = std::min(whatLevel, ZBData::leveling.LastLevel());
    // A new card at confidence level 1 given 4 ends at 5. The four steps earn four tokens, of
    // which AddImprovement spends one for all 4 points of stamina. At 0 or below, neither level
    // nor stamina changes.
    for (int level = 0; level < levels; ++level)
        UpgradeConfidenceLevel();
    upgrades.AddImprovement(CricketerUpgrades::Kind::eUpgradeType::stamina, levels);
}

bool CricketerModified::HasXpItems()
{
    return std::ranges::any_of(ZBMainData::file->userData.inventory.itemsOwned,
                               [](const ZBReward& item) { return item.rewardType == ZBReward::eRewardType::xp; });
}

bool CricketerModified::HasXpFarmableBenchPlayers() const
{
    // Each bench card is asked whether it can feed this one, not the reverse.
    return HasXpItems() ||
           std::ranges::any_of(ZBMainData::file->mySquad.cricketersBenchList,
                               [&](const CricketerPtr& card) { return card->CanBeUsedForXpFarming(*this); });
}

bool CricketerModified::ShouldShowUpgradeNotify() const
{
    if (loaner)
        return false;
    return CanAndAffordUpgradeLevel() || (HasImprovementTokens() && CanImproveSomething()) ||
           (HasXpItems() && IsMetaXPEnoughToUpgrade());
}

int CricketerModified::GetMaxContracts() const
{
    return LevelRow(Level()).contractCap;
}

int CricketerModified::GetMaxContractsAfterUpgrade() const
{
    return LevelRow(Level(), 1).contractCap;
}

bool CricketerModified::IsContractFull() const
{
    return loaner || contractMatchesLeft >= GetMaxContracts();
}

int CricketerModified::GetRefillCost() const
{
    const Cricketer* cricketer = GetCricketer();
    const ZBPlayerCardTypes* tier = cricketer ? cricketer->GetCardType() : nullptr;
    // A bought contract can be longer than the cap, and its refill must not pay the player.
    const int missing = std::max(GetMaxContracts() - contractMatchesLeft, 0);
    // With a cap of 10, 4 matches left and a multiplier of 3, the price is 18. An unknown tier
    // costs 0.
    return tier ? tier->contractExtensionMultiplier * missing : 0;
}

int CricketerModified::ContractRefillCost() const
{
    return LevelRow(Level()).xpRequired;
}

void CricketerModified::ReduceContract(int amount)
{
    if (loaner) {
        // Returns before the contract is touched, so a loan that runs out does not set
        // timeContractExpired.
        --loansLeft;
        return;
    }
    contractMatchesLeft = std::max(contractMatchesLeft - amount, 0);
    // The wait for a free renewal is counted from this moment.
    if (contractMatchesLeft == 0)
        timeContractExpired = Clock::UtcNow();
}

void CricketerModified::RenewContract(int matches)
{
    contractDuration = SaturatingAdd(contractMatchesLeft, matches);
    contractMatchesLeft = ContractAfterRenewal(matches);
    // The backend gets the number asked for, not the resulting total. The event comes last, so
    // listeners see the card after the renewal and the save.
    ZBBackend::BuyPlayerContract(matches);
    ZBMainData::SaveFile();
    OnContractRenewed.Raise(*this);
}

int CricketerModified::ContractAfterRenewal(int matches) const
{
    // With a cap of 10 and 2 left, 1 gives 10 and 25 gives 25; with 30 left, both keep 30.
    return std::max({matches, GetMaxContracts(), contractMatchesLeft});
}

bool CricketerModified::IsRenewalWorthwhile(int matches) const
{
    return !loaner && ContractAfterRenewal(matches) > contractMatchesLeft;
}

DateTime CricketerModified::GetTimeWhenFreeRenew() const
{
    const Cricketer* cricketer = GetCricketer();
    if (!cricketer)
        return timeContractExpired;
    const auto& costs = ZBData::costSettings.Settings();
    return timeContractExpired.AddHours(cricketer->GetValueBasedOnCardType(
        eventTierRenewalHours, costs.hoursContractRenewBronze, costs.hoursContractRenewSilver,
        costs.hoursContractRenewGold, costs.hoursContractRenewLuminar, costs.hoursContractRenewLegend));
}

bool CricketerModified::CanAutoFreeRenewContract() const
{
    // Until the roster has come, the waiting time is not known. A loan is never renewed, and renewing its unused
    // contract would change nothing.
    return !loaner && IsContractExpired() && GetCricketer() && GetTimeWhenFreeRenew() < Clock::UtcNow();
}

void CricketerModified::AutoFreeExtendContract()
{
    // The free renewal asks for 1 match, but ContractAfterRenewal lifts that to the cap.
    if (CanAutoFreeRenewContract())
        FreeExtendContract();
}

} // namespace luminars
