/*
 * Registers club scenes that differ only in league points, each handing JoinLeague a total
 * measured from a league threshold.
 */
#include "core/zb_main_data.h"
#include "scenes/test_scenes.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

// A club that has seen every lesson, and has collected the packs of the leagues so far.
void JoinLeague(int points)
{
    auto& [version, user, progress, squad] = *ZBMainData::file;
    user.matchesPlayed = 20;
    user.hasCompletedTutorialStamina = user.hasCompletedTutorialPvp = user.hasCompletedTutorialConfidence = true;
    progress.tutorialProgress = TutorialProgress::Complete;
    auto& league = progress.trophiesProgress;
    // Points come first, because Level() below is read after them; a level of 3 records 1, 2 and
    // 3.
    league.points = league.lastVisualPoints = points;
    for (int level = 1; level <= league.Level(); ++level)
        league.progressHistory.push_back(level);
    // The backend is told the same total as the save.
    ZBBackend::SubmitTrophyCount(points, 0, 0, squad.GetOvr());
}

} // namespace

void RegisterLeagueScenes()
{
    // The thresholds are looked up when the scene prepares its club, not at registration. If
    // GetXP(0) were 400, this club would start at 380.
    RegisterClubScene("near-promotion", [] { JoinLeague(ZBTrophiesProgressData::GetXP(0) - 20); });
    RegisterClubScene("fourth-league", [] { JoinLeague(ZBTrophiesProgressData::GetXP(2) + 100); });
    RegisterClubScene("beyond-the-leagues", [] { JoinLeague(ZBTrophiesProgressData::GetXP(26)); });
}

} // namespace luminars
