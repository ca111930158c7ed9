#pragma once

#include "meta/zb_quest.h"

#include <map>
#include <optional>
#include <vector>

namespace luminars {

struct ZBPack;

// A long-term quest and the day of the season on which it unlocks.
struct ZBBattlepassQuestItem {
    std::string questId;
    int collectionIndex = 0;

    FIELDS(ZBBattlepassQuestItem, questId, collectionIndex)
};

// The prize of one tier: a pack id, or an alias that begins with '_'.
struct ZBBattlepassRewardItem {
    std::string packName;

    FIELDS(ZBBattlepassRewardItem, packName)
};

// The quests and prizes of one season. The backend's season list says when it runs.
struct ZBBattlepass {
    std::string id;
    std::string title;
    std::string description;
    // Ids separated by ',', for when the quests themselves are not given below.
    std::string dailyQuestIds;
    std::string longTermsQuestsIds;
    // The long-term quests are those of `questsLongterm`.
    bool useDayIndex = false;
    std::vector<ZBBattlepassQuestItem> questsLongterm;
    std::vector<ZBQuest> dailyQuestPool;
    std::vector<ZBQuest> longtermQuests;
    // Without free rewards of its own, a pass takes both tracks from the built-in tiers.
    std::vector<ZBBattlepassRewardItem> rewards;
    std::vector<ZBBattlepassRewardItem> rewardsPremium;
    std::vector<ZBBattlepassRewardItem> premiumRewardsHighlight;

    // The pack ids that the aliases stand for.
    std::string packBasicPlayer;
    std::string packPremiumPlayer;
    std::string packSpecificBasicPlayer;
    std::string packSpecificPremiumPlayer1;
    std::string packSpecificPremiumPlayer2;
    std::string packSpecificPremiumPlayer3;
    std::string packKit;
    std::string packLogo;
    std::map<std::string, std::string> passSpecificPacks;

    // Fills `passSpecificPacks`.
    void Setup();

    // Ids that name no quest are left out.
    std::vector<ZBQuest> GetDailyQuestPool() const;
    std::vector<ZBQuest> GetLongTermQuests() const;
    // A copy that carries the day on which it unlocks in this pass.
    std::optional<ZBQuest> GetQuest(const std::string& questId) const;

    bool HasRewardsBakedIn() const { return !rewards.empty(); }
    int GetRewardCount() const;
    const ZBPack* GetFreeReward(int level) const;
    const ZBPack* GetPremiumReward(int level) const;
    const ZBPack* GetPassSpecificReward(const std::string& packName) const;

    FIELDS(ZBBattlepass, id, title, description, dailyQuestIds, longTermsQuestsIds, useDayIndex, questsLongterm,
           dailyQuestPool, longtermQuests, rewards, rewardsPremium, premiumRewardsHighlight, packBasicPlayer,
           packPremiumPlayer, packSpecificBasicPlayer, packSpecificPremiumPlayer1, packSpecificPremiumPlayer2,
           packSpecificPremiumPlayer3, packKit, packLogo)
};

} // namespace luminars
