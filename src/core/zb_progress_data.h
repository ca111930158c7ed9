#pragma once

#include "core/tutorial_progress.h"
#include "engine/base/fields.h"
#include "match/zb_match_data.h"
#include "match/zb_match_tracker.h"
#include "meta/tournament_complete_data.h"
#include "meta/tournament_progress_data.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_daily_reward_data.h"
#include "meta/zb_pack_slot_progress_data.h"
#include "meta/zb_runs_pack_progress_data.h"
#include "meta/zb_series_progress.h"
#include "meta/zb_special_event_progress_data.h"
#include "meta/zb_team_shard_progress_data.h"
#include "meta/zb_trophies_progress_data.h"

#include <memory>
#include <string>
#include <vector>

namespace luminars {

struct ZBSeries;
struct ZBSpecialEvent;

// How far the player has come: the tutorial step, one record for each mode, and the match being played.
class ZBProgressData {
public:
    using TutorialProgress = luminars::TutorialProgress;

    TutorialProgress tutorialProgress = TutorialProgress::Start;
    // The generated matches on offer.
    std::vector<std::shared_ptr<ZBMatchData>> randomisedMatches;
    std::vector<std::string> seriesComplete;
    std::vector<std::shared_ptr<ZBSeriesProgress>> currentSeriesProgress;
    std::vector<std::string> unlockedList;
    int lastPlayedSeries = 0;
    bool isLastPlayedSeries = false;
    ZBSpecialEventProgressData specialEventProgressData;
    std::vector<std::shared_ptr<TournamentProgressData>> currentTournaments;
    std::vector<TournamentCompleteData> finishedTournaments;
    ZBTrophiesProgressData trophiesProgress;
    ZBMatchData::Difficulty lastDifficulty = ZBMatchData::Difficulty::Medium;
    ZBTeamShardProgressData teamShardProgress;
    ZBRunsPackProgressData runsPackProgressData;
    ZBPackSlotProgressData packSlots;
    // Kept so that an unfinished match can be resumed.
    ZBMatchTracker::ZBMatchTrackerData currentMatchTrackerData;
    ZBBattlepassData battlepass;
    ZBDailyRewardData dailyRewards;

    // Moves on to the step after `step`, never backwards. It does not save.
    void FinishedTutorialStep(TutorialProgress step);
    // While the server has the tutorial off, the player is on no step and has finished them all.
    bool IsOnTutorialStep(TutorialProgress step) const;
    bool HasFinishedTutorialStep(TutorialProgress step) const;
    // Whatever the server says.
    bool HasNotCompletedTutorial(TutorialProgress step) const { return step >= tutorialProgress; }

    bool CanPlaySeasons() const;
    bool IsChemistryActive() const;
    bool IsContractsRequired() const;
    // A trophy-league level.
    static int BattlepassLevelReq() { return -1; }
    bool CanSeeBattlepass() const;

    // Null when no season is running, or the player has not begun it.
    std::shared_ptr<ZBBattlepassProgress> GetCurrentBattlepass() const;
    std::string GetCurrentPassId() const;
    // Both save.
    void IncrementQuestProgress(const std::string& questId, int amount = 1);
    void SetQuestProgress(const std::string& questId, int amount);

    // Series: meta/zb_progress_data_series.cpp. None of these saves.

    // Answers the record there is, if the series was started before.
    std::shared_ptr<ZBSeriesProgress> StartSeries(const ZBSeries& series);
    bool HasStartedSeries(const ZBSeries& series) const { return GetSeriesProgress(series) != nullptr; }
    // These are null for a series that was never started.
    std::shared_ptr<ZBSeriesProgress> GetSeriesProgress(const ZBSeries& series) const;
    std::shared_ptr<ZBSeriesProgress> GetSeriesProgress(std::string_view seriesID) const;
    std::shared_ptr<ZBSeriesProgress> GetSeriesFromMatch(const ZBMatch& match) const;
    // Books a won match, and completes the series with its last. True when that opened the next match.
    bool SetSeriesMatchComplete(ZBSeriesProgress& record, const ZBMatch& match);
    void CompleteSeries(const ZBSeries& series);
    bool HasCompletedSeries(const ZBSeries& series) const;
    bool WaitingToClaimSeriesPrize() const;
    // Leaves the unlocked series unlocked.
    void DeleteSeriesProgress();

    int GetStarsFromSeries(const ZBSeries& series) const;
    int GetTotalStarsEarned() const;
    // The started series with the smallest share of its stars.
    std::shared_ptr<ZBSeriesProgress> GetCurrentSeries() const;
    std::shared_ptr<ZBSeriesProgress> GetLastPlayedSeries() const;
    std::shared_ptr<ZBSeriesProgress> GetCurrentOrLatestSeries() const;
    // The first series that needs more stars than these, else the last.
    static const ZBSeries& GetNextSeriesToUnlock(int stars);

