#pragma once

#include "core/game_flow.h"
#include "menus/menu_system.h"
#include "menus/screen_parameters.h"

#include <deque>

namespace luminars {

class FTUEController;
class MenuTopBar;
class RenderKitIcon;
class ShowerController;
class ThreeDeeController;
class UIHowMuchCurrency;
struct VersionsRequired;
struct ZBMatchParticipant;
struct ZBSeries;

namespace platform {
struct BackendError;
}

// Something to be paid for. See MenuSystemController::Buy.
struct Purchase {
    CurrencyType currency = CurrencyType::CR;
    int price = 0;
    // A store offer, whose limit is checked and whose sale is recorded.
    std::optional<ZBReward> item;
    // Off for a button that is its own confirmation.
    bool asksFirst = true;
    // Any further condition. It is tested before the question and again before the charge.
    std::function<bool()> isPossible;
    // Hands over the goods before it returns; animations come afterwards.
    Action give;
    // After the save: show the result here.
    Action onComplete;
    // Without one, the store opens on the tab that sells the currency.
    Action onTooPoor;
};

// The menu scene: it owns the screens, the top bar and the tutorial, starts the game up, launches matches and books
// them afterwards. Screens reach it as Menus().
class MenuSystemController : public Node, public GameFlow {
public:
    MenuSystemController();
    ~MenuSystemController() override;

    // Null outside the menu scene.
    static MenuSystemController* Instance();
    // A match is on its way, and this scene is about to end.
    bool IsStartingMatch() const { return isStartingMatch || isLoadingMatch; }

    Handle<MenuSystem> menuSystem;
    Handle<MenuTopBar> topBar;
    Handle<FTUEController> ftue;
    Handle<ThreeDeeController> threeDee;
    Handle<RenderKitIcon> renderKitIcon;

    // Navigation: menu_system_controller_navigation.cpp

    void GoBack(bool makePrevMenuFocus = true);
    void GoToMainMenu(SeriesProgressPtr currentSeries = {}, bool quickSkip = false);
    void StandardFlow() { GoToMainMenu(); }
    void GoToSeasons(SeriesProgressPtr currentSeries = {});
    void GoToSocial();
    void GoToInventory();
    void GoToPlayNow();
    void GoToDailyRewards();
    void GoToSettings();
    void GoToSpecialEvents();
    void PopupNews(bool showOldNews);
    void PopupProblemQuestion(std::function<void(const std::string&)> onCompleteIssue);

    void GoToMySquad(CricketerPtr goToSpecificCricketerDetails = {});
    void GoToSquadSelectNew(MatchDataPtr matchData);
    // These two screens show the club of the save.
    void GoToMyTeam();
    void GoToCustomiseTeam();
    void PopupChooseTeamName(Action onComplete);
    void PopupChooseCity(Action onComplete);
    void GoToLevelingUp(int xpEarnedInMatch, int currentXP, int currentLevel);

    // Signs in first if it must.
    void GoToGoldBuy(StoreTab overrideTab);
    void GoToReceiveGold(ZBReward reward);
    void GoToEnergyExchange(int energyRequired);
    void GoToBattlepass(std::shared_ptr<ZBBattlepassProgress> progress, bool showQuestsInstead);
    void GoToRunPackPopup();
    void GoToRunPackPopup(Action onComplete);
    void GoToRunPackPopup(Action onComplete, const ZBMatchTracker::ZBMatchTrackerData& data);

    void GoToQuestionnaire(const ZBTournamentData& tournament, OnTeamPicked onSelectedTeam);
    void GoToChallenges();
    void GoToChallenges(SeriesProgressPtr series);
    void GoToSeriesDetails(SeriesProgressPtr series) { GoToChallenges(std::move(series)); }
    void GoToSeriesMap() { GoToChallenges(); }
    void GoToEventScreen(SpecialEventPtr evt);
    void GoToQuickmatches(MatchPtr match = {}, SpecialEventPtr evt = {});
    void GoToSquadSelect(MatchDataPtr matchData, OnSquadPicked onComplete, SpecialEventPtr evt);
    void GoToExhibition();
    void GoToTeamCollection(OnShardPicked onSelectedTeam = {});
    void GoToTrophies();

