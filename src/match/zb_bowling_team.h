#pragma once

#include "match/zb_ball_data.h"
#include "match/zb_bowler.h"

#include <vector>

namespace luminars {

// The fielding side of one innings. In a match it has at least one bowler, and `currentBowler` always names one.
class ZBBowlingTeam {
public:
    ZBBowlingTeam() = default;
    // Puts the best bowlers first.
    explicit ZBBowlingTeam(const std::vector<std::shared_ptr<CricketerModified>>& cricketers);

    int ballsBowled = 0;
    std::vector<ZBBowler> bowlers;
    int currentBowler = 0;

    void OrderBowlers();
    ZBBowler& GetCurrentBowler() { return bowlers[currentBowler]; }
    const ZBBowler& GetCurrentBowler() const { return bowlers[currentBowler]; }

    // Returns whether the ball completed an over.
    bool PlayBall(int runsScored);
    void WicketTaken() { GetCurrentBowler().WicketTaken(); }
    // The best five bowl in turn. Asking again before the next ball changes nothing, so a match that is resumed between
    // two overs does not skip a bowler.
    void ChangeBowler();

    bool IsEndOfOver() const { return ballsBowled > 0 && GetBallInOver() == 0; }
    int GetBalls() const { return ballsBowled; }
    int GetBallInOver() const { return ballsBowled % ballsPerOver; }
    int GetCurrentOver() const { return ballsBowled / ballsPerOver; }
    std::string GetOversText() const;

    // The side's keeper, or else its weakest bowler. Null when the roster knows none of the side.
    const Cricketer* GetKeeper() const;
    // Most wickets, then fewest runs. Null without bowlers.
    const ZBBowler* GetBestBowler() const;

    void AfterLoad();

private:
    int ballsAtLastChange = -1;

    FIELDS(ZBBowlingTeam, ballsBowled, bowlers, currentBowler, ballsAtLastChange)
};

} // namespace luminars
