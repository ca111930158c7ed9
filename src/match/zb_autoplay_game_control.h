#pragma once

#include <memory>

namespace luminars {

class ZBMatch;

// Decides a match without playing it: one roll on the two ratings, and a few plausible entries on the scorecard.
class ZBAutoplayGameControl {
public:
    static float GetWinChance(int myOvr, int theirOvr);
    // Whether side A wins.
    static bool RandomiseMatchResult(int ovrA, int ovrB);

    // Fills in the result and returns the same match. One that is already decided stays as it is.
    static ZBMatch& SimulateMatch(ZBMatch& match);
    // For the player's own match: simulates it, counts it as played, completes it in the tracker and saves.
    static void CompleteMatch(std::shared_ptr<ZBMatch> match);
};

} // namespace luminars
