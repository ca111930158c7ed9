#pragma once

#include "engine/base/event.h"
#include "meta/zb_battlepass_bp_info.h"
#include "meta/zb_quests_progress.h"

namespace luminars {

struct ZBPack;
namespace ZBDataTypes {
struct BattlepassRewards;
}

// The player's record of one season: its quests, its XP and the tiers claimed.
class ZBBattlepassProgress {
public:
    // One point of extra XP is stored in `changes` as this much.
    static constexpr int MULTI = 52;

    ZBQuestsProgress quests;
    std::string id;
    // Extra XP, scaled by MULTI.
    int changes = 0;
    // Set when the pass itself is granted. Both tracks are open without it.
    bool hasPremium = false;
    std::vector<int> rewardsFreeClaimed;
    std::vector<int> rewardsPremiumClaimed;
    // The quest session of the last daily draw, and the time of the last check for a new one.
    int64_t lastSessionNumber = 0;
    DateTime lastTime;
    ZBBattlepassBPInfo season;
    // Matches booked.
    int matc = 0;

    void SetPassDetails(const ZBBattlepassBPInfo& details) { season = details; }

    // The XP of the claimed quests, and the extra XP.
    int Xp() const;
    // The tier being worked towards, and the last one reached.
    const ZBDataTypes::BattlepassRewards& GetLevel() const;
    const ZBDataTypes::BattlepassRewards& GetPrevLevel() const;
    int GetNextXP() const;
    int GetPrevXP() const;
    // The pass has this tier, and the XP has reached it.
    bool IsTierComplete(int index) const;
    bool IsPassComplete() const;

    const ZBPack* GetBattlepassFreeReward(int level) const;
    const ZBPack* GetBattlepassPremiumReward(int level) const;
    const ZBPack* GetNextReward() const;
    // -1 before the first claim.
    int GetHighestLevelClaimed() const;
    bool CanClaimAPrize() const;
    // True for the first claim of a complete tier. The caller awards the pack and saves.
    bool ClaimRewardFree(int index);
    bool ClaimRewardPremium(int index);

    // Claims a completed quest. The caller saves.
    void ClaimProgression(const ZBQuestsProgress::Record& record);
    void SubmitLeaderboard() const;

    // Quest sessions are blocks of whole hours, counted from the start of the calendar.
    static int64_t GetTicksPerSession();
    static int64_t GetSessionNumber(DateTime time);
    // The start of the next session.
    static DateTime GetDayExpiryTime(DateTime time);
    bool CheckNewDay(int64_t sessionNumber) const { return sessionNumber != lastSessionNumber; }
    // In a new session, draws new daily quests and saves. True when it did.
    bool UpdateTime(DateTime time);

    // Fills the quest book of a new record.
    void GenerateQuests();
    void GenerateNewDailyQuests();
    void RefreshQuests(Action onComplete) const { Invoke(std::move(onComplete)); }
    // These leave saving to the caller.
    void FinishedMatch(const ZBMatch& match);
    void IncrementQuestProgress(const std::string& key, int amount);
    void SetQuestProgress(const std::string& key, int amount);

    // Names in the picture catalogue.
    static std::string GetBattlepassLogoTexture(const std::string& seasonId);
    static std::string GetBattlepassLogoCleanTexture(const std::string& seasonId);
    static std::string GetBattlepassLogoCleanTextureTex(const std::string& seasonId);
    std::string GetBattlepassLogoTexture() const { return GetBattlepassLogoTexture(id); }
    std::string GetBattlepassCleanLogoTexture() const { return GetBattlepassLogoCleanTexture(id); }
    std::string GetBattlepassLogoCleanTextureTex() const { return GetBattlepassLogoCleanTexture(id); }
    std::string GetBattlepassButtonSprite() const;
    std::string GetBattlepassBackgroundSprite() const;

private:
    const ZBBattlepass* GetPass() const;
    int GetRewardCount() const;
    bool ClaimTier(std::vector<int>& claimed, int index, const char* eventName);
    void UpdateQuestBook();

    FIELDS(ZBBattlepassProgress, quests, id, changes, hasPremium, rewardsFreeClaimed, rewardsPremiumClaimed,
           lastSessionNumber, lastTime, season, matc)
};

} // namespace luminars
