/*
 * Launches matches: builds one from its definition, shows the details where wanted, commits it and
 * leaves the menu scene. The ways in, such as a series, trophy, random or squad selection match,
 * all meet in OnMatchPlayStarted, which reduces the contracts, fills the tracker and calls
 * EnterMatch. Until then the player can still back out of a popup without cost. The flag
 * isStartingMatch then turns further starts away, and a missing match is passed along as null so
 * that one place reports it.
 */
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_match.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "match/download_match_data.h"
#include "match/randomise_singleplayer_matches.h"
#include "match/zb_match.h"
#include "menus/match_difficulty_select_event.h"
#include "menus/menu_system_controller.h"
#include "menus/simulated_rival.h"
#include "services/zb_server_settings.h"
#include "widgets/scene_loader.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

constexpr int rivalTrophySpread = 50;
constexpr int mostRivalUpgrades = 9;

SaveFile& Save()
{
    return *ZBMainData::file;
}

// Notes the definition together with the pass current at launch, which is the one credited after
// the match. The genre is not set here.
void Track(const MatchDataPtr& matchData)
{
    ZBMatchTracker::SetCurrentMatchData(matchData);
    ZBMatchTracker::SetBattlepass(Save().progressData.GetCurrentPassId());
}

ZBMatchParticipant MakeRival(const ZBMatchData& matchData)
{
    // With 30 trophies a roll of -50 would give -20, which is raised to 0.
    const int trophies =
        std::max(0, Save().progressData.trophiesProgress.points + Random::Range(-rivalTrophySpread, rivalTrophySpread));
    return MakeSimulatedRival(matchData, trophies);
}

// The last in the batting order, or null.
CricketerPtr FindCricketerWithoutContract(int matchesNeeded)
{
    CricketerPtr found;
    for (const CricketerPtr& card : Save().mySquad.cricketersList) {
        // An expired contract fails whatever is needed. Otherwise a card with 2 matches left fails
        // a need of 3 and passes a need of 2.
        if (card->IsContractExpired() || card->contractMatchesLeft < matchesNeeded)
            found = card;
    }
    return found;
}

} // namespace

void MenuSystemController::PlayMatch(const ZBMatchData& matchData, bool skipMatchDetails, bool skipAnimation)
{
    Log::Info("Match has overridePlayerTeam: {}", matchData.overrideMyTeamID);
    // The copy is shared by the match's launch and any popup, so neither depends on the caller's
    // reference staying alive.
    const auto copy = std::make_shared<ZBMatchData>(matchData);
    PlayMatch(DownloadMatchData::GetMatchFromSheet(*copy), copy, 0, skipMatchDetails, skipAnimation);
}

void MenuSystemController::PlayMatch(MatchPtr match, MatchDataPtr matchData, int energyCost, bool skipMatchDetails,
                                     bool skipAnimation)
{
    if (isStartingMatch)
        return;
    // Captures by value, because the details popup may run this long after the method has
    // returned.
    const Action start = [=, this] { OnMatchPlayStarted(match, matchData, energyCost, skipAnimation); };
    // A null match skips the popup too, and OnMatchPlayStarted then tells the player.
    if (skipMatchDetails || !match) {
        start();
        return;
    }
    Track(matchData);
    PopupMatchDetails(match, matchData, energyCost, start);
}

void MenuSystemController::OnMatchPlayStarted(MatchPtr match, MatchDataPtr matchData, int energyCost,
                                              bool skipAnimation)
{
    // Tested again, although PlayMatch has done so, because a popup's action can arrive after
    // another match has been started.
    if (isStartingMatch)
        return;
    if (!match || !matchData) {
        Tell("Can't start the match", "Make sure that your squad has eleven players, then try again");
        return;
    }
    pendingEnergyCost = energyCost;
    // Compares pointers, not contents: it matches just the copy that GoToRandomMatches has made.
    if (matchData == hasSetupRandomMatch)
        RandomiseSingleplayerMatches::didStartRandomMatch = true;
    // Contracts are used up only when the player's own cards take the field, not when the
    // definition supplies the team.
    if (!matchData->IsOverridingMyTeam()) {
        for (const CricketerPtr& card : match->GetMyTeam()->cricketerModifieds)
            card->ReduceContract(energyCost);
    }
    // Needed even after PlayMatch has tracked the definition, since the trophy and squad selection
    // routes, and those that skip the details, arrive here without it.
    Track(matchData);
    ZBMatchTracker::SetCurrentGenre(match);
    // Fresh flags for a fresh match. Left over from the last one, they would make the booking and
    // the match pack be skipped.
    ZBMatchTracker::currentMatchTrackerData.booking = {};
    EnterMatch(skipAnimation);
}

