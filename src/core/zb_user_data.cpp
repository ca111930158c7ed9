/*
 * Keeps the player's balances and progress counters and reports their changes. Spending and
 * earning both end in `AddCurrency`, which stores the balance, tells the backend and the
 * listeners, and then runs the caller's follow-up. Amounts taken from the backend and the level
 * correction go through the silent `Set` instead, so counters on screen learn of them only from a
 * later `RefreshCurrencies`. Pending rewards are merely remembered here until other code shows and
 * clears them.
 */
#include "core/zb_user_data.h"

#include "core/game_flow.h"
#include "core/zb_level.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"
#include "match/zb_match.h"
#include "match/zb_match_data.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_series.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

namespace luminars {

using enum CurrencyType;

namespace {

// Balances of other types in the backend's data are ignored, and the local amount stays.
constexpr CurrencyType readFromBackend[] = {CR, GD, EE, EC};

// A card can be this many confidence levels ahead of the player's own level.
constexpr int confidenceLead = 2;

// The events are static and do not go away with a profile object, so their listeners have to be
// dropped explicitly.
const ResetHook resetHook{[] {
    ZBUserData::OnValueChanged.Clear();
    ZBUserData::OnNewPackAwarded.Clear();
}};

int StoreTabFor(CurrencyType type)
{
    return type == GD ? 0 : type == CR ? 1 : 2;
}

} // namespace

void ZBUserData::Reset()
{
    // `try_emplace` leaves existing amounts untouched, which lets `AfterLoad` call this on a
    // loaded save to fill in only what it lacks.
    for (const CurrencyType type : EnumValues<CurrencyType>())
        currencies.try_emplace(type, 0);
}

int ZBUserData::Get(CurrencyType type) const
{
    const auto held = currencies.find(type);
    return held == currencies.end() ? 0 : held->second;
}

void ZBUserData::AddCurrency(CurrencyType type, int amount, Action onComplete)
{
    const int balance = SaturatingAdd(Get(type), amount);
    Log::Info("Add {} amount {} : {} to {}", EnumName(type), amount, Get(type), balance);
    // Stored before the event is raised, so a listener that calls `Get` already sees the new
    // balance.
    Set(type, balance);
    ZBBackend::SetCurrency(type, amount, balance);
    OnValueChanged.Raise(type, balance, amount);

    // Quest XP also moves the running season along. Without a current season only the balance
    // changes.
    if (type == QuestXP) {
        if (const auto season = ZBMainData::file->progressData.battlepass.GetCurrentProgress())
            season->changes = ToInt(season->changes + static_cast<double>(amount) * ZBBattlepassProgress::MULTI);
    }
    Invoke(std::move(onComplete));
}

void ZBUserData::Subtract(CurrencyType type, int amount, Action onComplete)
{
    // Negated as a double, because the lowest int has no positive counterpart in an int.
    AddCurrency(type, ToInt(-static_cast<double>(amount)), std::move(onComplete));
}

void ZBUserData::TryBuy(CurrencyType type, int cost, Action action, Action actionFail)
{
    // A balance equal to the cost is enough. `action` runs inside `Subtract`, after the charge.
    if (Has(type, cost))
        Subtract(type, cost, std::move(action));
    else if (actionFail)
        actionFail();
    else
        GameFlow::Current().GoToGoldBuy(StoreTabFor(type));
}

void ZBUserData::RefreshCurrencies() const
{
    for (const CurrencyType type : EnumValues<CurrencyType>())
        OnValueChanged.Raise(type, Get(type), 0);
}

void ZBUserData::UpdateCurrencyData(const ZBCurrenciesData& data)
{
    for (const auto& [type, amount] : data.dict) {
        if (Contains(readFromBackend, type))
            Set(type, amount);
    }
    challengeEnergyData = data.challengeEnergyData;
}

void ZBUserData::UpdateEnergyData(const EnergyData& energy) const
{
    Log::Info("Used to have {} ENERGY, now loaded {}", Get(MR), energy.energyLeft);
}

void ZBUserData::CheckMetaLevelXP(const ZBSquad& mySquad)
{
    int level = Get(Level);
    // A card at confidence level 7 calls for player level 5, so a player at 3 is raised to 5. The
    // level never drops here.
    for (const CricketerPtr& card : mySquad.cricketersList)
        level = std::max(level, SaturatingAdd(card->upgradeConfidenceLevel, -confidenceLead));
    // Leaving early keeps the XP already gathered, which would otherwise be overwritten below.
    if (level == Get(Level))
        return;

    const int xp = ZBLevel::GetXPForLevel(level);
    Log::Warning("Players already upgraded, set meta level xp accordingly: {} : {} : PREV {}/ {}", level, xp,
                 Get(Level), Get(MetaXP));
    Set(Level, level);
    Set(MetaXP, xp);
}

std::string ZBUserData::GetLevelXPNumbers() const
{
    // The second number is what the next level needs, the same threshold that `CanLevelMetaXP`
    // tests.
    return fmt::format("{}/{}", Get(MetaXP), ZBLevel::GetXPForLevel(SaturatingAdd(Get(Level), 1)));
}

bool ZBUserData::CanLevelMetaXP() const
{
    return Has(MetaXP, ZBLevel::GetXPForLevel(SaturatingAdd(Get(Level), 1)));
}

std::string ZBUserData::GetLevelNumber() const
{
    // The stored level counts from 0, so a new player sees "1".
    return std::to_string(SaturatingAdd(Get(Level), 1));
}

int ZBUserData::GetMatchesWon()
{
    if (!matchesWon.empty()) {
        // The larger number is taken, not the sum: 40 listed wins and a count of 35 give 40.
        matchesWonCount = std::max(matchesWonCount, Count(matchesWon));
        matchesWon.clear();
        // Saved at once, so the emptied list and the new count reach the save together.
        ZBMainData::SaveFile();
    }
    return matchesWonCount;
}

bool ZBUserData::HasUnlockedConfidence() const
{
    return matchesPlayed >= ZBServerSettings::GetInt("cnf_unl");
}

void ZBUserData::IncreaseNewnessRating(float amount)
{
    newness = Clamp01(newness + amount);
}

void ZBUserData::AddPendingReward(const ZBReward& reward)
{
    // A currency reward of 0 is dropped, while other reward types are kept even when their value
    // is 0.
    if (reward.rewardType != ZBReward::eRewardType::currency || reward.value != 0)
        pendingRewards.push_back(reward);
}

void ZBUserData::RewardGiven(const ZBReward& reward)
{
    RemoveFirst(pendingRewards, reward);
}

void ZBUserData::AddPendingSeriesRewards(const ZBSeries* series)
{
    // There is room for one series, so a later one replaces an earlier one that has not been
    // shown.
    if (series)
        pendingSeriesCompleted = series->id;
}

void ZBUserData::AddPendingMatchRewards(const ZBMatch& match)
{
    pendingMatchCompleted = match.id;
}

void ZBUserData::AddPendingMatchRewards(const ZBMatchData& match)
{
    // Unlike the `ZBMatch` overload, this one notes the match only if it has a reward pack.
    if (match.GetRewardPack())
        pendingMatchCompleted = match.id;
}

void ZBUserData::PurchaseContractExtension(CricketerModified& cricketer, int matches)
{
    // Tracked before the renewal, so the event describes the card as it was when the player chose
    // to extend.
    ZBAnalytics::TrackEvent("ContractExtendClick",
                            {{"id", cricketer.FullName()}, {"ovr", cricketer.GetOvr()}, {"matches", matches}});
    cricketer.RenewContract(matches);
}

void ZBUserData::ScheduleReengagementNotifications()
{
    notifications.ReengagementNotifications();
}

} // namespace luminars