    void GoToTournanents();
    // The running tournament of that definition, or else the choice of a side for it.
    void GoToTournament(const ZBTournamentData& tournament);
    void GoToTournament(std::shared_ptr<TournamentProgressData> progress, MatchPtr match);
    void GoToTournamentTeamSelect(const ZBTournamentData& tournament);
    void GoToEventTournament(const ZBTournamentData& tournament, MatchPtr lastPlayed = {});
    void GoToTournamentTrophyRoom();
    void GoToTournamentTrophyItem(const ZBTournamentData& data);

    void PopupMatchDetails(MatchPtr match, MatchDataPtr matchData, int energyCost, Action onComplete);
    void PopupMatchDetailsTeamCollection(MatchDataPtr matchData, int energyCost, SeriesProgressPtr series,
                                         OnShardPicked onComplete);
    void PopupMatchDetailsTrophy(MatchDataPtr matchData, MatchPtr match, Action onComplete);
    void PopupTrophyDifficulty(MatchDataPtr matchData, OnDifficultyPicked onComplete);
    // Without a starting difficulty, the picker starts on the one last picked.
    void PopupDifficulty(OnDifficultyPicked onComplete,
                         std::optional<ZBMatchData::Difficulty> startingDifficulty = std::nullopt);
    void GoToResults();
    void GoToRewards(std::vector<ZBReward> rewards, MatchPtr match);
    void GoToPostMatchSquad(MatchPtr match);

    void GoToArtStyleChecker();
    void GoToShoes();

    // The popup has closed by the time either action runs.
    void Question(std::string heading, std::string text, Action onAccept, Action onDecline = {},
                  bool onlyShowOK = false);
    void Question(std::string heading, std::string text, CricketerPtr reward, Action onAccept, Action onDecline,
                  bool onlyShowOK);
    void QuestionMetaXP(Action onClick);
    void Loading(std::string heading, std::string text);
    // Closes the loading popup wherever it lies.
    void LoadingEnd();
    void GoToSignInFailed(std::string error, Action actionThatFailed, Action onRetrySuccess = {});
    void HideSignInFailed();

    // What the rules ask for.
    void GoToGoldBuy(int tab) override { GoToGoldBuy(static_cast<StoreTab>(tab)); }
    void Ask(const std::string& heading, const std::string& text, Action onAccept, Action onDecline) override;
    void Tell(const std::string& heading, const std::string& text, Action onOk = {}) override;
    void Quit() override;
    void RefreshScreen() override;
    void ShowCurrencyShower(CurrencyType type, int amount, Vec2 from, Vec2 to) override;
    void ShowGrantedReward(const ZBReward& reward) override;
    void PlaySeriesMatch(const ZBMatchData& matchData) override;

    // Buying and giving: menu_system_controller_rewards.cpp

    // The one way to spend: checks, asks, then takes the price, gives the goods and saves, all in one step.
    void Buy(Purchase purchase);
    // Only the question and the store's record, for what has no price. Anything else goes through Buy.
    void QuestionPurchase(std::optional<ZBReward> item, Action onAccept);
    void QuestionPurchasePack(const std::string& packID, int cost, CurrencyType costCurrency, Action onOpened = {});

    // Grants the pack and saves at once, so use up whatever earned it beforehand. It is shown after any that are
    // being shown, and `onComplete` runs when the player has left it.
    void AwardPack(const ZBPack& pack, Action onComplete = {}, bool showSquadButton = true,
                   bool skipSequence = false) override;
    // Draws and grants, unseen and without saving. The rewards of a choice pack are only drawn.
    static std::vector<ZBReward> GrantPack(const ZBPack& pack);
    // Shows what GrantPack has drawn, after any packs that are being shown.
    void PresentPack(const ZBPack& pack, std::vector<ZBReward> rewards, Action onComplete, bool showSquadButton,
                     bool skipSequence);
    // False when every slot is taken.
    bool AddPackToSlots(const ZBPack& pack);
    // With a shower for a currency. The caller saves.
    void GiveReward(const ZBReward& reward);

    // Showers and waits: menu_system_controller.cpp

    // Flies icons between two points of the canvas. `onHitEnd` gets the share that has arrived.
    void Shower(CurrencyType currency, int value, Vec2 start, Vec2 end, std::function<void(float)> onHitEnd = {});
    // From the middle of the screen to the currency's counter on the top bar.
    void Shower(CurrencyType currency, int value);
    // Keeps the pointer and the back key from the menus for that long, then runs the action.
    void DelayBlock(float delay, Action action = {});
    bool IsDelayBlocking() const { return blocksRunning > 0; }
    // Applies the player's sound setting.
    void SetMute();