// The tracker holds the match by now.
void MenuSystemController::EnterMatch(bool skipAnimation)
{
    isStartingMatch = true;
    ZBMenuAudio::StartMatch();
    const auto& record = ZBMatchTracker::currentMatchTrackerData;
    // The tutorial match goes through the loading popup with its tip; other matches load straight
    // away.
    if (record.match->id != ZBData::match.Tutorial_01().id) {
        GoToMatch();
        return;
    }
    menuSystem->GoToMenu(ScreenType::Menu_PopupLoadingMatch,
                         LoadingMatchParameters{"Tips", "Let's learn how to play the game...", record.match,
                                                record.matchData, skipAnimation || ZBUtil::IsAutomatch()});
}

void MenuSystemController::GoToMatch()
{
    if (ZBUtil::IsAutomatch()) {
        SceneLoader::LoadLevelAutoplay();
        return;
    }
    // A second call finds the flag set and does not load the scene twice.
    if (std::exchange(isLoadingMatch, true))
        return;
    // Nothing more may be done in this scene.
    ++blocksRunning;
    // The count raised above is not lowered again here, so the block holds until the scene ends.
    touchBlock->SetActive(true);
    menuSystem->disableBackButton = true;
    scope.Run(SceneLoader::LoadScene(SceneLoader::matchScene, [](const auto& load) { load->allowActivation = true; }));
}

void MenuSystemController::FinishSquadSelect(MatchDataPtr matchData, const CricketerList& selectedCricketers,
                                             const ZBMatchParticipant& opponentParticipant)
{
    const MatchPtr match =
        matchData ? DownloadMatchData::GetMatchFromSheet(*matchData, {}, {}, opponentParticipant) : nullptr;
    // The teams are set up before IsPlayable is asked, as the answer depends on the squad just
    // filled in. A null or unplayable match goes on as null and ends in the message of
    // OnMatchPlayStarted.
    SetupAndBeginMatchWithPlayers(match.get(), selectedCricketers, true);
    OnMatchPlayStarted(match && match->IsPlayable() ? match : nullptr, matchData, 0, false);
}

void MenuSystemController::SetupAndBeginMatchWithPlayers(ZBMatch* match, const CricketerList& selectedCricketers,
                                                         bool overrideTeamWithMySquad)
{
    if (!match || match->hasStartedPlaying)
        return;
    Log::Info("The match has {} participants", match->participants.size());
    for (const ZBMatchParticipant& participant : match->participants)
        Log::Info("Participant {}", participant.id);
    ZBMatchParticipant* player = match->GetPlayerParticipant();
    if (!player) {
        Log::Error("COULDNT FIND MY USER OMFG WHAT");
        return;
    }

    // The ids keep the order of the cards, so the two lists given to the team match index by
    // index.
    std::vector<int> ids;
    for (const CricketerPtr& card : selectedCricketers)
        ids.push_back(card->id);
    // Either a new team is built with the club's names, logo and kit, or the participant keeps its
    // team and only the players are exchanged.
    if (overrideTeamWithMySquad) {
        const auto club = Save().mySquad.GetTeam(true);
        player->team = ZBTeam::Create(club->name1, club->name2, ids, selectedCricketers);
        player->team->logoTexture = club->logoTexture;
        player->team->kitID = club->kitID;
    } else {
        player->team->players = ids;
        player->team->cricketerModifieds = selectedCricketers;
    }
    // A failed setup leaves the flag false, so the match can be set up again; once it is true, the
    // test at the top turns further calls away.
    match->hasStartedPlaying = match->SetupInningTeams();
}

