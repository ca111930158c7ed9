#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace luminars::platform {

struct NotificationContent {
    std::string title{};
    std::string subtitle{};
    std::string body{};

    FIELDS(NotificationContent, title, subtitle, body)
};

struct Notification {
    std::string id{};
    NotificationContent content{};
    DateTime when{}; // UTC.

    FIELDS(Notification, id, content, when)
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
    ~NotificationService();

    // Answers the notification's id, which is never used again.
    std::string Schedule(NotificationContent content, DateTime whenUtc);
    void Cancel(const std::string& id);
    void CancelAll();
    void ClearDelivered();

    // Soonest first.
    const std::vector<Notification>& Pending() const { return state.pending; }
    const std::vector<Notification>& Delivered() const { return state.delivered; }

    // The player opened a delivered notification. One that fell due before this run began counts as
    // opened from the background.
    void Open(const std::string& id);
    // The same for one that is still on the screen, although the delivered ones have been cleared.
    void Open(const Notification& shown);

    Event<const Notification&> OnDelivered;
    Event<const OpenedNotification&> OnOpened;

private:
    struct State {
        int64_t lastId = 0;
        std::vector<Notification> pending;
        std::vector<Notification> delivered;

        FIELDS(State, lastId, pending, delivered)
    };

    void Store();
    void DeliverDue();

    std::filesystem::path file;
    DateTime startedAt;
    State state;
    bool hasChanged = false;
    Scope scope;
};

} // namespace luminars::platform
