/*
 * Opens the screens and popups of the menu scene. A request is turned into a screen type and a
 * parameter struct, which the menu system hands to the screen, so callers need not know either.
 * Results come back through the actions placed in the struct, which may run long after the method
 * has returned. Closing goes either one step back or by screen type. The methods that the game
 * rules call through GameFlow end in the same screens, while a few others leave the menu scene
 * through the scene loader.
 */
#include "engine/host/engine.h"
#include "menus/menu_system_controller.h"
#include "meta/tournament_logic.h"
#include "meta/zb_special_event.h"
#include "services/mp_center.h"
#include "widgets/scene_loader.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

using enum ScreenType;

// An event's tournament is replaced whenever the events are loaded again, so a screen gets its own.
TournamentPtr CopyOf(const ZBTournamentData& tournament)
{
    return std::make_shared<ZBTournamentData>(tournament);
}

} // namespace

void MenuSystemController::GoBack(bool makePrevMenuFocus)
{
    menuSystem->GoToPreviousMenu(makePrevMenuFocus);
}

// The after-match flow passes true for `quickSkip` when it opens the series screen right on top,
// and false when the hub is to show series rewards.
void MenuSystemController::GoToMainMenu(SeriesProgressPtr currentSeries, bool quickSkip)
{
    menuSystem->GoToMenu(Menu_MainHubScreen, MainHubParameters{currentSeries, quickSkip});
}

void MenuSystemController::GoToSeasons(SeriesProgressPtr currentSeries)
{
    menuSystem->GoToMenu(Menu_Season, SeriesParameters{currentSeries});
}

void MenuSystemController::GoToSocial()
{
    menuSystem->GoToMenu(Menu_Social);
}

void MenuSystemController::GoToInventory()
{
    menuSystem->GoToMenu(Menu_Popup_Inventory);
}

void MenuSystemController::GoToPlayNow()
{
    menuSystem->GoToMenu(Menu_PlayNow);
}

void MenuSystemController::GoToDailyRewards()
{
    menuSystem->GoToMenu(Menu_DailyRewards);
}

void MenuSystemController::GoToSettings()
{
    menuSystem->GoToMenu(Menu_Popup_Settings);
}

void MenuSystemController::GoToSpecialEvents()
{
    menuSystem->GoToMenu(Menu_PopupComingSoon);
}

void MenuSystemController::PopupNews(bool showOldNews)
{
    menuSystem->GoToMenu(Menu_Popup_News, NewsParameters{showOldNews});
}

void MenuSystemController::PopupProblemQuestion(std::function<void(const std::string&)> onCompleteIssue)
{
    menuSystem->GoToMenu(Menu_Popup_Problem, ProblemParameters{onCompleteIssue});
}

// Shares its screen with GoToSquadSelectNew. Here isSelectingForMatch keeps its default, and a
// null cricketer means that no particular card was asked for.
void MenuSystemController::GoToMySquad(CricketerPtr goToSpecificCricketerDetails)
{
    menuSystem->GoToMenu(Menu_MySquadXI, MySquadParameters{.cricketer = goToSpecificCricketerDetails});
}

// The flag and the definition put the squad screen to work for one match, instead of for browsing
// the squad.
void MenuSystemController::GoToSquadSelectNew(MatchDataPtr matchData)
{
    menuSystem->GoToMenu(Menu_MySquadXI, MySquadParameters{.isSelectingForMatch = true, .matchData = matchData});
}

void MenuSystemController::GoToMyTeam()
{
    menuSystem->GoToMenu(Menu_MyTeam);
}

void MenuSystemController::GoToCustomiseTeam()
{
    menuSystem->GoToMenu(Menu_CustomiseTeam);
}

void MenuSystemController::PopupChooseTeamName(Action onComplete)
{
    menuSystem->GoToMenu(Menu_PopupChooseTeamName, CompletionParameters{onComplete});
}

void MenuSystemController::PopupChooseCity(Action onComplete)
{
    menuSystem->GoToMenu(Menu_PopupChooseCity, CompletionParameters{onComplete});
}

void MenuSystemController::GoToLevelingUp(int xpEarnedInMatch, int currentXP, int currentLevel)
{
    menuSystem->GoToMenu(Menu_LevelingUp, LevelingUpParameters{xpEarnedInMatch, currentXP, currentLevel});
}

