/*
 * Answers how far one quest has come and whether it counts as done. Every answer goes through
 * GetQuest, which fetches the definition from the current pass on first need and keeps the copy.
 */
#include "meta/zb_quest_progression.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/maths.h"
#include "meta/zb_battlepass.h"
#include "services/zb_backend.h"

namespace luminars {

const ZBQuest* ZBQuestProgression::GetQuest() const
{
    if (!quest) {
        if (const ZBBattlepass* pass = ZBBackend::GetBattlepass(ZBMainData::file->progressData.GetCurrentPassId()))
            quest = pass->GetQuest(questId);
    } else if (questId.empty()) {
        questId = quest->id;
    }
    return quest ? &*quest : nullptr;
}

// GetQuest has to come before quest is read, since it may be what fills it.
DateTime ZBQuestProgression::WhenUnlock() const
{
    const auto season = ZBMainData::file->progressData.battlepass.GetCurrentPass();
    return season && GetQuest() ? season->GetDateFromIndex(quest->dayIndex) : DateTime::Max();
}

bool ZBQuestProgression::IsAvailable() const
{
    return WhenUnlock() <= ZBUtil::GetUtcTimeAdjusted();
}

bool ZBQuestProgression::IsCompleted() const
{
    return GetQuest() && progression >= quest->amount && IsAvailable();
}

// 3 of 4 gives 0.75 and overshoot stops at 1. An amount of 0 counts as full, which also avoids
// dividing by it.
float ZBQuestProgression::GetPercentage() const
{
    if (!GetQuest())
        return 0;
    return quest->amount > 0 ? Clamp01(static_cast<float>(progression) / quest->amount) : 1;
}

} // namespace luminars
