/*
 * Keeps a meter of runs that is traded for packs, at a price that depends on how many packs the
 * current session has paid. AddXP fills the meter and marks the match that CanGiveReward tests
 * against, and RedeemPack takes off one price and moves on to the next. A session check compares
 * the session number of the server time with the stored one. When they differ, packLevel goes back
 * to 0 while the runs stay on the meter.
 */
#include "meta/zb_runs_pack_progress_data.h"

#include "core/zb_main_data.h"
#include "data/sheet_leveling.h"
#include "engine/base/log.h"
#include "meta/session_clock.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

namespace luminars {

namespace {

// With the setting at this value the first requirement comes from the table, like the others.
constexpr int requirementFromTable = 100;

} // namespace

int ZBRunsPackProgressData::GetXpForLevel(int level) const
{
    const int setting = ZBServerSettings::GetInt(ZBServerSettings::RUNSPACK_AMOUNT);
    // The setting replaces the first price alone. With a setting of 40, level 0 costs 40 and level
    // 1 takes its cost from the table.
    const bool useSetting = level == 0 && setting != requirementFromTable;
    // The floor of 1 keeps GetPercentage from dividing by zero and an empty meter from paying a
    // pack.
    return std::max(1, useSetting ? setting : ZBData::leveling.Clamped(level).cashRequired);
}

float ZBRunsPackProgressData::GetPercentage() const
{
    // Not capped: 150 runs against a price of 100 give 1.5.
    return static_cast<float>(xp) / NextXp();
}

bool ZBRunsPackProgressData::CanGiveReward() const
{
    return lastMatchId != ZBMainData::file->userData.matchesPlayed;
}

void ZBRunsPackProgressData::AddXP(int amountAdded)
{
    xp = SaturatingAdd(xp, amountAdded);
    lastMatchId = ZBMainData::file->userData.matchesPlayed;
}

const ZBPack* ZBRunsPackProgressData::RedeemPack()
{
    const auto packs = GetPacksAvailable();
    if (packs.empty() || !CanRedeemPack())
        return nullptr;
    // Must come before the level goes up, because UseUpXp subtracts the price of the current
    // packLevel. With 130 runs and prices of 100 and then 200, 30 runs remain towards the 200.
    UseUpXp();
    ++packLevel;
    return Random::Pick(packs);
}

std::vector<const ZBPack*> ZBRunsPackProgressData::GetPacksAvailable() const
{
    // Looked up each time, since the default stands for the pack of the current league.
    const std::string packId = ZBServerSettings::Get(ZBServerSettings::RUNSPACK_DEFAULTPACK);
    if (const ZBPack* pack = ZBBackend::GetPack(packId))
        return {pack};
    Log::Error("The runs pack {} is unknown", packId);
    return {};
}

bool ZBRunsPackProgressData::IsSessionDue(DateTime now) const
{
    // Without a length there is no next session to wait for, only the check that the popup makes as it opens.
    const SessionClock sessions(ZBServerSettings::HOURS_IN_RUNSPACK);
    if (sessions.Length().ticks <= 0)
        return false;
    // A stored number of 0 stands for no session so far, so one is due even if the clock also
    // gives 0.
    return CheckSession(sessions.NumberAt(now)) || lastSessionNumber == 0;
}

void ZBRunsPackProgressData::ResetQuickmatches(int64_t newSessionNumber)
{
    // The fields are set before the event is raised, so that listeners read the new requirement.
    lastSessionNumber = newSessionNumber;
    packLevel = 0;
    ZBMainData::SaveFile();
    OnSessionChanged.Raise();
}

void ZBRunsPackProgressData::GetRefreshSession(std::function<void(const RunsPackRefreshEvent&)> onSessionRefresh)
{
    const auto onTime = [onSessionRefresh](const DateTime& now) {
        // The record is looked up when the time arrives instead of being captured, so the save
        // loaded at that moment is the one updated.
        Invoke(onSessionRefresh, ZBMainData::file->progressData.runsPackProgressData.UpdateSession(now));
    };
    const auto onError = [onSessionRefresh](const auto&) {
        Invoke(onSessionRefresh, RunsPackRefreshEvent{.error = true});
    };
    ZBBackend::GetServerTime(onTime, onError);
}

RunsPackRefreshEvent ZBRunsPackProgressData::UpdateSession(DateTime now)
{
    const SessionClock sessions(ZBServerSettings::HOURS_IN_RUNSPACK);
    const int64_t session = sessions.NumberAt(now);
    Log::Info("Current session number: {} vs loaded session number: {}", session, lastSessionNumber);

    // Whole seconds, rounded down: 90.7 seconds become 90, so the stored start can lie a fraction
    // of a second early.
    const int64_t secondsUntil = (sessions.NextStart(now) - now).ticks / TimeSpan::ticksPerSecond;
    Log::Info("Current time {} : seconds/session: {} : , seconds until: {}", now.ticks / TimeSpan::ticksPerSecond,
              sessions.Length().TotalSeconds(), secondsUntil);
    nextSessionStart = now.AddSeconds(secondsUntil);
    Log::Info("{}] Next session to start at {} which is {}s away", now.ToIso(), nextSessionStart.ToIso(), secondsUntil);

    if (CheckSession(session) || lastSessionNumber == 0)
        ResetQuickmatches(session);
    return {.lastSessionNumber = lastSessionNumber, .newSessionNumber = session, .nextSessionStart = nextSessionStart};
}

} // namespace luminars