void MenuSystemController::GoToGoldBuy(StoreTab overrideTab)
{
    // Both actions use this controller and can be called back later by the sign-in, so they are
    // wrapped by the scope's guard.
    const Action open =
        scope.Guard([this, overrideTab] { menuSystem->GoToMenu(Menu_GoldBuy, GoldBuyParameters{overrideTab}); });
    // Each attempt of the failure screen asks again, and the sign-in that succeeds opens the store over it.
    const Action fail = scope.Guard(
        [this, open] { GoToSignInFailed("Can't connect to store", [open] { MPCenter::WhenSignedIn(open); }); });
    // True means that the store can open now. Otherwise the failure screen goes up at once,
    // without waiting for the answer, while `open` stays with the sign-in for a later success. The
    // error itself is dropped, as the player sees one fixed text.
    if (MPCenter::CheckTrySignIn(open, [fail](const platform::BackendError&) { fail(); })) {
        open();
        return;
    }
    fail();
}

void MenuSystemController::GoToReceiveGold(ZBReward reward)
{
    ZBMenuAudio::GainCurrency();
    menuSystem->GoToMenu(Menu_PopupReceiveGold, ReceiveGoldParameters{reward});
}

// The same popup as GoToReceiveGold, but with isGranted set, which tells a reward that has already
// been given from one that has not.
void MenuSystemController::ShowGrantedReward(const ZBReward& reward)
{
    ZBMenuAudio::GainCurrency();
    menuSystem->GoToMenu(Menu_PopupReceiveGold, ReceiveGoldParameters{.reward = reward, .isGranted = true});
}

// Flies between the points given by the caller, not to the counter on the top bar, and asks for no
// progress callback.
void MenuSystemController::ShowCurrencyShower(CurrencyType type, int amount, Vec2 from, Vec2 to)
{
    Shower(type, amount, from, to);
}

void MenuSystemController::RefreshScreen()
{
    menuSystem->RefreshMenu();
}

// The two flags skip the details popup and the animation, so the match starts without a further
// question.
void MenuSystemController::PlaySeriesMatch(const ZBMatchData& matchData)
{
    PlayMatch(matchData, true, true);
}

void MenuSystemController::GoToEnergyExchange(int energyRequired)
{
    menuSystem->GoToMenu(Menu_EnergyExchange, EnergyExchangeParameters{energyRequired});
}

void MenuSystemController::GoToBattlepass(std::shared_ptr<ZBBattlepassProgress> progress, bool showQuestsInstead)
{
    menuSystem->GoToMenu(Menu_Battlepass, BattlepassParameters{progress, showQuestsInstead});
}

void MenuSystemController::GoToRunPackPopup()
{
    menuSystem->GoToMenu(Menu_PopupRunPack, RunPackParameters{});
}

// Refreshes the current screen before the popup covers it, which the other two overloads do not
// do.
void MenuSystemController::GoToRunPackPopup(Action onComplete)
{
    menuSystem->RefreshMenu();
    menuSystem->GoToMenu(Menu_PopupRunPack, RunPackParameters{.onComplete = onComplete});
}

// Used after a match. The record is handed over with the popup, as the tracker is cleared once
// `onComplete` has led the player on.
void MenuSystemController::GoToRunPackPopup(Action onComplete, const ZBMatchTracker::ZBMatchTrackerData& data)
{
    menuSystem->GoToMenu(Menu_PopupRunPack, RunPackParameters{onComplete, data});
}

void MenuSystemController::GoToQuestionnaire(const ZBTournamentData& tournament, OnTeamPicked onSelectedTeam)
{
    menuSystem->GoToMenu(Menu_Questionnaire, QuestionnaireParameters{CopyOf(tournament), onSelectedTeam});
}

void MenuSystemController::GoToChallenges()
{
    menuSystem->GoToMenu(Menu_SeriesChallenges, SeriesParameters{});
}

void MenuSystemController::GoToChallenges(SeriesProgressPtr series)
{
    menuSystem->GoToMenu(Menu_SeriesChallenges, SeriesParameters{series});
}

// A null event is allowed and opens the quickmatches without one. A tournament event opens its
// setup screen with no match last played.
void MenuSystemController::GoToEventScreen(SpecialEventPtr evt)
{
    if (evt && evt->IsTournament())
        GoToEventTournament(evt->tournamentData);
    else
        GoToQuickmatches(nullptr, evt);
}

