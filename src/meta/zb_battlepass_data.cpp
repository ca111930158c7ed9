/*
 * Keeps the list of announced seasons and the player's records in step with it. A download stores
 * the list, then fetches the server time, and only then refreshes: it finds or makes the current
 * record, drops ended ones and starts a new quest session if one is due. Seasons are judged at the
 * last fetched server time, so the list and the time must both be there first. The callbacks reach
 * the data through Loaded, so an answer lands in the save that is loaded when it arrives, not in
 * the object that asked.
 */
#include "meta/zb_battlepass_data.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "meta/find_pointer.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars {

namespace {

ZBBattlepassData& Loaded()
{
    return ZBMainData::file->progressData.battlepass;
}

} // namespace

void ZBBattlepassData::DownloadBattlepassData(Action onComplete)
{
    ZBBackend::GetCurrentBattlePasses([onComplete](const ZBBattlepassEventInfo& delivered) {
        for (const ZBBattlepassBPInfo& season : delivered.seasons) {
            if (!season.HasReadableDates())
                Log::Error("The dates of the season {} cannot be read", season.id);
        }
        // The list must be in place before the refresh, which picks the current season and judges
        // ended ones from it.
        Loaded().eventInfo = delivered;
        ZBBackend::GetServerTime([onComplete](const DateTime& now) {
            Loaded().Refresh(now);
            Invoke(onComplete);
        });
    });
}

bool ZBBattlepassData::IsCurrent(const ZBBattlepassBPInfo& season)
{
    const DateTime now = ZBBackend::lastCachedServerTime;
    // Both ends are exclusive. At the exact end the season is no longer current, and HasEnded
    // already counts it as over.
    return season.HasReadableDates() && season.GetStartTime() < now && now < season.GetEndTime();
}

std::optional<ZBBattlepassBPInfo> ZBBattlepassData::GetCurrentPass() const
{
    // The season chosen earlier stays current until its own end, even if a newer list puts an
    // overlapping season before it. Only then does the first running season in list order take
    // over.
    if (currentPass && IsCurrent(*currentPass))
        return currentPass;
    const auto season = std::ranges::find_if(eventInfo.seasons, IsCurrent);
    if (season == eventInfo.seasons.end())
        return std::nullopt;
    currentPass = *season;
    return currentPass;
}

std::optional<ZBBattlepassBPInfo> ZBBattlepassData::GetNextBattlepass(DateTime time) const
{
    std::optional<ZBBattlepassBPInfo> next;
    for (const ZBBattlepassBPInfo& season : eventInfo.seasons) {
        const DateTime start = season.GetStartTime();
        // Asked at 10 May with starts on 1 May, 1 June and 1 July, this gives 1 June. Of two
        // seasons with the same start, the one listed first wins.
        if (season.HasReadableDates() && start > time && (!next || start < next->GetStartTime()))
            next = season;
    }
    return next;
}

std::shared_ptr<ZBBattlepassProgress> ZBBattlepassData::GetPass(std::string_view id) const
{
    return FindPointer(progresses, [id](const ZBBattlepassProgress& progress) { return progress.id == id; });
}

std::shared_ptr<ZBBattlepassProgress> ZBBattlepassData::GetCurrentProgress()
{
    const auto season = GetCurrentPass();
    if (!season)
        return nullptr;

    auto progress = GetPass(season->id);
    if (!progress) {
        progress = std::make_shared<ZBBattlepassProgress>();
        // The id goes in before the quests are drawn, because the record looks up its pass by that
        // id.
        progress->id = season->id;
        progress->GenerateQuests();
        progresses.push_back(progress);
        ZBMainData::SaveFile();
    }
    // Copied on every call, so the record knows its own end even after the list stops naming the
    // season.
    progress->SetPassDetails(*season);
    return progress;
}

