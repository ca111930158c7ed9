#pragma once

#include "engine/base/fields.h"
#include "platform/deployment_settings.h"

#include <string>

namespace luminars {

// Unlocks and advances the platform's achievements. The platform keeps the progress, so the profile's record is empty.
struct ZBAchievements {
    // As in TriggerAchievement(ZBAchievements::Ids().fifty).
    static const platform::AchievementIds& Ids();

    static void TriggerAchievement(const std::string& id);
    static void IncrementAchievement(const std::string& id, int amount);

    FIELDS(ZBAchievements)
};

} // namespace luminars
