/*
 * Answers what the player may do now from the records kept in the save, in places together with
 * server settings, and passes quest progress on to the running battle pass. The tutorial is stored
 * as the step still to be done, so a step counts as finished once tutorialProgress has moved past
 * it. Both quest methods find their record through GetCurrentBattlepass, which looks it up anew on
 * each call.
 */
#include "core/zb_progress_data.h"

#include "core/zb_main_data.h"
#include "engine/base/maths.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_analytics.h"
#include "services/zb_server_settings.h"

namespace luminars {

namespace {

bool IsTutorialOn()
{
    return ZBServerSettings::GetBool("ftue");
}

} // namespace

void ZBProgressData::FinishedTutorialStep(TutorialProgress step)
{
    // Only steps already passed are refused. Finishing a step ahead of the current one skips those
    // between.
    if (step < tutorialProgress)
        return;
    ZBAnalytics::TrackEvent("FinishTutorialStep",
                            {{"step", std::string(EnumName(step))}, {"stepIndex", static_cast<int>(step)}});
    // The last step has no successor, so progress stays on it.
    tutorialProgress = GetNextElementInEnum(step).value_or(step);
}

bool ZBProgressData::IsOnTutorialStep(TutorialProgress step) const
{
    return tutorialProgress == step && IsTutorialOn();
}

bool ZBProgressData::HasFinishedTutorialStep(TutorialProgress step) const
{
    return step < tutorialProgress || !IsTutorialOn();
}

bool ZBProgressData::CanPlaySeasons() const
{
    // One finished tournament, one trophy win or enough completed series will do.
    return !finishedTournaments.empty() || trophiesProgress.wins > 0 ||
           Count(seriesComplete) >= ZBServerSettings::GetInt("seas_unsc");
}

bool ZBProgressData::IsChemistryActive() const
{
    return trophiesProgress.Level() > 0;
}

bool ZBProgressData::IsContractsRequired() const
{
    const ZBMatchData* match = trophiesProgress.GetCurrentMatch();
    return match && match->costEnergy > 0;
}

bool ZBProgressData::CanSeeBattlepass() const
{
    return trophiesProgress.Level() >= BattlepassLevelReq();
}

std::shared_ptr<ZBBattlepassProgress> ZBProgressData::GetCurrentBattlepass() const
{
    const auto season = battlepass.GetCurrentPass();
    return season ? battlepass.GetPass(season->id) : nullptr;
}

std::string ZBProgressData::GetCurrentPassId() const
{
    const auto progress = GetCurrentBattlepass();
    return progress ? progress->id : "";
}

void ZBProgressData::IncrementQuestProgress(const std::string& questId, int amount)
{
    // Without a current pass the amount is dropped, but the save is still written.
    if (const auto progress = GetCurrentBattlepass())
        progress->IncrementQuestProgress(questId, amount);
    ZBMainData::SaveFile();
}

void ZBProgressData::SetQuestProgress(const std::string& questId, int amount)
{
    if (const auto progress = GetCurrentBattlepass())
        progress->SetQuestProgress(questId, amount);
    ZBMainData::SaveFile();
}

void ZBProgressData::AfterLoad()
{
    // Null entries from a load go first, so that later code can dereference every record.
    std::erase(randomisedMatches, nullptr);
    std::erase(currentSeriesProgress, nullptr);
    std::erase(currentTournaments, nullptr);
}

} // namespace luminars
