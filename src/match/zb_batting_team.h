#pragma once

#include "match/zb_batter.h"

#include <array>
#include <vector>

namespace luminars {

// The batting side of one innings. In a match it has at least two batters, and its positions always name one of them.
class ZBBattingTeam {
public:
    static constexpr int minBatters = 2;

    ZBBattingTeam() = default;
    ZBBattingTeam(const std::vector<std::shared_ptr<CricketerModified>>& cricketers, int matchBalls, int runsPerWicket);

    // In batting order.
    std::vector<ZBBatter> batters;
    // The striker's and the non-striker's places in `batters`.
    std::array<int, 2> onStrike{0, 1};
    // The same when the current ball was bowled.
    std::array<int, 2> lastBallOnStrike{0, 1};
    int runsPerWicket = 0;

    ZBBatter& GetStrikeBatter() { return batters[onStrike[0]]; }
    const ZBBatter& GetStrikeBatter() const { return batters[onStrike[0]]; }
    ZBBatter& GetRunner() { return batters[onStrike[1]]; }
    const ZBBatter& GetRunner() const { return batters[onStrike[1]]; }
    const ZBBatter& LastBatterOut() const { return batters[lastBatterOut]; }

    void StartBallPlacement() { lastBallOnStrike = onStrike; }
    // Returns whether the strike changed.
    bool PlayBall(int runsScored);
    void RotateStrike();
    // `which` is 0 for the batter who faced the ball and 1 for the other.
    void BatterOut(int which, ZBBatter::HowOut howOut, int whoOuted, int whoHelped);
    bool EitherBatterOut() const;
    // Brings the next batter in for the one who is out. Null when nobody is out or nobody is left.
    ZBBatter* NextBatter();

    bool AllOut() const { return GetWicketsLeft() <= 0; }
    int GetWickets() const;
    int GetWicketsLeft() const;
    int GetScore() const;
    // "120-3"
    std::string GetScoreWicketsText() const;

    int GetSixes() const { return Total(&ZBBatter::sixes); }
    int GetFours() const { return Total(&ZBBatter::fours); }
    int GetSingles() const { return Total(&ZBBatter::singles); }
    int GetDoubles() const { return Total(&ZBBatter::doubles); }
    int GetThrees() const { return Total(&ZBBatter::threes); }
    // The longest run of boundaries, and how many boundaries followed another.
    int GetBoundariesInRow() const { return bestBoundariesInRow; }
    int GetTotalBoundariesInRow() const { return totalBoundariesInRow; }

    // Both have the most runs; of equals the best took the fewest balls. Null without batters.
    const ZBBatter* GetHighestBatter() const;
    const ZBBatter* GetBestBatter() const;

    std::string ToString() const;

    void AfterLoad();

private:
    int Total(int ZBBatter::*counter) const;

    int lastBatterOut = 0;
    int bestBoundariesInRow = 0;
    int totalBoundariesInRow = 0;
    int currentBoundariesInRow = 0;

    FIELDS(ZBBattingTeam, batters, onStrike, lastBallOnStrike, lastBatterOut, bestBoundariesInRow, totalBoundariesInRow,
           currentBoundariesInRow, runsPerWicket)
};

} // namespace luminars
