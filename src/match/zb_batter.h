#pragma once

#include "engine/base/enums.h"
#include "engine/base/fields.h"

#include <memory>
#include <string>

namespace luminars {

class Cricketer;
class CricketerModified;

namespace ZBDataTypes {
struct Leveling;
}

// One batter's innings, with the stamina and confidence that the player manages while batting.
class ZBBatter {
public:
    enum class HowOut { NotOut, Bowled, Caught, Stumped, RunOut };
    NESTED_ENUM(HowOut, NotOut, Bowled, Caught, Stumped, RunOut)

    static constexpr int ENERGY_DRINK_INCREASE = 30;
    // For `whoOuted` and `whoHelped`.
    static constexpr int nobody = -1;
    static constexpr int halfCenturyRuns = 50;
    static constexpr int centuryRuns = 100;

    ZBBatter() = default;
    // The length of the match sets how fast stamina and confidence move.
    ZBBatter(std::shared_ptr<CricketerModified> record, int matchBalls);

    int id = 0;
    int ballsFaced = 0;
    int sixes = 0;
    int fours = 0;
    int singles = 0;
    int doubles = 0;
    int threes = 0;
    HowOut outStatus = HowOut::NotOut;
    // For the player's own side this is the squad's card itself. Never null in a match.
    std::shared_ptr<CricketerModified> myCricketerData;
    int whoOuted = 0;
    int whoHelped = 0;
    float confidence = 0;
    float lastConfidence = 0;
    float stamina = 0;
    float confidenceMultiplier = 1;
    float staminaMultiplier = 1;

    const std::shared_ptr<CricketerModified>& GetCricketerModified() const { return myCricketerData; }
    // Null when the roster lacks the cricketer.
    const Cricketer* GetCricketer() const;
    // The row of the card's stamina level, or the nearest there is.
    const ZBDataTypes::Leveling& UpgradeLevel() const;

    int GetScore() const;
    void SetScore(int runs);
    void AddScore(int runs);
    // Advances the achievements by the runs just added. Only for the player's own batters.
    void ReportAchievements(int runsAdded) const;
    // Returns whether the batters changed ends.
    bool PlayBall(int runsScored);

    void Out(HowOut howOut, int outedBy, int helpedBy);
    bool IsOut() const { return outStatus != HowOut::NotOut; }
    // Names, or empty when there is nobody to name.
    std::string GetWhoOutedMe() const;
    std::string GetWhoHelpedOutMe() const;

    // The changes below return the amount to show, which is not scaled by the length of the match.
    int GetMaxConfidence() const;
    float ConfidencePerc() const;
    float GetConfidenceStartBasedOnOvers(int matchBalls) const;
    void ChangeConfidence(float change);
    float IncreaseConfidenceGoodShot();
    float IncreaseConfidenceBoundary() { return IncreaseConfidenceGoodShot(); }
    float IncreaseConfidenceBadShot();

    int GetMaxStamina() const;
    // From 0 to 1.
    float GetStaminaPerc() const;
    bool IsStaminaMax() const;
    void SetStaminaMax();
    void ChangeStamina(float change);
    float DecreaseStaminaSlog();
    float DecreaseStaminaSoft();
    // The damage is a negative amount.
    float DecreaseStaminaBowlerDamage(float amount);
    void IncreaseStaminaNonStriker();

    // In cash. The caller takes it.
    static int GetEnergyDrinkCost();
    // Returns the stamina really gained.
    float ApplyEnergyDrink();
    int GetReplenishStaminaCost() const;

    // "34*"
    std::string GetStatString() const;
    // "Name: 34 (20)"
    std::string ToString() const;

    void AfterLoad();

private:
    // The runs, as text behind a fixed prefix so that they do not sit in memory as a plain number.
    std::string sleep;

    FIELDS(ZBBatter, id, sleep, ballsFaced, sixes, fours, singles, doubles, threes, outStatus, myCricketerData,
           whoOuted, whoHelped, confidence, lastConfidence, stamina, confidenceMultiplier, staminaMultiplier)
};

} // namespace luminars
