#pragma once

#include "engine/base/fields.h"
#include "match/zb_match_data.h"
#include "match/zb_match_tracker.h"

#include <memory>
#include <vector>

namespace luminars {

class ZBMatch;
struct ZBPack;

// The player's place in the trophy league. A level past the last league plays in that league.
class ZBTrophiesProgressData {
public:
    int points = 0;
    int lastPointsChange = 0;
    // What the league panel showed last, to count up from.
    int lastVisualPoints = 0;
    // A promotion's pack waits to be claimed. Saves from before kept a list of them, which is no longer read.
    bool isProgressComplete = false;
    // The levels that have been reached once; each pays its pack once.
    std::vector<int> progressHistory;
    int wins = 0;
    int losses = 0;
    std::shared_ptr<ZBMatch> lastMatchComplete;

    int Level() const;
    // The points at which a level ends.
    static int GetXP(int level);
    // The points at which the current level ends and began.
    int PointsNext() const { return GetXP(Level()); }
    int PointsLast() const;
    // Places another player by their trophies. It can answer one past the last league.
    static int GetLevel(int trophies);

    const ZBMatchData* GetCurrentMatch() const;
    static int CalculateGoodOverallOpponent(int level);
    // Wins per loss, and 0 before the fifth win.
    float GetWinRate() const;
    float GetRequiredWinRate() const;

    int TrophiesWonLossDifficulty(bool didWin, ZBMatchData::Difficulty difficulty) const;
    // Books a league match, won or lost. The caller saves.
    void CompleteMatch(const ZBMatchTracker::ZBMatchTrackerData& tracker);
    const std::shared_ptr<ZBMatch>& GetLastMatchComplete() const { return lastMatchComplete; }

    bool JustProgressedLevel() const { return isProgressComplete; }
    // The pack of the current league, whichever promotion earned the claim.
    const ZBPack* GetRewardPack() const;
    // Awards the waiting pack, if there is one.
    void ClaimCompleteReward();

    FIELDS(ZBTrophiesProgressData, points, lastPointsChange, lastVisualPoints, isProgressComplete, progressHistory,
           wins, losses)
};

} // namespace luminars
