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
