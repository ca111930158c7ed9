#pragma once

#include "engine/base/event.h"
#include "match/zb_match_data.h"
#include "match/zb_match_tracker.h"
#include "meta/zb_reward.h"

#include <optional>
#include <string>
#include <vector>

// What each screen is opened with. Any pointer may be null and any callback empty. Screens not named here take nothing.

namespace luminars {

class CricketerModified;
class TournamentProgressData;
class ZBBattlepassProgress;
class ZBSeriesProgress;
struct MatchDifficultySelectEvent;
struct ZBSpecialEvent;
struct ZBTeam;
struct ZBTeamShard;

enum class StoreTab { Gold, Cash, Packs };

using CricketerPtr = std::shared_ptr<CricketerModified>;
using MatchPtr = std::shared_ptr<ZBMatch>;
using MatchDataPtr = std::shared_ptr<ZBMatchData>;
using SeriesProgressPtr = std::shared_ptr<ZBSeriesProgress>;
using SpecialEventPtr = std::shared_ptr<const ZBSpecialEvent>;
using TournamentPtr = std::shared_ptr<const ZBTournamentData>;

using OnDifficultyPicked = std::function<void(const MatchDifficultySelectEvent&)>;
using OnShardPicked = std::function<void(std::shared_ptr<ZBTeamShard>)>;
using OnSquadPicked = std::function<void(MatchDataPtr, std::vector<CricketerPtr>)>;
using OnTeamPicked = std::function<void(const ZBTeam&)>;

// Menu_Intro, Menu_PopupChooseCity, Menu_PopupChooseTeamName, and Menu_PopupQuestion_SingleButtonAccept with its
// subclasses.
struct CompletionParameters {
    Action onComplete;
};

// Menu_MainHubScreen.
struct MainHubParameters {
    SeriesProgressPtr currentSeries;
    // Another screen follows at once.
    bool quickSkip = false;
};

// Menu_PopupQuestion and Menu_PopupQuestion_Player.
struct QuestionParameters {
    std::string heading;
    std::string text;
    Action onAccept;
    Action onDecline;
    bool onlyShowOK = false;
    CricketerPtr reward;
};

// Menu_PopupLoading.
struct LoadingParameters {
    std::string heading;
    std::string text;
};

// Menu_Popup_Problem.
struct ProblemParameters {
    std::function<void(const std::string& issue)> onCompleteIssue;
};

// Menu_Popup_News.
struct NewsParameters {
    bool showOldNews = false;
};

// Menu_SignInFail.
struct SignInFailParameters {
    std::string error;
    Action actionThatFailed;
    Action onRetrySuccess;
};

// Menu_PopupQuestion_FriendInfo and Menu_PopupQuestion_FriendAddTag.
struct FriendParameters {
    std::string playerId;
    std::string playerDisplayName;
};

// Menu_Season and Menu_SeriesChallenges.
struct SeriesParameters {
    SeriesProgressPtr series;
};

// Menu_SeriesMap.
struct SeriesMapParameters {
    std::string seriesID;
};

// Menu_MySquadXI.
struct MySquadParameters {
    bool isSelectingForMatch = false;
    // Whose details open.
    CricketerPtr cricketer;
    MatchDataPtr matchData;
};

// Menu_PlayerContract and Menu_PlayerLeveling.
struct CricketerParameters {
    CricketerPtr cricketer;
};

// Menu_LevelingUp.
struct LevelingUpParameters {
    int xpEarnedInMatch = 0;
    int currentXP = 0;
    int currentLevel = 0;
};

// Menu_GoldBuy.
struct GoldBuyParameters {
    StoreTab overrideTab = StoreTab::Packs;
};

// Menu_EnergyExchange.
struct EnergyExchangeParameters {
    int energyRequired = 0;
};

// Menu_PopupReceiveGold.
struct ReceiveGoldParameters {
    std::optional<ZBReward> reward;
    // The player has it already, so it is only shown.
    bool isGranted = false;
};

// Menu_Battlepass.
struct BattlepassParameters {
    std::shared_ptr<ZBBattlepassProgress> progress;
    bool showQuestsInstead = false;
};

// Menu_PopupRunPack.
struct RunPackParameters {
    Action onComplete;
    // Of the match that has just ended.
    std::optional<ZBMatchTracker::ZBMatchTrackerData> data;
};

// Menu_PackOpening. AwardPack has drawn, granted and saved the rewards; the screen only presents them.
struct PackOpeningParameters {
    std::shared_ptr<const ZBPack> pack;
    // With the pack's own cash and gold at the end. Those of a choice pack are on offer, and not granted yet.
    std::vector<ZBReward> rewards;
    // Grants and saves the pick from a choice pack.
    std::function<void(const ZBReward&)> onPick;
    Action onComplete;
    bool showSquadButton = true;
    bool skipSequence = false;
};

// Menu_Questionnaire.
struct QuestionnaireParameters {
    TournamentPtr tournament;
    OnTeamPicked onSelectedTeam;
    bool allowUnownedTeams = true;
};

// Menu_SquadSelect.
struct SquadSelectParameters {
    MatchDataPtr matchData;
    OnSquadPicked onComplete;
    SpecialEventPtr evt;
};

// Menu_Quickmatches and Menu_Slogfest.
struct QuickmatchesParameters {
    // The one that has just been played.
    MatchPtr match;
    SpecialEventPtr evt;
};

// Menu_TournamentTeamSelect and Menu_TournamentTrophyDetailsPopup.
struct TournamentDataParameters {
    TournamentPtr tournament;
};

// Menu_EventTournamentSetup.
struct EventTournamentParameters {
    TournamentPtr tournament;
    MatchPtr lastPlayed;
};

// Menu_Tournament.
struct TournamentParameters {
    std::shared_ptr<TournamentProgressData> progress;
    MatchPtr match;
};

// Menu_TeamCollection.
struct TeamCollectionParameters {
    OnShardPicked onSelectedTeam;
};

// Menu_PopupMatchDetails and Menu_PopupMatchDetails_TrophyLeagues.
struct MatchDetailsParameters {
    MatchPtr match;
    MatchDataPtr matchData;
    int pendingEnergyCost = 0;
    // Starts the match.
    Action onComplete;
};

// Menu_PopupMatchDetails_TeamCollection.
struct TeamCollectionMatchParameters {
    MatchDataPtr matchData;
    int pendingEnergyCost = 0;
    SeriesProgressPtr series;
    OnShardPicked onComplete;
};

// Menu_Popup_Difficulty, which has no match, and Menu_Popup_TrophyLeagueDifficulty.
struct DifficultyParameters {
    MatchDataPtr matchData;
    OnDifficultyPicked onComplete;
    // Without one, the picker starts on the difficulty last picked.
    std::optional<ZBMatchData::Difficulty> startingDifficulty;
};

// Menu_PopupLoadingMatch.
struct LoadingMatchParameters {
    std::string heading;
    std::string text;
    MatchPtr match;
    MatchDataPtr matchData;
    bool skipAnimation = false;
};

// Menu_Rewards, and Menu_PostMatchSquad, which has no rewards.
struct RewardsParameters {
    std::vector<ZBReward> rewards;
    MatchPtr match;
};

} // namespace luminars