// After a match the finished one is passed in; both arguments may be null when the screen is
// opened from elsewhere.
void MenuSystemController::GoToQuickmatches(MatchPtr match, SpecialEventPtr evt)
{
    menuSystem->GoToMenu(Menu_Quickmatches, QuickmatchesParameters{match, evt});
}

void MenuSystemController::GoToSquadSelect(MatchDataPtr matchData, OnSquadPicked onComplete, SpecialEventPtr evt)
{
    menuSystem->GoToMenu(Menu_SquadSelect, SquadSelectParameters{matchData, onComplete, evt});
}

void MenuSystemController::GoToExhibition()
{
    menuSystem->GoToMenu(Menu_ExhibitionMatch);
}

void MenuSystemController::GoToTeamCollection(OnShardPicked onSelectedTeam)
{
    menuSystem->GoToMenu(Menu_TeamCollection, TeamCollectionParameters{onSelectedTeam});
}

void MenuSystemController::GoToTrophies()
{
    menuSystem->GoToMenu(Menu_Popup_TrophyLeagueInfo);
}

void MenuSystemController::GoToTournanents()
{
    menuSystem->GoToMenu(Menu_TournamentSelect);
}

void MenuSystemController::GoToTournament(const ZBTournamentData& tournament)
{
    if (const auto running = TournamentLogic::GetTourament(tournament))
        GoToTournament(running, nullptr);
    else
        GoToTournamentTeamSelect(tournament);
}

// The progress is shared and not copied, unlike the definitions elsewhere in these methods, so the
// screen works on the running tournament itself.
void MenuSystemController::GoToTournament(std::shared_ptr<TournamentProgressData> progress, MatchPtr match)
{
    menuSystem->GoToMenu(Menu_Tournament, TournamentParameters{progress, match});
}

void MenuSystemController::GoToTournamentTeamSelect(const ZBTournamentData& tournament)
{
    menuSystem->GoToMenu(Menu_TournamentTeamSelect, TournamentDataParameters{CopyOf(tournament)});
}

// `lastPlayed` is set on the return from a tournament match and null otherwise. The definition may
// belong to a running tournament's progress, and the copy frees the screen from its lifetime.
void MenuSystemController::GoToEventTournament(const ZBTournamentData& tournament, MatchPtr lastPlayed)
{
    menuSystem->GoToMenu(Menu_EventTournamentSetup, EventTournamentParameters{CopyOf(tournament), lastPlayed});
}

void MenuSystemController::GoToTournamentTrophyRoom()
{
    menuSystem->GoToMenu(Menu_TournamentTrophyRoom);
}

void MenuSystemController::GoToTournamentTrophyItem(const ZBTournamentData& data)
{
    menuSystem->GoToMenu(Menu_TournamentTrophyDetailsPopup, TournamentDataParameters{CopyOf(data)});
}

// Opening the popup costs nothing: contracts are reduced when `onComplete` runs, which in
// PlayMatch leads to OnMatchPlayStarted.
void MenuSystemController::PopupMatchDetails(MatchPtr match, MatchDataPtr matchData, int energyCost, Action onComplete)
{
    menuSystem->GoToMenu(Menu_PopupMatchDetails, MatchDetailsParameters{match, matchData, energyCost, onComplete});
}

void MenuSystemController::PopupMatchDetailsTeamCollection(MatchDataPtr matchData, int energyCost,
                                                           SeriesProgressPtr series, OnShardPicked onComplete)
{
    menuSystem->GoToMenu(Menu_PopupMatchDetails_TeamCollection,
                         TeamCollectionMatchParameters{matchData, energyCost, series, onComplete});
}

// The fields are named because this method takes the definition before the match, while the struct
// has them the other way round. The energy cost is left at its default.
void MenuSystemController::PopupMatchDetailsTrophy(MatchDataPtr matchData, MatchPtr match, Action onComplete)
{
    menuSystem->GoToMenu(Menu_PopupMatchDetails_TrophyLeagues,
                         MatchDetailsParameters{.match = match, .matchData = matchData, .onComplete = onComplete});
}

// Shares its parameter struct with PopupDifficulty. This one supplies the definition, which
// PlayTrophyMatch expects back in the answer, and no starting difficulty.
void MenuSystemController::PopupTrophyDifficulty(MatchDataPtr matchData, OnDifficultyPicked onComplete)
{
    menuSystem->GoToMenu(Menu_Popup_TrophyLeagueDifficulty, DifficultyParameters{matchData, onComplete});
}

