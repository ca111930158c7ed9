/*
 * Passes achievement requests straight to the platform's game services and takes the ids from its
 * settings; no progress is held here.
 */
#include "services/zb_achievements.h"

#include "platform/platform.h"

namespace luminars {

const platform::AchievementIds& ZBAchievements::Ids()
{
    return platform::Get().settings.achievements;
}

void ZBAchievements::TriggerAchievement(const std::string& id)
{
    platform::Get().gameServices.Unlock(id);
}

void ZBAchievements::IncrementAchievement(const std::string& id, int amount)
{
    platform::Get().gameServices.Increment(id, amount);
}

} // namespace luminars
