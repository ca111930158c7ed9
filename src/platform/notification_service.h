#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace luminars::platform {

struct NotificationContent {
    std::string title{};
    std::string subtitle{};
    std::string body{};
};

struct Notification {
    std::string id{};
    NotificationContent content{};
    DateTime when{}; // UTC.
};

struct OpenedNotification {
    NotificationContent content{};
    std::string actionId{};
    bool isAppInForeground = true;
};

// The schedule of local notifications, kept in a file. Nothing is shown while the game is closed:
// what fell due meanwhile is delivered after the next start.
class NotificationService {
public:
    // An empty path keeps the schedule in memory.
    explicit NotificationService(std::filesystem::path file);

    // Answers the notification's id, which is never used again.
    std::string Schedule(NotificationContent content, DateTime whenUtc);
    void Cancel(const std::string& id);
    void CancelAll();
    void ClearDelivered();

    // Soonest first.
    const std::vector<Notification>& Pending() const { return pending; }
    const std::vector<Notification>& Delivered() const { return delivered; }

    // Delivers what has fallen due. The platform calls this on every step.
    void DeliverDue();
    // The player opened a delivered notification. One that fell due before this run began counts as
    // opened from the background.
    void Open(const std::string& id);

    Event<const Notification&> OnDelivered;
    Event<const OpenedNotification&> OnOpened;

private:
    void Store() const;

    std::filesystem::path file;
    DateTime startedAt;
    int64_t lastId = 0;
    std::vector<Notification> pending;
    std::vector<Notification> delivered;
};

} // namespace luminars::platform
