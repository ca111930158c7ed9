#pragma once

#include "match/zb_match_data.h"
#include "match/zb_match_participant.h"

namespace luminars {

class Json;
class ZBMatch;
struct ZBSeries;

// Makes live matches from definitions, and definitions from loose values, copies and JSON.
class DownloadMatchData {
public:
    using Team = std::shared_ptr<ZBTeam>;
    using Opponent = std::optional<ZBMatchParticipant>;

    // The player's side is `overrideMyTeam`, else the one the definition names, else the squad. The other side is the
    // opponent's when there is one, else the definition's; `overrideOpponentTeamFromData` is only logged.
    // Null, with an error in the log, when there is nothing to play: a co-op or full match, a head-to-head or slog fest
    // without an opponent, or a side that is too small.
    static std::shared_ptr<ZBMatch> SetupMatch(const ZBMatchData& matchData, Team overrideMyTeam = {},
                                               const Team& overrideOpponentTeamFromData = {}, Opponent opponent = {});
    // The same, for the menus.
    static std::shared_ptr<ZBMatch> GetMatchFromSheet(const ZBMatchData& matchData, Team overrideTeam = {},
                                                      const Team& overrideOpponentTeam = {}, Opponent opponent = {});

    // A match described on the spot, as for an exhibition.
    struct Values {
        std::string matchID;
        int runsToWin = 0;
        int ballsLeft = 0;
        int opponentOverall = 0;
        Team opponentTeam;
        Team myTeam;
        ZBMatchData::eMatchType matchType = ZBMatchData::eMatchType::aITargetChase;
        int upgradeLevelMin = 0;
        int upgradeLevelMax = 0;
        bool isPlayerBatting = true;
        std::string title;
        std::string subtitle;
    };
    static std::shared_ptr<ZBMatchData> GetMatchData(const Values& values);
    static std::shared_ptr<ZBMatch> DebugSetupMatch(const Values& values, Opponent opponent = {});

    // A definition to change freely. It has not met its opponent yet.
    static std::shared_ptr<ZBMatchData> MakeCopyOfMatchData(const ZBMatchData& matchData);

    // The series' matches as the match table's own rows, so that a replayed match is the same definition.
    static std::vector<const ZBMatchData*> GetSeriesFromSheet(const ZBSeries& series);
    // Nothing for text that is no JSON object. A match or reward that cannot be read is logged and left out.
    static std::optional<ZBSeries> ReadSeriesFromJSON(std::string_view data);
    static std::optional<ZBMatchData> GetMatchDataFromJSON(const Json& node);
    // Reads the series at this path in the assets folder, given without ".json". Nothing when there is none.
    static std::optional<ZBSeries> DownloadFromResources(std::string_view filePath);
};

} // namespace luminars
