#pragma once

#include "engine/base/date_time.h"
#include "meta/zb_quest.h"

#include <optional>

namespace luminars {

// The player's progress in one quest of the current season.
struct ZBQuestProgression {
    // A copy of the definition. Whichever of these two is missing, GetQuest fills in from the other.
    mutable std::optional<ZBQuest> quest;
    mutable std::string questId;
    int progression = 0;
    bool isClaimed = false;

    // Null when no quest has the id.
    const ZBQuest* GetQuest() const;
    // The latest date there is while no season is running.
    DateTime WhenUnlock() const;
    bool IsAvailable() const;
    bool IsCompleted() const;
    // From 0 to 1.
    float GetPercentage() const;

    FIELDS(ZBQuestProgression, quest, questId, progression, isClaimed)
};

} // namespace luminars
