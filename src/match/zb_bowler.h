#pragma once

#include "engine/base/fields.h"

#include <memory>
#include <string>

namespace luminars {

class Cricketer;
class CricketerModified;

// One member of the fielding side, and their figures.
class ZBBowler {
public:
    ZBBowler() = default;
    explicit ZBBowler(std::shared_ptr<CricketerModified> record);

    int id = 0;
    // Never null in a match.
    std::shared_ptr<CricketerModified> cricketerModified;
    int wickets = 0;
    int ballsBowled = 0;
    int runsGiven = 0;
    // Falls with every ball, below zero too.
    float stamina = 0;

    const std::shared_ptr<CricketerModified>& GetCricketerModified() const { return cricketerModified; }
    // Null when the roster lacks the cricketer.
    const Cricketer* GetCricketer() const;
    bool IsBowlingSpin() const;

    void BallBowled();
    void RunsGiven(int runs) { runsGiven += runs; }
    void WicketTaken() { ++wickets; }

    // "2/31"
    std::string GetBowlingScoreText() const;
    std::string GetStatString() const { return GetBowlingScoreText(); }
    std::string GetOversBowledText() const;
    std::string ToString() const;

    void AfterLoad();

    FIELDS(ZBBowler, id, cricketerModified, wickets, ballsBowled, runsGiven, stamina)
};

} // namespace luminars
