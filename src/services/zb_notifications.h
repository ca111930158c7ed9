#pragma once

#include "engine/base/date_time.h"
#include "engine/base/fields.h"

#include <string>
#include <vector>

namespace luminars {

namespace platform {
struct NotificationContent;
}

// Schedules the device's local notifications and remembers their ids in the profile. All times are UTC.
struct ZBNotifications {
    // The titles of the three pack-slot notifications.
    static constexpr const char* NOTIFY_ID_PACKREADY = "PLAYER PACK READY!";
    static constexpr const char* NOTIFY_ID_PACKWAITING = "Cricket Pack Ready";
    static constexpr const char* NOTIFY_ID_PACKWAITING2 = "Pack Waiting";

    // Removes every notification of the game from the device, delivered or pending.
    void Clear();
    // Answers the id that cancels it.
    std::string ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime when);
    static platform::NotificationContent PrepareNotificationContent(const std::string& title, const std::string& body);
    // Does nothing for an id that this record did not schedule.
    void ClearNotification(const std::string& id);

    // Each of these replaces what it scheduled before.
    void ReengagementNotifications();
    void SetEventCurrencyNotification(DateTime timeNextFreeEnergy, int maxEnergy);
    void SetDailyRewardNotification(DateTime when);
    void ClearEventNotification();

    std::vector<std::string> queuedNotifications;
    std::string reengage0;
    std::string reengage1;
    std::string reengage2;
    std::string energy;
    std::string dailyReward;

    FIELDS(ZBNotifications, queuedNotifications, reengage0, reengage1, reengage2, energy, dailyReward)
};

} // namespace luminars
