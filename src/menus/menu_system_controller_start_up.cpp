/*
 * Takes the player from sign-in to the right first screen. Sign-in leads to the title data, an
 * optional version check, the settings and then FinishedSetup, each step starting the next from
 * its callback; a return from a match goes straight to FinishedSetup. Flow then tries in turn a
 * match to resume, a cloud save, the questionnaire, the first match, pending choice packs, the
 * first packs and the team details, and a step that takes over the screen stops the rest. The
 * flags hasGameLoaded, isSigningIn, isDownloading and isWaitingForSignInToContinue keep these
 * steps from overlapping or starting too early.
 */
#include "core/master_cricketer_list.h"
#include "core/save_repair.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_match.h"
#include "data/sheet_pack.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "services/mp_center.h"
#include "services/mp_controller.h"
#include "services/zb_ads.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/scene_loader.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

constexpr const char* firstLoanPack = "firstBigPlayerLoan";
constexpr size_t namesInCloudQuestion = 3;

SaveFile& Save()
{
    return *ZBMainData::file;
}

bool IsTutorialShort()
{
    return ZBServerSettings::GetBool(ZBServerSettings::SHORTER_TUTORIAL);
}

// A missing record and an unreadable one both give false and leave data as it was.
template <class Data>
bool ReadRecord(const platform::PlayerRecords& records, const char* key, std::string_view typeName, Data& data)
{
    const auto record = records.find(key);
    if (record == records.end()) {
        Log::Warning("Couldn't find {}", typeName);
        return false;
    }
    std::optional<Data> read = ZBBackend::GetDataFromString<Data>(key, record->second);
    if (read)
        data = std::move(*read);
    return read.has_value();
}

// Null unless all three parts are there and can be read.
std::shared_ptr<SaveFile> ReadCloudCopy(const platform::PlayerRecords& records)
{
    Log::Info("GetSaveData {} items", records.size());
    if (records.empty()) {
        Log::Info("No save items in cloud, continuing...");
        return nullptr;
    }
    // The records are read into a separate SaveFile, so a copy that turns out to be incomplete
    // never touches the live save.
    const auto copy = std::make_shared<SaveFile>();
    const bool isWhole = ReadRecord(records, ZBBackend::SAVE_DATA_USER, "ZBUserData", copy->userData) &&
                         ReadRecord(records, ZBBackend::SAVE_DATA_PROGRESS, "ZBProgressData", copy->progressData) &&
                         ReadRecord(records, ZBBackend::SAVE_DATA_SQUAD, "ZBSquad", copy->mySquad);
    return isWhole ? copy : nullptr;
}

// Names at most the first three cards of the squad, to keep the question short; a squad without
// cards reads "none".
std::string Describe(const ZBSquad& squad)
{
    std::vector<std::string> names;
    for (const CricketerPtr& card : squad.cricketersList | std::views::take(namesInCloudQuestion))
        names.push_back(card->FullName());
    return fmt::format("{}OVR\n with players: {}", squad.GetOvr(), names.empty() ? "none" : Join(names, ", "));
}

// Empties the copy by moving its parts into the live save, so it can be used for one restore. The
// counters are repaired while they are still in the copy, before anything live is replaced.
void Restore(SaveFile& copy)
{
    RepairCounters(copy);
    // The stories came with this run's download, and are in no save.
    copy.userData.news.items = Save().userData.news.items;
    Save().userData = std::move(copy.userData);
    Save().progressData = std::move(copy.progressData);
    Save().mySquad = std::move(copy.mySquad);
    ZBMainData::SaveFile();
}

// The player bats for the side they picked, and never against it.
ZBMatchData TutorialMatchFor(const std::string& teamID)
{
    ZBMatchData match = *DownloadMatchData::MakeCopyOfMatchData(ZBData::match.Tutorial_01());
    if (!ZBBackend::GetTeam(teamID))
        return match;
    // If the tutorial is A against B, picking B gives B against A, and picking C gives C against
    // B. An id that names no team has already returned the match unchanged.
    const std::string usualSide = std::exchange(match.overrideMyTeamID, teamID);
    if (match.opponentTeamID == teamID)
        match.opponentTeamID = usualSide;
    return match;
}

} // namespace

bool MenuSystemController::IsEmptySave()
{
    return !ZBMainData::HasActiveSquadData();
}

// Signing in and loading.

