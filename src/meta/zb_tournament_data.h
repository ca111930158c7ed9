#pragma once

#include "engine/base/fields.h"
#include "match/zb_match_data.h"

#include <string>
#include <vector>

namespace luminars {

// The definition of a tournament: a group stage, then knockout rounds.
struct ZBTournamentData {
    std::string id;
    std::string title;
    // Ids of built-in teams.
    std::vector<std::string> teams;
    int groupCount = 0;
    int groupMatchesAgainstEachTeam = 0;
    // How many teams of each group go on.
    int groupWinnerCount = 0;
    int pointsPerWin = 0;
    int pointsPerTie = 0;
    int pointsPerLoss = 0;
    std::string iconResource;
    // A tournament that must be finished first.
    std::string requiredTournamentID;
    bool visible = false;
    std::vector<int> oversAvailable;
    // The champion's pack.
    std::string packInRotation;
    // Any team may be chosen, collected or not.
    bool freeTeams = false;
    ZBMatchData::Difficulty defaultDifficulty = ZBMatchData::Difficulty::Medium;
    int matchPrizeCashWin = 0;
    int matchPrizeCashLose = 0;
    // Battle-pass XP.
    int xpForWin = 0;

    // Names in the picture catalogue.
    std::string GetCard() const { return "Tournaments/card/" + iconResource; }
    std::string GetLogo() const { return "Tournaments/logo/" + iconResource; }
    std::string GetBG() const { return "Tournaments/bg/" + iconResource; }

    bool operator==(const ZBTournamentData& other) const { return id == other.id; }

    FIELDS(ZBTournamentData, id, title, teams, groupCount, groupMatchesAgainstEachTeam, groupWinnerCount, pointsPerWin,
           pointsPerTie, pointsPerLoss, iconResource, requiredTournamentID, visible, oversAvailable, packInRotation,
           freeTeams, defaultDifficulty, matchPrizeCashWin, matchPrizeCashLose, xpForWin)
};

} // namespace luminars
