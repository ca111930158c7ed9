#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <string>
#include <vector>

namespace luminars {

// How far the player is in the calendar. The backend keeps the same record.
struct DailyRewardSave {
    // The next day to claim on the free and on the premium track.
    int level = 0;
    int levelPremium = 0;
    // When the wait for the next day began, in Unix seconds.
    int64_t time = 0;

    bool operator==(const DailyRewardSave&) const = default;
    FIELDS(DailyRewardSave, level, levelPremium, time)
};

// The pack ids of seven days.
struct DailyRewardWeek {
    static constexpr int dayCount = 7;

    std::vector<std::string> packs;
    std::vector<std::string> packsPremium;

    FIELDS(DailyRewardWeek, packs, packsPremium)
};

// The calendar, as the backend delivers it.
struct DailyRewardPrizes {
    std::vector<DailyRewardWeek> weeks;

    int GetWeeks() const { return static_cast<int>(weeks.size()); }

    FIELDS(DailyRewardPrizes, weeks)
};

// The rules of the daily rewards: one new day per track in any 24 hours, and a missed day is never lost.
// Answers from the backend go to the record of the save that is loaded when they arrive.
class ZBDailyRewardData {
public:
    // The wait for the next day has ended in the loaded save: whatever offers the day looks again.
    static inline Event<> OnNewDay;

    // `Failed` means that the backend could not be reached.
    enum class ClaimReason { Success, NeedToWait, AlreadyClaimed, WrongLevel, Failed };
    NESTED_ENUM(ClaimReason, Success, NeedToWait, AlreadyClaimed, WrongLevel, Failed)

    DailyRewardSave save;

    static TimeSpan GetDayDuration();
    int GetCurrentReward() const { return save.level; }
    int GetCurrentRewardPremium() const { return save.levelPremium; }
    DateTime NextRefresh() const;

    bool CanClaimTime(DateTime time) const { return NextRefresh() <= time; }
    bool HasAlreadyClaimed(int level, bool premium) const;
    bool CanClaimLevel(int level, bool premium) const;

    // Reads the backend's record, unless `cached`. Exactly one of the callbacks is called.
    void LoadData(bool cached, std::function<void(const DailyRewardSave&)> onComplete, Action onError = {});
    void OnDataLoaded(const DailyRewardSave& loaded) { save = loaded; }
    void SaveData(Action onComplete, Action onError = {}) const;

    // Always answers, with the reason and the time one day from now.
    void CanClaimReward(int level, bool isPremium, std::function<void(ClaimReason, DateTime)> onComplete, bool cached);
    // Books the claim; the caller awards the pack in `onComplete`. After `onError` nothing has been used up.
    void ClaimReward(int dayIndex, bool premium, Action onComplete, Action onError);

private:
    ClaimReason TestClaim(int level, bool premium, DateTime now) const;
    void BookClaim(int dayIndex, bool premium, DateTime now, Action onComplete, Action onError);
    void ScheduleNotification() const;

    // A claim waits for the backend to accept it.
    bool isClaiming = false;

    FIELDS(ZBDailyRewardData, save)
};

} // namespace luminars