void MenuSystemController::StartTheSystem()
{
    // The game stays loaded across a match, so coming back skips sign-in and downloads.
    if (hasGameLoaded) {
        Log::Info("RETURN FROM MATCH");
        FinishedSetup();
        return;
    }
    Log::Info("FIRST RUN");
    isWaitingForSignInToContinue = true;
    StartSignIn();
}

// The click and the end of loading can come in either order. If loading is done, the click goes on
// at once; if not, it leaves the flag for FinishedFinishedLoading to act on.
void MenuSystemController::StartMenuClick()
{
    Log::Info("StartMenuClick");
    if (hasGameLoaded) {
        Log::Info("hasGameLoaded");
        FinishedSetup();
    } else {
        Log::Info("isWaitingForSignInToContinue");
        isWaitingForSignInToContinue = true;
    }
}

void MenuSystemController::StartSignIn()
{
    // A second call during a sign-in does nothing. The flag is cleared when sign-in fails or when
    // all loading is done, not as soon as sign-in succeeds.
    if (std::exchange(isSigningIn, true))
        return;
    Log::Info("StartSignIn");
    ZBMainData::Setup();
    TrySignIn({});
}

// Keeps onComplete until FinishedLoading runs it. It does not look at isSigningIn, so the retry
// button can call it directly.
void MenuSystemController::TrySignIn(Action onComplete)
{
    onSignInSucceedAfterFailure = std::move(onComplete);
    MPCenter::Setup(scope.Guard([this] { FinishedLoading(); }),
                    scope.Guard([this](const platform::BackendError& error) { SetupFailed(error); }));
}

void MenuSystemController::SetupFailed(const platform::BackendError& error)
{
    Log::Info("Couldn't sign in: {}", error.message);
    ZBAnalytics::TrackEvent("Intro_Signin_Failed", {{"reason", error.httpCode}});
    isSigningIn = false;
    // Once the game has loaded, the attempt came from that screen, and the player may have left it.
    if (!hasGameLoaded)
        GoToSignInFailed(error.message, [this] { TrySignIn([this] { HideSignInFailed(); }); });
}

void MenuSystemController::FinishedLoading()
{
    Log::Info("FinishedLoading");
    // The stored action is cleared as it is taken, so a later sign-in cannot run it again.
    Invoke(std::exchange(onSignInSucceedAfterFailure, {}));
    DownloadTitleData();
}

void MenuSystemController::DownloadTitleData()
{
    // Both callbacks below clear this flag; a new way out of the download must do the same, or
    // later calls would return here without doing anything.
    if (std::exchange(isDownloading, true))
        return;
    const auto onComplete = [this] {
        isDownloading = false;
        HideSignInFailed();
        if (ZBServerSettings::GetBool(ZBServerSettings::VERSION_CHECK))
            ZBBackend::GetVersionsRequired(scope.Guard([this](const auto& versions) { OnVersionsLoaded(versions); }));
        else
            DownloadSettings();
    };
    // After the game has loaded, a failure is passed over quietly and the player keeps the data
    // already there. Before that, the retry repeats the download without signing in again.
    const auto onFail = [this](const platform::BackendError& error) {
        isDownloading = false;
        if (!hasGameLoaded)
            GoToSignInFailed(error.message, [this] { DownloadTitleData(); });
    };
    ZBBackend::GetAllData(scope.Guard(onComplete), scope.Guard(onFail));
}

void MenuSystemController::OnVersionsLoaded(const VersionsRequired& versions)
{
    MPController::OnVersionCheck(versions, scope.Guard([this] { DownloadSettings(); }));
}

// The status shows the settings version held before the download; DownloadedSettings shows the one
// held after it.
void MenuSystemController::DownloadSettings()
{
    MPController::SetLoadingStatus(
        fmt::format("Getting latest settings: {}", ZBServerSettings::GetInt(ZBServerSettings::VERSION)));
    ZBServerSettings::DownloadSettings(scope.Guard([this] { DownloadedSettings(); }));
}

void MenuSystemController::DownloadedSettings()
{
    MPController::SetLoadingStatus(fmt::format("Downloaded settings: {}, now loading news...",
                                               ZBServerSettings::GetInt(ZBServerSettings::VERSION)));
    ZBAnalytics::Setup();
    // Start-up does not wait for the news: the next step follows at once, not from this callback.
    ZBBackend::ReadTitleNews([] { ZBBackend::newsItems.clear(); });
    FinishedFinishedLoading();
}