void MenuSystemController::PopupDifficulty(OnDifficultyPicked onComplete,
                                          std::optional<ZBMatchData::Difficulty> startingDifficulty)
{
    menuSystem->GoToMenu(Menu_Popup_Difficulty,
                         DifficultyParameters{.onComplete = onComplete, .startingDifficulty = startingDifficulty});
}

// Takes no parameters, because the booking reads the finished match from the tracker. The record
// must therefore still be there when the screen opens.
void MenuSystemController::GoToResults()
{
    menuSystem->GoToMenu(Menu_Results);
}

// The list is taken by value: the after-match flow passes the save's pending rewards, and the
// screen keeps its own list if those are changed while it is open.
void MenuSystemController::GoToRewards(std::vector<ZBReward> rewards, MatchPtr match)
{
    menuSystem->GoToMenu(Menu_Rewards, RewardsParameters{rewards, match});
}

// Reuses the parameters of the rewards screen with the list left empty.
void MenuSystemController::GoToPostMatchSquad(MatchPtr match)
{
    menuSystem->GoToMenu(Menu_PostMatchSquad, RewardsParameters{.match = match});
}

// Loads another scene instead of opening a screen, so the menu scene is left behind; GoToShoes
// does the same.
void MenuSystemController::GoToArtStyleChecker()
{
    SceneLoader::LoadLevelArtStyle();
}

void MenuSystemController::GoToShoes()
{
    SceneLoader::LoadLevelShoes();
}

void MenuSystemController::Question(std::string heading, std::string text, Action onAccept, Action onDecline,
                                    bool onlyShowOK)
{
    menuSystem->GoToMenu(Menu_PopupQuestion, QuestionParameters{heading, text, onAccept, onDecline, onlyShowOK});
}

// In spite of its name, `reward` is simply the cricketer to show: TrophyGoMatch passes one whose
// contract stops the match. The screen type differs from that of the plain question.
void MenuSystemController::Question(std::string heading, std::string text, CricketerPtr reward, Action onAccept,
                                    Action onDecline, bool onlyShowOK)
{
    menuSystem->GoToMenu(Menu_PopupQuestion_Player,
                         QuestionParameters{heading, text, onAccept, onDecline, onlyShowOK, reward});
}

void MenuSystemController::QuestionMetaXP(Action onClick)
{
    menuSystem->GoToMenu(Menu_PopupQuestion_MetaXP, CompletionParameters{onClick});
}

// Has no time limit or action of its own, so each call needs a LoadingEnd, on failure as well as
// on success.
void MenuSystemController::Loading(std::string heading, std::string text)
{
    menuSystem->GoToMenu(Menu_PopupLoading, LoadingParameters{heading, text});
}

void MenuSystemController::LoadingEnd()
{
    // Closed by type and not with GoBack, which would close whatever has been opened on top in the
    // meantime.
    menuSystem->CloseMenu(Menu_PopupLoading);
}

// `actionThatFailed` is what a retry runs again. `onRetrySuccess` may stay empty when that action
// already carries on by itself, as it does for the store.
void MenuSystemController::GoToSignInFailed(std::string error, Action actionThatFailed, Action onRetrySuccess)
{
    menuSystem->GoToMenu(Menu_SignInFail, SignInFailParameters{error, actionThatFailed, onRetrySuccess});
}

void MenuSystemController::HideSignInFailed()
{
    menuSystem->CloseMenu(Menu_SignInFail);
}

// Leaves onlyShowOK at false, so the player can decline; an empty `onDecline` is accepted.
void MenuSystemController::Ask(const std::string& heading, const std::string& text, Action onAccept, Action onDecline)
{
    Question(heading, text, std::move(onAccept), std::move(onDecline));
}

// The final true reduces the question to a single OK button, which is why there is no decline
// action. `onOk` may be empty when there is nothing to do afterwards.
void MenuSystemController::Tell(const std::string& heading, const std::string& text, Action onOk)
{
    Question(heading, text, std::move(onOk), {}, true);
}

// Does no saving of its own, so a caller must have saved what is to be kept.
void MenuSystemController::Quit()
{
    Engine::Quit();
}

} // namespace luminars