void ZBBattlepassData::CheckScheduleNotifications()
{
    if (!ZBMainData::file->progressData.CanSeeBattlepass())
        return;
    ZBNotifications& notifications = ZBMainData::file->userData.notifications;
    // The old pair goes first, or each new session would leave earlier reminders standing beside
    // the new ones. This also removes them when a setting has been switched off since.
    notifications.ClearNotification(notifyNewQuests);
    notifications.ClearNotification(notifyNewQuests2);

    const TimeSpan session{ZBBattlepassProgress::GetTicksPerSession()};
    // Counted from this moment. With sessions of 8 hours, a call at 10:00 plans reminders for
    // 18:00 and for 02:00.
    const DateTime first = Clock::UtcNow() + session;
    if (ZBServerSettings::GetBool(ZBServerSettings::NOTIFICATIONS_NEWQUESTS)) {
        notifyNewQuests =
            notifications.ScheduleLocalNotification("New challenges ready!", "Complete them for new rewards!", first);
    }
    if (ZBServerSettings::GetBool(ZBServerSettings::NOTIFICATIONS_NEWQUESTS2)) {
        notifyNewQuests2 = notifications.ScheduleLocalNotification("More new challenges ready!",
                                                                   "New rewards available!", first + session);
    }
}

bool ZBBattlepassData::IsKept(const ZBBattlepassProgress& progress) const
{
    // Compares the object itself, not the id: another record of the same season does not count.
    return std::ranges::any_of(progresses, [&](const auto& kept) { return kept.get() == &progress; });
}

bool ZBBattlepassData::IsRefreshDue(DateTime now) const
{
    if (eventInfo.seasons.empty())
        return false;
    const auto isCurrentNow = [now](const ZBBattlepassBPInfo& season) {
        return season.HasReadableDates() && season.GetStartTime() < now && now < season.GetEndTime();
    };
    // The choice that GetCurrentPass would make at that time.
    std::optional<std::string> currentNow;
    if (currentPass && isCurrentNow(*currentPass)) {
        currentNow = currentPass->id;
    } else if (const auto found = std::ranges::find_if(eventInfo.seasons, isCurrentNow);
               found != eventInfo.seasons.end()) {
        currentNow = found->id;
    }
    const auto current = GetCurrentPass();
    if (currentNow != (current ? std::optional(current->id) : std::nullopt))
        return true;
    // GetPass only looks, while GetCurrentProgress would make a missing record and save it, which
    // a mere question must not do.
    const auto record = current ? GetPass(current->id) : nullptr;
    if (record && record->CheckNewDay(ZBBattlepassProgress::GetSessionNumber(now)))
        return true;
    return std::ranges::any_of(progresses, [&](const auto& progress) {
        return progress != record && HasEnded(*progress, now);
    });
}

void ZBBattlepassData::Refresh(DateTime now)
{
    // A copy of the pointers, to be compared at the end. It shows records that came or went, but
    // not changes inside a record.
    const std::vector<std::shared_ptr<ZBBattlepassProgress>> before = progresses;
    const auto current = GetCurrentProgress();
    // The fetched time decides, as it does for the current season: a wrong device clock must not cost a record.
    std::erase_if(progresses, [&](const auto& progress) {
        return progress != current && HasEnded(*progress, ZBBackend::lastCachedServerTime);
    });
    const bool isNewSession = current && current->UpdateTime(now);
    ZBMainData::SaveFile();
    // Raised after the save, so listeners find the new state already stored.
    if (isNewSession || progresses != before)
        OnChanged.Raise();
}

bool ZBBattlepassData::HasEnded(const ZBBattlepassProgress& progress, DateTime now) const
{
    // Either the record or the list may be out of date, so the later end counts.
    std::optional<DateTime> end;
    const auto consider = [&](const ZBBattlepassBPInfo& season) {
        if (season.id == progress.id && season.HasReadableDates())
            end = std::max(end.value_or(DateTime{}), season.GetEndTime());
    };
    consider(progress.season);
    std::ranges::for_each(eventInfo.seasons, consider);
    // If the record ends on 1 June and the list now says 8 June, the season ends on 8 June. With
    // no readable end anywhere, the record is kept.
    return end && *end <= now;
}

} // namespace luminars