    bool HasCompletedSeriesRequirement(const ZBSeries& series) const;
    bool IsPreviousSeriesInProgress(const ZBSeries& series) const;
    bool CanPlaySeries(const ZBSeries& series, int playerLevel, int stars) const;
    static bool CanPlaySeriesLevel(const ZBSeries& series, int playerLevel);
    static bool CanPlaySeriesStars(const ZBSeries& series, int stars);
    bool CanPlaySeriesStars(const ZBSeries& series) const { return CanPlaySeriesStars(series, GetTotalStarsEarned()); }
    bool CanShowSeriesInMap(const ZBSeries& series, int playerLevel) const;
    // Whether the first series of the list that requires this one is complete.
    bool HasCompletedNextSeries(const ZBSeries& series, const std::vector<const ZBSeries*>& seriesList) const;
    bool IsSeriesWaitingForUnlock() const;
    bool HasUnlockedSeries(const ZBSeries& series) const;
    // True the first time, when the caller grants the series' `unlockCash`.
    bool UnlockSeries(const ZBSeries& series);

    // Tournaments: meta/zb_progress_data_tournaments.cpp. None of these saves.

    // Answers the one that is running, if the definition has one.
    std::shared_ptr<TournamentProgressData> StartTournament(const ZBTournamentData& definition,
                                                            const std::vector<const ZBTeam*>& teams,
                                                            std::shared_ptr<ZBTeam> myTeam, int overs,
                                                            ZBMatchData::Difficulty difficulty);
    // These are null when it is not running. A fixture's definition names its tournament in `seriesID`.
    std::shared_ptr<TournamentProgressData> GetCurrentTournament(std::string_view tournamentId) const;
    std::shared_ptr<TournamentProgressData> GetCurrentTournament(const ZBTournamentData& definition) const;
    std::shared_ptr<TournamentProgressData> GetCurrentTournament(const ZBMatchData& matchData) const;
    // Books a played match, if the fixture is the next one of the tournament that `matchData` names.
    void CompleteTournamentMatch(const TournamentMatchData& fixture, const ZBMatch& match,
                                 const ZBMatchData& matchData);
    // Turns a running tournament into a finished record. False when it was not running.
    bool FinishTournament(const TournamentProgressData& progress);
    void RemoveTournament(const TournamentProgressData& progress);
    // Removes the tournament of an event that is over, and answers whether there was one.
    bool CheckHasTournamentExpired(const ZBSpecialEvent& evt);

    // Won or lost.
    bool HasFinishedTournament(std::string_view tournamentId) const;
    bool CanAccessTournament(const ZBTournamentData& definition) const;
    std::vector<TournamentCompleteData> GetWonTournaments() const;
    // A team is listed once for each win.
    std::vector<std::string> GetTeamsWonTournamentWith(const ZBTournamentData& definition) const;

    // Special events: meta/zb_progress_data_events.cpp

    void LoadEvent() { specialEventProgressData.LoadEvent(); }
    bool CanPlayEvents() const { return trophiesProgress.Level() > 0; }
    // The event's record, made on first use. It also becomes the last event.
    std::shared_ptr<ZBSpecialEventProgress> StartLoadQuickmatchData(const std::string& eventId);
    std::shared_ptr<ZBSpecialEventProgress> GetEvent(const std::string& eventId);
    bool HasntStartedQuickmatches();
    // In these three the record may be null. Winning an earlier match again never sets it back.
    static void CompleteEventMatch(ZBSpecialEventProgress* record, const ZBMatchTracker::ZBMatchTrackerData& tracker);
    static bool CanClaimReward(const ZBSpecialEventProgress* record, int tier, bool isTierComplete);
    // Counts the earlier tiers as claimed too. True when the tier was not claimed before.
    static bool ClaimReward(ZBSpecialEventProgress* record, int tier);

    void AfterLoad();
    FIELDS(ZBProgressData, tutorialProgress, randomisedMatches, seriesComplete, currentSeriesProgress, unlockedList,
           lastPlayedSeries, isLastPlayedSeries, specialEventProgressData, currentTournaments, finishedTournaments,
           trophiesProgress, lastDifficulty, teamShardProgress, runsPackProgressData, packSlots,
           currentMatchTrackerData, battlepass, dailyRewards)
};

// What other players can see of this one.
struct ZBPlayerProgressData {
    int trophyCount = 0;
    int squadOverall = 0;
    int metaXPLevel = 0;
    int squadChem = 0;
    int bestPlayerId = 0;

    FIELDS(ZBPlayerProgressData, trophyCount, squadOverall, metaXPLevel, squadChem, bestPlayerId)
};

} // namespace luminars