// hasGameLoaded is set before FinishedSetup can run. If nobody is waiting yet, start-up rests here
// until StartMenuClick.
void MenuSystemController::FinishedFinishedLoading()
{
    hasGameLoaded = true;
    isSigningIn = false;
    if (isWaitingForSignInToContinue)
        FinishedSetup();
}

void MenuSystemController::FinishedSetup()
{
    ZBBackend::GetInventory();
    MasterCricketerList::RepopulateCricketers();
    Save().mySquad.CheckAndRenewContracts();
    DownloadSpecialEventData([this] { Flow(); });
    ZBBackend::GetCatalog();
}

void MenuSystemController::DownloadSpecialEventData(Action onComplete)
{
    ZBBackend::DownloadEventData([&] {
        Save().progressData.LoadEvent();
        Invoke(onComplete);
    });
}

// Finding where the player left off.

void MenuSystemController::Flow()
{
    SetMute();
    ZBMenuAudio::Intro();
    Log::Info("FinishedSetup");
    ZBAds::Initialize();

    // ContinueResumeMatchFlow reads this record, so it has to be filled from the save first.
    ZBMatchTracker::currentMatchTrackerData = Save().progressData.currentMatchTrackerData;
    if (ContinueResumeMatchFlow())
        return;
    TryRestoreSaveDataFromCloud([this](bool isRestored) {
        // A restored club goes on in the menu scene that is about to load.
        if (!isRestored && !QuestionnaireFlow() && !FirstEverMatchFlow())
            ContinueRestOfFlow();
    });
}

// Resumes a match of just two genres, and only if both the match and its data were saved and it is
// not over. True means the match has taken over and Flow must stop.
bool MenuSystemController::ContinueResumeMatchFlow()
{
    using enum ZBMatchTracker::ZBMatchGenre;
    const auto& record = ZBMatchTracker::currentMatchTrackerData;
    const bool canResume = record.genre == StarChallenges || record.genre == Tournament;
    if (!canResume || !record.match || !record.matchData || record.match->IsMatchOver())
        return false;
    Log::Info("RESUME PREVIOUS MATCH");
    EnterMatch(true);
    return true;
}

void MenuSystemController::TryRestoreSaveDataFromCloud(std::function<void(bool)> onComplete)
{
    // With sharing switched off, a player who has not finished a match is still offered the cloud
    // copy, as after a new install.
    if (!ZBServerSettings::GetBool(ZBServerSettings::SHARE_SAVE_FILE) && Save().userData.matchesPlayed > 0) {
        Log::Info("Can't try restoring save data; feature disabled");
        onComplete(false);
        return;
    }
    const auto keepOwn = [onComplete] {
        ZBMainData::SaveFile();
        onComplete(false);
    };
    const auto onRecords = [this, onComplete, keepOwn](const platform::PlayerRecords& records) {
        const auto copy = ReadCloudCopy(records);
        // The cloud copy is offered only with more than twice the matches played here. With 10
        // here, 20 in the cloud keeps the own save, as 20 >= 20, and 21 asks the player. The
        // 64-bit product keeps the doubling from overflowing.
        if (!copy || int64_t{Save().userData.matchesPlayed} * 2 >= copy->userData.matchesPlayed) {
            keepOwn();
            return;
        }
        // The copy is held by a shared pointer because the answer comes after this callback has
        // returned. Passing true stops Flow from opening a screen of its own before the lobby
        // loads.
        const auto restore = [onComplete, copy] {
            Restore(*copy);
            onComplete(true);
            SceneLoader::LoadLevelLobby();
        };
        Question("Cloud save backup found",
                 fmt::format("Restore to an previous cloud save?\n\nUse ONLINE SAVE SQUAD: {}\n\n"
                             "Instead of CURRENT SQUAD: {}",
                             Describe(copy->mySquad), Describe(Save().mySquad)),
                 restore, keepOwn);
    };
    const auto onFail = [onComplete](const std::string& failure) {
        Log::Warning("Couldn't download save data: {}", failure);
        onComplete(false);
    };
    ZBBackend::GetSaveData(MPCenter::PlayerID, scope.Guard(onRecords), scope.Guard(onFail));
}

// Each stage starts from the one before, so their screens do not cover each other. The main menu
// opens only if neither check at the end takes over.
void MenuSystemController::ContinueRestOfFlow()
{
    OfferPendingChoices([this] {
        ReceiveFirstPackFlow([this] {
            if (!CheckTeamDetailsSet() && !RewardsMatchFlow())
                GoToMainMenu();
        });
    });
}