    // Start-up and the first run: menu_system_controller_start_up.cpp

    // The first start has loaded everything, so a later menu scene is a return from a match.
    static inline bool hasGameLoaded = false;

    void StartMenuClick();
    void TrySignIn(Action onComplete);
    void DownloadSpecialEventData(Action onComplete = {});
    static bool IsEmptySave();
    // The club takes the first kit and logo that it owns. The caller saves.
    static void WearFirstKitAndLogo();
    void TutorialPackOpenToMain();

    // Launching a match: menu_system_controller_match.cpp. Set the tracker's genre first.

    // The definition is copied, with the opponent that it has shown.
    void PlayMatch(const ZBMatchData& matchData, bool skipMatchDetails, bool skipAnimation);
    void PlayMatch(MatchPtr match, MatchDataPtr matchData, int energyCost, bool skipMatchDetails, bool skipAnimation);
    void OnMatchPlayStarted(MatchPtr match, MatchDataPtr matchData, int energyCost, bool skipAnimation);
    void GoToMatch();
    void FinishSquadSelect(MatchDataPtr matchData, const std::vector<CricketerPtr>& selectedCricketers,
                           const ZBMatchParticipant& opponentParticipant);
    static void SetupAndBeginMatchWithPlayers(ZBMatch* match, const std::vector<CricketerPtr>& selectedCricketers,
                                              bool overrideTeamWithMySquad);
    void PlayTrophyMatch(const ZBMatchData& matchData, Action onCancel = {});
    void TrophyGoMatch(MatchDataPtr matchData);
    void PlayTeamCollectionMatch(const ZBMatchData& matchData, Action onCancel = {});
    void GoToRandomMatches();

    int pendingEnergyCost = 0;

    // After a match: menu_system_controller_after_match.cpp

    static bool DidMatchRecentlyEnd();
    // The results screen runs this when it opens. Each match is booked once.
    void AfterMatchQueueRewards();
    // The results screen's way out: the match pack, the runs pack, then the screen of the match's mode.
    bool FinishedMatchFlow();
    static void SetRewardsForMatch(const ZBMatchData* matchData, bool didWin);
    static void SetPendingRewards(const ZBSeriesProgress& series, const ZBMatch& match);
    static void SetPendingRewards(const ZBSeries& series);
    static void CleanRecentlyEndedMatch();

private:
    void Start() override;
    void Update() override;

    void Charge(const Purchase& purchase);
    bool CanBuy(const Purchase& purchase);
    void PresentNextPack();
    void OfferPendingChoices(Action onComplete);

    void StartTheSystem();
    void StartSignIn();
    void SetupFailed(const platform::BackendError& error);
    void FinishedLoading();
    void DownloadTitleData();
    void OnVersionsLoaded(const VersionsRequired& versions);
    void DownloadSettings();
    void DownloadedSettings();
    void FinishedFinishedLoading();
    void FinishedSetup();
    void Flow();
    bool ContinueResumeMatchFlow();
    void TryRestoreSaveDataFromCloud(std::function<void(bool)> onComplete);
    void ContinueRestOfFlow();
    bool QuestionnaireFlow();
    bool FirstEverMatchFlow();
    void ReceiveFirstPackFlow(Action onComplete);
    bool CheckTeamDetailsSet();

    void CheckPackSlots(Action onContinue, Action onCancel);
    void EnterMatch(bool skipAnimation);

    bool RewardsMatchFlow();
    static bool WonMatch();
    void OpenMatchPack();
    void RunsPackFlow();
    void GoSomewhereAfterMatch();
    void GoToScreenOfGenre(const ZBMatchTracker::ZBMatchTrackerData& record);

    std::map<CurrencyType, Handle<ShowerController>> showers;
    Handle<UIHowMuchCurrency> currencyHowMuch;
    Handle<ui::Element> touchBlock;
    int blocksRunning = 0;
    std::deque<PackOpeningParameters> packsToPresent;

    bool isSigningIn = false;
    bool isDownloading = false;
    bool isWaitingForSignInToContinue = false;
    Action onSignInSucceedAfterFailure;

    MatchDataPtr hasSetupRandomMatch;
    // A match has been started, and this scene is about to end.
    bool isStartingMatch = false;
    bool isLoadingMatch = false;
};

// The live controller. Only the menu scene has one.
inline MenuSystemController& Menus()
{
    return *MenuSystemController::Instance();
}

} // namespace luminars