// No slot is reserved here: with one free `onContinue` runs at once, otherwise the player decides.
void MenuSystemController::CheckPackSlots(Action onContinue, Action onCancel)
{
    if (Save().progressData.packSlots.HasSlotAvailable())
        onContinue();
    else
        // The pack is not lost: it waits for the seasons hub to find a free slot. One waits at a time.
        Question("Pack Slots are full", "The pack from this match waits until a slot is free. Only one pack can wait.",
                 onContinue, onCancel);
}

void MenuSystemController::PlayTrophyMatch(const ZBMatchData& matchData, Action onCancel)
{
    const MatchDataPtr copy = DownloadMatchData::MakeCopyOfMatchData(matchData);
    const auto play = [this, copy] {
        // With a setting of 3, level 3 plays directly and level 4 gets the difficulty picker,
        // whose answer carries the definition to play.
        if (Save().progressData.trophiesProgress.Level() <=
            ZBServerSettings::GetInt(ZBServerSettings::LEVELS_BEFORE_DIFF2))
            TrophyGoMatch(copy);
        else
            PopupTrophyDifficulty(copy, [this](const auto& answer) { TrophyGoMatch(answer.matchData); });
    };
    CheckPackSlots(play, std::move(onCancel));
}

// Expects a definition that may be changed, which is why PlayTrophyMatch passes a copy. The
// upgrades must be written before the match is built from it.
void MenuSystemController::TrophyGoMatch(MatchDataPtr matchData)
{
    if (!matchData)
        return;
    const int level = Save().progressData.trophiesProgress.Level();
    const ZBMatchParticipant rival = MakeRival(*matchData);
    // Level 5 gives upgrades from 4 to 7. At level 8 the upper end is held at 9 instead of 10.
    matchData->opponentMaxUpgrades = std::min(mostRivalUpgrades, level + 2);
    matchData->opponentMinUpgrades = std::max(0, level - 1);
    matchData->isPlayerBatting = true;

    const CricketerPtr unfit =
        matchData->IsOverridingMyTeam() ? nullptr : FindCricketerWithoutContract(pendingEnergyCost);
    // Stops before anything is committed. A loaned player can only be replaced, so that question
    // offers just OK, while the other can be declined.
    if (unfit) {
        const std::string who = unfit->FullName();
        const Action openSquad = [this] { GoToMySquad(); };
        if (unfit->loaner)
            Question(who + "'s loan expired", "Replace " + who + " to play", unfit, openSquad, {}, true);
        else
            Question("A player has no contracts remaining",
                     "Add contracts to " + who + " so they can play in the match", unfit, openSquad, {}, false);
        return;
    }

    const MatchPtr match = DownloadMatchData::GetMatchFromSheet(*matchData, Save().mySquad.GetTeam(true), {}, rival);
    const Action start = [=, this] { OnMatchPlayStarted(match, matchData, pendingEnergyCost, true); };
    if (!match) {
        start();
        return;
    }
    ZBMatchTracker::SetBattlepass(Save().progressData.GetCurrentPassId());
    PopupMatchDetailsTrophy(matchData, match, start);
}

void MenuSystemController::PlayTeamCollectionMatch(const ZBMatchData& matchData, Action onCancel)
{
    // The definition is captured by value, since the question about full slots may be answered
    // after the caller's reference has gone.
    CheckPackSlots([this, matchData] { PlayMatch(matchData, false, true); }, std::move(onCancel));
}

void MenuSystemController::GoToRandomMatches()
{
    // Stays false if the player backs out; OnMatchPlayStarted sets it once the match really
    // starts.
    RandomiseSingleplayerMatches::didStartRandomMatch = false;
    std::vector<const ZBMatchData*> candidates;
    for (const ZBMatchData& row : ZBData::match) {
        if (row.id.find("Random") != std::string::npos)
            candidates.push_back(&row);
    }
    if (candidates.empty())
        return;
    hasSetupRandomMatch = DownloadMatchData::MakeCopyOfMatchData(*candidates[Random::Range(0, Count(candidates))]);
    // Uses the overload that takes the pointer. The one taking a reference would copy again, and
    // the comparison in OnMatchPlayStarted would fail.
    PlayMatch(DownloadMatchData::GetMatchFromSheet(*hasSetupRandomMatch), hasSetupRandomMatch, 0, false, false);
}

} // namespace luminars
