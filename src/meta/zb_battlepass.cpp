/*
 * Answers which quests and packs a battle pass offers, combining the pass's own lists with the
 * backend's quests and packs. Quests given in full take precedence over lists of ids, and real
 * pack ids over aliases. Setup has to run once the pack ids are filled in, since aliases are
 * resolved through the map it builds.
 */
#include "meta/zb_battlepass.h"

#include "data/sheet_battlepass_rewards.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/zb_backend.h"

#include <algorithm>

namespace luminars {

namespace {

const ZBQuest* FindListedQuest(const std::string& questId)
{
    const ZBQuest* quest = ZBBackend::GetQuests(questId);
    // An empty id gives null without a warning.
    if (!quest && !questId.empty())
        Log::Warning("The quest {} is unknown", questId);
    return quest;
}

std::vector<ZBQuest> QuestsFromIds(const std::string& ids)
{
    std::vector<ZBQuest> quests;
    for (const std::string& questId : Split(ids, ',')) {
        if (const ZBQuest* quest = FindListedQuest(questId))
            quests.push_back(*quest);
    }
    return quests;
}

} // namespace

void ZBBattlepass::Setup()
{
    // The ids are copied, so a later change to a pack field needs another call.
    passSpecificPacks = {
        {"_bp_player", packBasicPlayer},
        {"_bp_kit", packKit},
        {"_bp_logo", packLogo},
        {"_bp_playerSpecificBasic", packSpecificBasicPlayer},
        {"_bp_playerSpecificPremium1", packSpecificPremiumPlayer1},
        {"_bp_playerSpecificPremium2", packSpecificPremiumPlayer2},
        {"_bp_playerSpecificPremium3", packSpecificPremiumPlayer3},
        {"_bp_playerPremium", packPremiumPlayer},
    };
}

std::vector<ZBQuest> ZBBattlepass::GetDailyQuestPool() const
{
    return dailyQuestPool.empty() ? QuestsFromIds(dailyQuestIds) : dailyQuestPool;
}

std::vector<ZBQuest> ZBBattlepass::GetLongTermQuests() const
{
    // With day indices on, only `questsLongterm` counts and the other two sources are ignored.
    if (!useDayIndex)
        return longtermQuests.empty() ? QuestsFromIds(longTermsQuestsIds) : longtermQuests;

    std::vector<ZBQuest> quests;
    for (const ZBBattlepassQuestItem& entry : questsLongterm) {
        // The day is set on the copy in the list: an entry with `collectionIndex` 3 gives a quest
        // with `dayIndex` 3, and the backend's quest stays as it was.
        if (const ZBQuest* quest = FindListedQuest(entry.questId))
            quests.emplace_back(*quest).dayIndex = entry.collectionIndex;
    }
    return quests;
}

std::optional<ZBQuest> ZBBattlepass::GetQuest(const std::string& questId) const
{
    const ZBQuest* row = ZBBackend::GetQuests(questId);
    if (!row)
        return std::nullopt;
    ZBQuest quest = *row;
    // This lookup does not depend on `useDayIndex`. If an id is listed twice the first entry
    // counts, and an unlisted quest keeps the backend's day.
    const auto entry = std::ranges::find(questsLongterm, questId, &ZBBattlepassQuestItem::questId);
    if (entry != questsLongterm.end())
        quest.dayIndex = entry->collectionIndex;
    return quest;
}

int ZBBattlepass::GetRewardCount() const
{
    // The free track sets the count, so GetPremiumReward gives null for levels that a shorter
    // premium list lacks.
    return HasRewardsBakedIn() ? Count(rewards) : ZBData::battlepassRewards.Length();
}

const ZBPack* ZBBattlepass::GetFreeReward(int level) const
{
    // Levels count from 0 and refer to the pass's own list, so a pass without one gives null.
    return HasIndex(rewards, level) ? GetPassSpecificReward(rewards[level].packName) : nullptr;
}

const ZBPack* ZBBattlepass::GetPremiumReward(int level) const
{
    return HasIndex(rewardsPremium, level) ? GetPassSpecificReward(rewardsPremium[level].packName) : nullptr;
}

const ZBPack* ZBBattlepass::GetPassSpecificReward(const std::string& packName) const
{
    // The name is tried as a pack id first. Failing that, "_bp_kit", for example, leads to the
    // pack named in `packKit`; a name that is neither gives null.
    if (const ZBPack* pack = ZBBackend::GetPack(packName))
        return pack;
    const auto alias = passSpecificPacks.find(packName);
    return alias != passSpecificPacks.end() ? ZBBackend::GetPack(alias->second) : nullptr;
}

} // namespace luminars
