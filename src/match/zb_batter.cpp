/*
 * Keeps one batter's innings: the runs, the shots by size, the dismissal, and the confidence and
 * stamina gauges. The runs exist only as prefixed text, so every read parses it and every change
 * writes it anew. Gauge changes take their amount from the card's level, are scaled by a
 * multiplier fixed at construction, and end up between zero and that level's maximum. After
 * loading, the shot counts are repaired first, because an unreadable score is rebuilt from them.
 */
#include "match/zb_batter.h"

#include "core/cricketer_modified.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "match/saved_count.h"
#include "services/zb_achievements.h"
#include "services/zb_server_settings.h"

namespace luminars {

namespace {

// Reading skips this many characters, whatever they are.
constexpr std::string_view scorePrefix = "q7Lm2xVd9RkB4tZs";

// The longer the match, the less each ball matters.
struct LengthFactors {
    float confidenceStart;
    float confidence;
    float stamina;
};

// The limits are in balls, and the first is exclusive: 29 balls take the first row and 30 the
// second. A match of 120 balls gets 0.3, 0.6 and 0.25.
LengthFactors FactorsFor(int matchBalls)
{
    if (matchBalls < 30)
        return {1.0f, 2.0f, 1.0f};
    if (matchBalls <= 35)
        return {0.7f, 2.0f, 1.0f};
    if (matchBalls <= 65)
        return {0.7f, 1.0f, 0.5f};
    if (matchBalls <= 125)
        return {0.3f, 0.6f, 0.25f};
    if (matchBalls <= 305)
        return {0.1f, 0.4f, 0.15f};
    return {0.01f, 0.3f, 0.3f};
}

// Empty text is a batter who has no score written yet and reads as 0. Text with nothing after the
// prefix gives nullopt, which lets AfterLoad tell a damaged score from a real 0.
std::optional<int> ParseScore(std::string_view text)
{
    if (text.empty())
        return 0;
    return text.size() > scorePrefix.size() ? ParseInt(text.substr(scorePrefix.size())) : std::nullopt;
}

// Ids of zero or less name nobody, which covers both the default 0 and `nobody`.
std::string NameOf(int cricketerId)
{
    const Cricketer* cricketer = cricketerId > 0 ? CricketerID{cricketerId}.GetCricketer() : nullptr;
    return cricketer ? cricketer->PrefName() : "";
}

} // namespace

// Members are initialised in the order the class declares them, so `id` is read before the record
// is moved from; declaring `myCricketerData` ahead of `id` would break this. The record must not
// be null, and the body needs it in place because both gauges start from its level.
ZBBatter::ZBBatter(CricketerPtr record, int matchBalls)
    : id(record->id), myCricketerData(std::move(record)), confidenceMultiplier(FactorsFor(matchBalls).confidence),
      staminaMultiplier(FactorsFor(matchBalls).stamina)
{
    confidence = GetConfidenceStartBasedOnOvers(matchBalls);
    SetStaminaMax();
}

const Cricketer* ZBBatter::GetCricketer() const
{
    return CricketerID{id}.GetCricketer();
}

const ZBDataTypes::Leveling& ZBBatter::UpgradeLevel() const
{
    return myCricketerData->upgrades.GetStaminaLevel();
}

int ZBBatter::GetScore() const
{
    return ParseScore(sleep).value_or(0);
}

void ZBBatter::SetScore(int runs)
{
    sleep = fmt::format("{}{}", scorePrefix, runs);
}

void ZBBatter::AddScore(int runs)
{
    SetScore(SaturatingAdd(GetScore(), runs));
}

void ZBBatter::ReportAchievements(int runsAdded) const
{
    if (runsAdded <= 0)
        return;
    // True only for the addition that crosses fifty, and only if the runs are already in the
    // score. With 4 added to 48, 52 is past the mark and 48 is not; the next 4 compares 56 with 52
    // and triggers nothing.
    if (GetScore() >= halfCenturyRuns && GetScore() - runsAdded < halfCenturyRuns)
        ZBAchievements::TriggerAchievement(ZBAchievements::Ids().fifty);
    ZBAchievements::IncrementAchievement(ZBAchievements::Ids().runs, runsAdded);
}

bool ZBBatter::PlayBall(int runsScored)
{
    AddScore(runsScored);
    ++ballsFaced;
    singles += runsScored == 1;
    doubles += runsScored == 2;
    threes += runsScored == 3;
    fours += runsScored == 4;
    sixes += runsScored == 6;
    // An odd number of runs leaves the batters at opposite ends: 3 changes the strike, 4 does not.
    return runsScored % 2 != 0;
}

void ZBBatter::Out(HowOut howOut, int outedBy, int helpedBy)
{
    outStatus = howOut;
    whoOuted = outedBy;
    whoHelped = helpedBy;
}

std::string ZBBatter::GetWhoOutedMe() const
{
    return IsOut() ? NameOf(whoOuted) : "";
}

std::string ZBBatter::GetWhoHelpedOutMe() const
{
    return IsOut() ? NameOf(whoHelped) : "";
}

int ZBBatter::GetMaxConfidence() const
{
    return UpgradeLevel().confidenceMax;
}

float ZBBatter::ConfidencePerc() const
{
    return confidence / static_cast<float>(GetMaxConfidence());
}

float ZBBatter::GetConfidenceStartBasedOnOvers(int matchBalls) const
{
    return static_cast<float>(UpgradeLevel().confidenceStart) * FactorsFor(matchBalls).confidenceStart;
}

void ZBBatter::ChangeConfidence(float change)
{
    lastConfidence = confidence;
    // With a multiplier of 0.6, a change of 10 moves confidence by 6, unless it meets either limit
    // first.
    confidence = Clamp(confidence + confidenceMultiplier * change, 0, static_cast<float>(GetMaxConfidence()));
}

float ZBBatter::IncreaseConfidenceGoodShot()
{
    const float change = UpgradeLevel().confidenceIncreaseFloat;
    ChangeConfidence(change);
    return change;
}

float ZBBatter::IncreaseConfidenceBadShot()
{
    // The sign is forced, so the level's value lowers confidence whether it is stored as 5 or as
    // -5.
    const float change = -std::abs(UpgradeLevel().confidenceDecreaseFloat);
    ChangeConfidence(change);
    return change;
}

int ZBBatter::GetMaxStamina() const
{
    return UpgradeLevel().staminaMax;
}

float ZBBatter::GetStaminaPerc() const
{
    return stamina / static_cast<float>(GetMaxStamina());
}

bool ZBBatter::IsStaminaMax() const
{
    return stamina >= static_cast<float>(GetMaxStamina());
}

void ZBBatter::SetStaminaMax()
{
    stamina = static_cast<float>(GetMaxStamina());
}

void ZBBatter::ChangeStamina(float change)
{
    stamina = Clamp(stamina + staminaMultiplier * change, 0, static_cast<float>(GetMaxStamina()));
}

float ZBBatter::DecreaseStaminaSlog()
{
    const float change = -UpgradeLevel().staminaBadShot;
    ChangeStamina(change);
    return change;
}

float ZBBatter::DecreaseStaminaSoft()
{
    const float change = -UpgradeLevel().staminaGoodShot;
    ChangeStamina(change);
    return change;
}

float ZBBatter::DecreaseStaminaBowlerDamage(float amount)
{
    ChangeStamina(amount);
    return amount;
}

void ZBBatter::IncreaseStaminaNonStriker()
{
    ChangeStamina(UpgradeLevel().staminaRegainNonStriker);
}

int ZBBatter::GetEnergyDrinkCost()
{
    return ZBServerSettings::GetInt(ZBServerSettings::ENERGY_BOTTLE_COST);
}

float ZBBatter::ApplyEnergyDrink()
{
    const float before = stamina;
    // The amount is capped by the room left before the multiplier applies. At 60 of 100 with a
    // multiplier of 0.5, the 30 becomes 15; at 90 the room of 10 becomes 5, so one drink may not
    // fill the gauge.
    ChangeStamina(std::min<float>(static_cast<float>(GetMaxStamina()) - stamina, ENERGY_DRINK_INCREASE));
    return stamina - before;
}

int ZBBatter::GetReplenishStaminaCost() const
{
    // The price follows the missing stamina: 40 missing at a regain rate of 0.5 costs 20.
    return RoundToInt((static_cast<float>(GetMaxStamina()) - stamina) * UpgradeLevel().staminaRegainNonStriker);
}

std::string ZBBatter::GetStatString() const
{
    return std::to_string(GetScore()) + (IsOut() ? "" : "*");
}

std::string ZBBatter::ToString() const
{
    const Cricketer* cricketer = GetCricketer();
    return fmt::format("{}: {} ({})", cricketer ? cricketer->PrefName() : "... ", GetScore(), ballsFaced);
}

void ZBBatter::AfterLoad()
{
    RepairCounts(ballsFaced, sixes, fours, singles, doubles, threes);
    // A saved value that matches no enumerator has no name; such a batter counts as out.
    if (EnumName(outStatus).empty())
        outStatus = HowOut::Bowled;

    const auto runs = ParseScore(sleep);
    if (!runs || *runs < 0 || *runs > maxSavedCount) {
        Log::Error("The saved runs of batter {} cannot be read; they are counted again from the shots", id);
        // Two singles, a double and a four give 2 + 2 + 4 = 8 runs. Runs that were added without a
        // shot, as AddScore allows, are not recovered.
        SetScore(std::min(singles + 2 * doubles + 3 * threes + 4 * fours + 6 * sixes, maxSavedCount));
    }
}

} // namespace luminars
