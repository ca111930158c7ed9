#pragma once

#include "engine/base/fields.h"
#include "match/zb_match_data.h"

#include <string>

namespace luminars {

class TournamentProgressData;

// The record of a finished tournament, won or lost.
struct TournamentCompleteData {
    std::string tournamentID;
    // The team that the player led.
    std::string teamID;
    int overs = 0;
    ZBMatchData::Difficulty difficulty = ZBMatchData::Difficulty::Medium;
    bool didWin = false;
    // An event's cup is offered for a few weeks only, and then this is all that is left of its name.
    std::string title;

    static TournamentCompleteData From(const TournamentProgressData& progress);

    FIELDS(TournamentCompleteData, tournamentID, teamID, overs, difficulty, didWin, title)
};

} // namespace luminars