// The first run.

bool MenuSystemController::QuestionnaireFlow()
{
    if (!Save().progressData.HasNotCompletedTutorial(TutorialProgress::Questionnaire))
        return false;
    // This step is written by the save below while the questions are still open. The Questionnaire
    // step waits for an answer, so a player who quits midway is asked again on the next run.
    Save().progressData.FinishedTutorialStep(TutorialProgress::Start);
    GoToQuestionnaire(ZBData::internationalTournaments.WorldCup15(), [this](const ZBTeam& team) {
        Save().progressData.FinishedTutorialStep(TutorialProgress::Questionnaire);
        Save().userData.questionnaireTeamID = team.id;
        ZBMainData::SaveFile();
        FirstEverMatchFlow();
    });
    ZBMainData::SaveFile();
    return true;
}

bool MenuSystemController::FirstEverMatchFlow()
{
    if (!Save().progressData.HasNotCompletedTutorial(TutorialProgress::FirstMatch))
        return false;
    ZBMainData::SaveFile();
    // The team id is read when play runs, not here. QuestionnaireFlow therefore stores the id
    // before it calls this method.
    const Action play = [this] { PlayMatch(TutorialMatchFor(Save().userData.questionnaireTeamID), true, false); };
    if (IsTutorialShort()) {
        Save().progressData.FinishedTutorialStep(TutorialProgress::Start);
        play();
    } else {
        ftue->ShowFTUE(FTUEStep::FTUE_Welcome, [this, play] { ftue->ShowFTUE(FTUEStep::FTUE_Welcome2, play); });
    }
    return true;
}

void MenuSystemController::ReceiveFirstPackFlow(Action onComplete)
{
    if (!Save().progressData.HasNotCompletedTutorial(TutorialProgress::GetFirstPack)) {
        onComplete();
        return;
    }
    const Action award = [this, onComplete] {
        Log::Info("INITIAL TUTORIAL FLOW");
        // Finished before AwardPack is called, because AwardPack swaps onComplete for its own
        // ending while the player is on this step.
        Save().progressData.FinishedTutorialStep(TutorialProgress::GetFirstPack);
        // These two packs are granted without an opening screen; only the loan pack is presented.
        // GrantPack does not save, so AwardPack or the branch without a loan pack has to.
        for (const std::string& id : {ZBData::pack.PlayerPack().id, ZBData::pack.IntroPack().id})
            GrantPack(*ZBBackend::GetPack(id));
        WearFirstKitAndLogo();
        if (const ZBPack* loan = ZBBackend::GetPack(firstLoanPack)) {
            AwardPack(*loan, onComplete);
        } else {
            ZBMainData::SaveFile();
            onComplete();
        }
    };
    if (IsTutorialShort())
        award();
    else
        ftue->ShowFTUE(FTUEStep::FTUE_FirstPack, award);
}

// Takes the first logo and the first kit in the order of itemsOwned, so the packs must be granted
// before it is called. If none is owned, the current id stays. Callers save afterwards.
void MenuSystemController::WearFirstKitAndLogo()
{
    const auto wear = [](ZBReward::eRewardType type, std::string& id) {
        const auto& owned = Save().userData.inventory.itemsOwned;
        if (const auto first = std::ranges::find(owned, type, &ZBReward::rewardType); first != owned.end())
            id = first->rewardSubtype;
    };
    wear(ZBReward::eRewardType::logo, Save().mySquad.logoID);
    wear(ZBReward::eRewardType::kit, Save().mySquad.kitID);
}

void MenuSystemController::TutorialPackOpenToMain()
{
    WearFirstKitAndLogo();
    ZBMainData::SaveFile();
    GoToMainMenu();
}

bool MenuSystemController::CheckTeamDetailsSet()
{
    // Either gap brings back both questions: a player with a city but no finished SelectName step
    // is asked for the city again too. The city is saved before the name popup opens, so quitting
    // between them keeps it.
    if (Save().mySquad.hasSetCity && !Save().progressData.HasNotCompletedTutorial(TutorialProgress::SelectName))
        return false;
    PopupChooseCity([this] {
        ZBMainData::SaveFile();
        PopupChooseTeamName([this] {
            Save().progressData.FinishedTutorialStep(TutorialProgress::SelectName);
            ZBMainData::SaveFile();
            GoToCustomiseTeam();
        });
    });
    return true;
}

} // namespace luminars
