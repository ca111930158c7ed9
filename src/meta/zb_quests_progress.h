#pragma once

#include "meta/zb_quest_progression.h"

#include <memory>
#include <vector>

namespace luminars {

class ZBMatch;
struct ZBBattlepass;

// The quest book of one season.
class ZBQuestsProgress {
public:
    using Record = std::shared_ptr<ZBQuestProgression>;

    static constexpr int dailyQuestCount = 3;

    std::vector<ZBQuest> dailyQuests;
    std::vector<ZBQuest> permanentQuests;
    // A claimed record stays here too, until it is pruned.
    std::vector<Record> progressions;
    // The claimed records, whose XP counts towards the pass.
    std::vector<Record> completedProgressions;

    // Draws new daily quests, which start from 0. Without a pass a list is left empty.
    void GenerateQuests(const ZBBattlepass* pass);
    void GeneratePermanentQuests(const ZBBattlepass* pass);
    void RemoveAllDailyQuestProgression();
    void RemoveAllPermanentQuestProgression();
    void ClearQuests();
    // Prunes the records of quests that are no longer on offer.
    void EnsureQuestsProgression();

    // The quest's record, made when the current pass knows the quest and, if `progress` is given, it has unlocked.
    Record GetProgression(const std::string& questId, const ZBBattlepassProgress* progress = nullptr);
    Record GetProgression(const ZBQuest& quest, const ZBBattlepassProgress* progress = nullptr);

    // A match adds to a quest in each list that holds it, daily first. A key goes through the long-term quests
    // first: a raise keeps the larger of the progress and the amount (every key is sent with 1), a set takes it.
    void EvaluateMatchQuestProgression(const ZBMatch& match);
    void FindUpdateProgression(const std::vector<ZBQuest>& list, const ZBMatch& match);
    void IncrementQuestProgress(const std::string& req, int amount);
    void SetQuestProgress(const std::string& req, int amount);
    void SetProgressionsForAllQuestsMatching(const std::string& req, int amount, bool increment);
    void CheckSetProgression(const ZBQuest& quest, const std::string& req, int amount, bool increment);
    static void SetProgression(ZBQuestProgression& record, int amount, bool increment);

    bool CanClaimQuest(const ZBQuestProgression& record) const;
    bool HasClaimableQuest() const;
    // Whether the claim was granted. The caller saves.
    bool ClaimProgression(const Record& record);
    void CompleteQuest(const Record& record);

    std::string ToString() const;

    void AfterLoad();

    FIELDS(ZBQuestsProgress, dailyQuests, permanentQuests, progressions, completedProgressions)
};

} // namespace luminars
