/*
 * Decides when a day of the reward calendar may be claimed, and keeps the save and the backend in
 * agreement. A claim fetches the server time, loads and merges the backend's record, tests the day
 * against the result, then stores it and reports it back. The free and premium tracks have their
 * own levels but share one waiting time. Answers arrive later, so the callbacks work on Loaded,
 * the save in use at that moment.
 */
#include "meta/zb_daily_reward_data.h"

#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

constexpr int debugDaySeconds = 5;

ZBDailyRewardData& Loaded()
{
    return ZBMainData::file->progressData.dailyRewards;
}

// Each of the two records can have missed a claim that the other holds.
DailyRewardSave Furthest(const DailyRewardSave& a, const DailyRewardSave& b)
{
    // Each field is taken on its own: levels 3 and 1 here and 2 and 2 there become 3 and 2, with
    // the later time.
    return {std::max(a.level, b.level), std::max(a.levelPremium, b.levelPremium), std::max(a.time, b.time)};
}

} // namespace

TimeSpan ZBDailyRewardData::GetDayDuration()
{
    return ZBUtil::IsDebugMode() ? TimeSpan::FromSeconds(debugDaySeconds) : TimeSpan::FromDays(1);
}

DateTime ZBDailyRewardData::NextRefresh() const
{
    return ZBUtil::FromUnixTime(save.time) + GetDayDuration();
}

bool ZBDailyRewardData::HasAlreadyClaimed(int level, bool premium) const
{
    // The stored level is the next day to claim, so a level of 3 means that days 0, 1 and 2 are
    // taken.
    return level < (premium ? save.levelPremium : save.level);
}

bool ZBDailyRewardData::CanClaimLevel(int level, bool premium) const
{
    const int dayCount = Count(ZBBackend::GetDailyRewardPrizes()) * DailyRewardWeek::dayCount;
    // Only the very next day can be claimed, so none is skipped. Four weeks hold days 0 to 27, and
    // at level 28 the calendar is finished.
    return level == (premium ? save.levelPremium : save.level) && level < dayCount;
}

void ZBDailyRewardData::LoadData(bool cached, std::function<void(const DailyRewardSave&)> onComplete, Action onError)
{
    // The cached answer comes at once, before this call returns, and does not touch the backend.
    if (cached)
        return Invoke(onComplete, save);

    const auto onLoaded = [onComplete](const DailyRewardSave& loaded) {
        const DailyRewardSave record = Furthest(loaded, Loaded().save);
        Loaded().OnDataLoaded(record);
        Loaded().ScheduleNotification();
        // Sent back only when the backend lacked something, such as a claim whose report never
        // arrived.
        if (record != loaded)
            Loaded().SaveData({});
        Invoke(onComplete, record);
    };
    ZBBackend::GetDailyRewardProgress(MPCenter::PlayerID, onLoaded, [onError](const auto&) { Invoke(onError); });
}

void ZBDailyRewardData::SaveData(Action onComplete, Action onError) const
{
    ZBBackend::SendDailyRewardData(save, std::move(onComplete), [onError](const auto&) { Invoke(onError); });
}

void ZBDailyRewardData::CanClaimReward(int level, bool isPremium, std::function<void(ClaimReason, DateTime)> onComplete,
                                       bool cached)
{
    // Takes any arguments because it serves both failures: the record's, which passes none, and
    // the time's, which passes an error.
    const auto fail = [onComplete](const auto&...) {
        Invoke(onComplete, ClaimReason::Failed, ZBBackend::CalculateServerTimeCached() + GetDayDuration());
    };
    const auto answer = [=](const DateTime& now) {
        Invoke(onComplete, Loaded().TestClaim(level, isPremium, now), now + GetDayDuration());
    };
    const auto fetchTime = [=](const DailyRewardSave&) { ZBBackend::GetServerTime(answer, fail); };
    // The record comes before the time, so the test sees the merged levels.
    LoadData(cached, fetchTime, fail);
}

void ZBDailyRewardData::ClaimReward(int dayIndex, bool premium, Action onComplete, Action onError)
{
    ZBBackend::GetServerTime(
        [=](const DateTime& now) { Loaded().BookClaim(dayIndex, premium, now, onComplete, onError); },
        [onError](const auto&) { Invoke(onError); });
}

ZBDailyRewardData::ClaimReason ZBDailyRewardData::TestClaim(int level, bool premium, DateTime now) const
{
    // A track that lags behind the other may catch up without waiting.
    if (!CanClaimTime(now) && !HasAlreadyClaimed(level, !premium))
        return ClaimReason::NeedToWait;
    if (HasAlreadyClaimed(level, premium))
        return ClaimReason::AlreadyClaimed;
    return CanClaimLevel(level, premium) ? ClaimReason::Success : ClaimReason::WrongLevel;
}

void ZBDailyRewardData::BookClaim(int dayIndex, bool premium, DateTime now, Action onComplete, Action onError)
{
    // Sets the flag and reads its old value in one step. A second claim is refused while the first
    // is pending, and leaves the first one's flag alone.
    if (std::exchange(isClaiming, true))
        return Invoke(onError);

    const auto onRefused = [onError] {
        Loaded().isClaiming = false;
        Invoke(onError);
    };
    // The day and its prize go into the save in one write, and only then is the backend told. If it never hears,
    // the next load tells it.
    const auto onChecked = [=](DailyRewardSave record) {
        // Tested only now, on the merged record, since the backend may know of a claim that this
        // save had missed.
        if (Loaded().TestClaim(dayIndex, premium, now) != ClaimReason::Success)
            return onRefused();
        (premium ? record.levelPremium : record.level) = dayIndex + 1;
        // A free claim restarts the wait, but a premium claim does so only when it moves ahead.
        // From levels 3 and 2, premium day 2 makes them equal and leaves the time as it was.
        if (!premium || record.level < record.levelPremium)
            record.time = ZBUtil::ToUnixTime(now);
        Log::Info("Create date time string from time {} : {}", now.ToIso(), record.time);

        const SaveBatch oneWrite;
        // Cleared before `onComplete` runs, so that callback may start another claim.
        Loaded().isClaiming = false;
        Loaded().save = record;
        Loaded().ScheduleNotification();
        Loaded().SaveData({});
        Invoke(onComplete);
    };
    LoadData(false, onChecked, onRefused);
}

void ZBDailyRewardData::ScheduleNotification() const
{
    // The day is counted on the server's clock, and the device shows the notification by its own.
    const TimeSpan wait = NextRefresh() - ZBBackend::CalculateServerTimeCached();
    // If the server says 12:00 and the next day opens at 18:00, a device showing 12:10 gets the
    // notification at 18:10.
    ZBMainData::file->userData.notifications.SetDailyRewardNotification(Clock::UtcNow() + wait);
}

} // namespace luminars
