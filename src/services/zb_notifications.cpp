/*
 * Puts the game's reminders into the device's notification service and keeps the ids needed to
 * call them back. Scheduling goes through ScheduleLocalNotification, which records the new id in
 * queuedNotifications; cancelling a single reminder goes through ClearNotification, which acts
 * only on ids in that list. The methods that replace a reminder clear the old id first and store
 * the new one afterwards, inside a SaveBatch.
 */
#include "services/zb_notifications.h"

#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "platform/platform.h"
#include "services/zb_server_settings.h"

#include <algorithm>
#include <fmt/core.h>

namespace luminars {

// Fields such as energy keep their old ids, which do nothing afterwards: ClearNotification ignores
// an id once the queue is empty.
void ZBNotifications::Clear()
{
    platform::Get().notifications.ClearDelivered();
    platform::Get().notifications.CancelAll();
    queuedNotifications.clear();
}

std::string ZBNotifications::ScheduleLocalNotification(const std::string& title, const std::string& body, DateTime when)
{
    auto& service = platform::Get().notifications;
    // Reminders already delivered are taken away too, so they do not pile up beside the new one.
    service.ClearDelivered();
    return queuedNotifications.emplace_back(service.Schedule(PrepareNotificationContent(title, body), when));
}

platform::NotificationContent ZBNotifications::PrepareNotificationContent(const std::string& title,
                                                                          const std::string& body)
{
    return {.title = title, .body = body};
}

void ZBNotifications::ClearNotification(const std::string& id)
{
    // Delivery does not take an id out of the queue, so the id found here may belong to a reminder
    // already shown.
    const auto queued = std::ranges::find(queuedNotifications, id);
    if (queued == queuedNotifications.end())
        return;
    platform::Get().notifications.Cancel(id);
    queuedNotifications.erase(queued);
}

void ZBNotifications::ReengagementNotifications()
{
    // The schedule outlives the game, so the ids that cancel it are saved at once: an id that is lost leaves its
    // notification pending for good, and the next one beside it.
    const SaveBatch oneWrite;
    // Cancelled before the setting is read, so switching the setting off also withdraws what an
    // earlier call left pending.
    for (const std::string& id : {reengage0, reengage1, reengage2})
        ClearNotification(id);
    if (!ZBServerSettings::GetBool(ZBServerSettings::NOTIFICATIONS_REENGAGEMENT))
        return;

    // One instant serves all three, so they fall exactly 1, 3 and 7 days after it.
    const DateTime now = Clock::UtcNow();
    reengage0 = ScheduleLocalNotification("New Season Pass Challenges ready!", "Can you beat these new targets?",
                                          now.AddDays(1));
    reengage1 = ScheduleLocalNotification("New Superstars ready to unlock!", "Collect trophies for new rewards!",
                                          now.AddDays(3));
    reengage2 = ScheduleLocalNotification("More FREE new players added!", "Top-rated cricketers now available!",
                                          now.AddDays(7));
}

void ZBNotifications::SetEventCurrencyNotification(DateTime timeNextFreeEnergy, int maxEnergy)
{
    // Opened before ClearEventNotification, since that call asks for a save while energy still
    // holds the old id.
    const SaveBatch oneWrite;
    ClearEventNotification();
    // {0} appears twice, so a maxEnergy of 10 reads "10/10".
    energy = ScheduleLocalNotification("Ready to play?", fmt::format("Event Tokens are {0}/{0} FULL!", maxEnergy),
                                       timeNextFreeEnergy);
}

void ZBNotifications::SetDailyRewardNotification(DateTime when)
{
    const SaveBatch oneWrite;
    ClearNotification(dailyReward);
    dailyReward = ScheduleLocalNotification("FREE REWARD AVAILABLE", "Get your daily free reward now", when);
}

void ZBNotifications::ClearEventNotification()
{
    ClearNotification(energy);
    ZBMainData::SaveFile();
}

} // namespace luminars
