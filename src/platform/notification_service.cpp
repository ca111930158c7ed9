#include "platform/notification_service.h"

#include "engine/base/clock.h"
#include "platform/state_file.h"

#include <algorithm>
#include <utility>

namespace luminars::platform {

NotificationService::NotificationService(std::filesystem::path stateFile)
    : file(std::move(stateFile)), startedAt(Clock::UtcNow()), state(LoadState<State>(file))
{
    // Changes come in bursts, so they are written once a step.
    scope.EveryStep([this] {
        Store();
        DeliverDue();
        return true;
    });
}

NotificationService::~NotificationService()
{
    Store();
}

std::string NotificationService::Schedule(NotificationContent content, DateTime whenUtc)
{
    // Ids follow the clock, so those in a save mean nothing to a schedule that was lost and begun again.
    state.lastId = std::max(std::min(state.lastId, DateTime::Max().ticks) + 1, Clock::UtcNow().ticks);
    const std::string id = std::to_string(state.lastId);
    const auto place = std::ranges::upper_bound(state.pending, whenUtc, {}, &Notification::when);
    state.pending.insert(place, {id, std::move(content), whenUtc});
    hasChanged = true;
    return id;
}

void NotificationService::Cancel(const std::string& id)
{
    hasChanged |= std::erase_if(state.pending, [&](const Notification& pending) { return pending.id == id; }) > 0;
}

void NotificationService::CancelAll()
{
    hasChanged |= !std::exchange(state.pending, {}).empty();
}

void NotificationService::ClearDelivered()
{
    hasChanged |= !std::exchange(state.delivered, {}).empty();
}

void NotificationService::Open(const std::string& id)
{
    const auto found = std::ranges::find(state.delivered, id, &Notification::id);
    if (found != state.delivered.end())
        Open(*found);
}

void NotificationService::Open(const Notification& shown)
{
    const OpenedNotification opened{.content = shown.content, .isAppInForeground = shown.when >= startedAt};
    std::erase_if(state.delivered, [id = shown.id](const Notification& other) { return other.id == id; });
    hasChanged = true;
    OnOpened.Raise(opened);
}

void NotificationService::Store()
{
    if (std::exchange(hasChanged, false))
        StoreState(file, state);
}

// One a step is soon enough, and leaves a handler free to change the schedule.
void NotificationService::DeliverDue()
{
    if (state.pending.empty() || state.pending.front().when > Clock::UtcNow())
        return;
    const Notification due = state.pending.front();
    state.pending.erase(state.pending.begin());
    state.delivered.push_back(due);
    hasChanged = true;
    OnDelivered.Raise(due);
}

} // namespace luminars::platform
