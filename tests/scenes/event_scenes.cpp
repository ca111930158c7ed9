/*
 * Registers two club scenes for events: one with a tournament's group stage already won, the other
 * with a young league standing and few event credits. Both preparations run inside StartWith,
 * after the club is founded and before it is saved.
 */
#include "core/zb_main_data.h"
#include "data/sheet_international_tournaments.h"
#include "menus/menu_system_controller.h"
#include "meta/tournament_logic.h"
#include "scenes/test_scenes.h"
#include "services/zb_backend.h"
#include "support/tournament_runner.h"

namespace luminars {
namespace {

void PrepareForEvents()
{
    ZBTrophiesProgressData& league = ZBMainData::file->progressData.trophiesProgress;
    // Midway between the first two thresholds, so the club is past one and short of the next.
    league.points = league.lastVisualPoints = (ZBTrophiesProgressData::GetXP(0) + ZBTrophiesProgressData::GetXP(1)) / 2;
    // The backend starts every account with ten.
    ZBMainData::file->userData.balanceLedger.Record(CurrencyType::EC, -8);
}

// The group stage of a tournament from which four sides go on, with every fixture won.
void WinTheGroupStage()
{
    ZBProgressData& progress = ZBMainData::file->progressData;
    progress.tutorialProgress = TutorialProgress::Complete;
    const ZBTournamentData& definition = ZBData::internationalTournaments.Get("IPL15");
    // The tournament that this one requires is recorded as finished without being played.
    progress.finishedTournaments.push_back({.tournamentID = definition.requiredTournamentID});
    // The team is copied, so the cup does not work on the backend's own object.
    const auto cup = TournamentLogic::CreateNewTournament(definition, ZBBackend::GetTeam(definition.teams[0])->Copy(),
                                                          definition.oversAvailable[0], ZBMatchData::Difficulty::Easy);
    // Each pass advances the cup and wins the fixtures it hands back at six runs a ball, until no
    // next match is left.
    while (cup->GetNextMatch()) {
        AdvanceTournament(*cup, [&](TournamentMatchData& fixture) {
            const auto genre = ZBMatchTracker::ZBMatchGenre::Tournament;
            cup->CompleteMatch(fixture, *FinishTestMatch(*cup->CreateMatchData(fixture), genre, 6));
        });
    }
    // FinishTestMatch leaves its match with the tracker, and this clears the last one away before
    // the main scene opens.
    MenuSystemController::CleanRecentlyEndedMatch();
}

} // namespace

void RegisterEventScenes()
{
    RegisterClubScene("semi-finalist", WinTheGroupStage);
    RegisterClubScene("event-club", PrepareForEvents);
}

} // namespace luminars
