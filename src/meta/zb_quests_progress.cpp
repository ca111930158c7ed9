/*
 * Holds the quests on offer and the player's records for them. Quests are drawn from the pass into
 * the daily and permanent lists; records are made lazily by GetProgression, the first time
 * something needs one. Matches and player actions then move the records, and a claim adds the
 * record to completedProgressions. Records are tied to quests by id, not by address, so they
 * survive a list being replaced.
 */
#include "meta/zb_quests_progress.h"

#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "match/zb_match.h"
#include "meta/find_pointer.h"
#include "meta/zb_battlepass.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

namespace {

using Record = ZBQuestsProgress::Record;

// Compares ids only, since the record holds its own copy of the quest. A record whose quest cannot
// be found counts as not listed.
bool Lists(const std::vector<ZBQuest>& quests, const ZBQuest* quest)
{
    return quest && std::ranges::find(quests, quest->id, &ZBQuest::id) != quests.end();
}

Record FindRecord(const std::vector<Record>& records, const std::string& questId)
{
    return FindPointer(records, [&](const ZBQuestProgression& record) {
        const ZBQuest* quest = record.GetQuest();
        return quest && quest->id == questId;
    });
}

} // namespace

// Shuffling the whole pool and cutting it to the daily count gives a draw without repeats; a pool
// of 2 simply yields 2.
void ZBQuestsProgress::GenerateQuests(const ZBBattlepass* pass)
{
    Log::Info("Generate new daily quests");
    dailyQuests = pass ? pass->GetDailyQuestPool() : std::vector<ZBQuest>();
    Random::Shuffle(dailyQuests);
    dailyQuests.resize(std::min(dailyQuestCount, Count(dailyQuests)));
    for (const ZBQuest& quest : dailyQuests)
        Log::Info("\tQuest: {}", quest.ToString());
    // This has to follow the draw, because it removes the records of quests in the new list. A
    // quest drawn again would otherwise keep its old count in progressions. Records of quests that
    // were not drawn stay until EnsureQuestsProgression.
    RemoveAllDailyQuestProgression();
}

void ZBQuestsProgress::GeneratePermanentQuests(const ZBBattlepass* pass)
{
    Log::Info("Generate new quests");
    permanentQuests = pass ? pass->GetLongTermQuests() : std::vector<ZBQuest>();
}

void ZBQuestsProgress::RemoveAllDailyQuestProgression()
{
    std::erase_if(progressions, [&](const Record& record) { return Lists(dailyQuests, record->GetQuest()); });
}

void ZBQuestsProgress::RemoveAllPermanentQuestProgression()
{
    std::erase_if(progressions, [&](const Record& record) { return Lists(permanentQuests, record->GetQuest()); });
    completedProgressions.clear();
}

void ZBQuestsProgress::ClearQuests()
{
    dailyQuests.clear();
    permanentQuests.clear();
    RemoveAllDailyQuestProgression();
    RemoveAllPermanentQuestProgression();
}

// A record stays if its quest is permanent, or if it is in the daily list and also marked as
// daily. Lists is false for a null quest, so isDaily is never read through null. The claimed list
// is not touched.
void ZBQuestsProgress::EnsureQuestsProgression()
{
    std::erase_if(progressions, [&](const Record& record) {
        const ZBQuest* quest = record->GetQuest();
        return !Lists(permanentQuests, quest) && !(Lists(dailyQuests, quest) && quest->isDaily);
    });
}

// Looks among the open records, then the claimed ones, and only then makes a new record and saves.
// Without the second step, a claimed quest whose record had been pruned would start afresh. The
// unlock day is tested only when a record would be made, so an existing one is returned even
// before its day. Null when there is no pass, the quest is unknown or it has not unlocked.
Record ZBQuestsProgress::GetProgression(const std::string& questId, const ZBBattlepassProgress* progress)
{
    if (Record open = FindRecord(progressions, questId))
        return open;
    if (Record claimed = FindRecord(completedProgressions, questId))
        return claimed;

    const ZBBattlepass* pass = ZBBackend::GetBattlepass(ZBMainData::file->progressData.GetCurrentPassId());
    const auto quest = pass ? pass->GetQuest(questId) : std::nullopt;
    if (!quest || (progress && !quest->IsActive(*progress)))
        return nullptr;
    progressions.push_back(std::make_shared<ZBQuestProgression>(ZBQuestProgression{quest, questId}));
    ZBMainData::SaveFile();
    return progressions.back();
}

Record ZBQuestsProgress::GetProgression(const ZBQuest& quest, const ZBBattlepassProgress* progress)
{
    return GetProgression(quest.id, progress);
}

void ZBQuestsProgress::EvaluateMatchQuestProgression(const ZBMatch& match)
{
    FindUpdateProgression(dailyQuests, match);
    FindUpdateProgression(permanentQuests, match);
}

// A match without gain makes no record, which spares a needless save. No unlock day is passed on,
// so progress can gather early, but IsCompleted still holds the quest back until its day. The new
// count itself is not saved here.
void ZBQuestsProgress::FindUpdateProgression(const std::vector<ZBQuest>& list, const ZBMatch& match)
{
    for (const ZBQuest& quest : list) {
        const int gain = match.GetQuestProgression(quest);
        if (const Record record = gain > 0 ? GetProgression(quest) : nullptr) {
            // A match adds what it did, where a key only raises.
            record->progression = SaturatingAdd(record->progression, gain);
            Log::Info("Progressed: {} [{} / {}]", quest.id, record->progression, quest.amount);
        }
    }
}

void ZBQuestsProgress::IncrementQuestProgress(const std::string& req, int amount)
{
    SetProgressionsForAllQuestsMatching(req, amount, true);
}

void ZBQuestsProgress::SetQuestProgress(const std::string& req, int amount)
{
    SetProgressionsForAllQuestsMatching(req, amount, false);
}

void ZBQuestsProgress::SetProgressionsForAllQuestsMatching(const std::string& req, int amount, bool increment)
{
    for (const auto* list : {&permanentQuests, &dailyQuests}) {
        for (const ZBQuest& quest : *list)
            CheckSetProgression(quest, req, amount, increment);
    }
}

// The record is fetched first and may be created by that, even for a quest whose day has not come;
// the progress then stays unchanged.
void ZBQuestsProgress::CheckSetProgression(const ZBQuest& quest, const std::string& req, int amount, bool increment)
{
    if (quest.req.id != req)
        return;
    if (const Record record = GetProgression(quest); record && record->IsAvailable())
        SetProgression(*record, amount, increment);
}

// With a progress of 3 and an amount of 1, a raise leaves 3 and a set gives 1. A set can therefore
// lower the progress.
void ZBQuestsProgress::SetProgression(ZBQuestProgression& record, int amount, bool increment)
{
    record.progression = increment ? std::max(record.progression, amount) : amount;
}

// The order matters: IsCompleted is true only when the quest was found, so its id can be read
// afterwards. The search by id also refuses a different record of a quest that has already been
// claimed.
bool ZBQuestsProgress::CanClaimQuest(const ZBQuestProgression& record) const
{
    // A screen can still hold a record that a new draw has replaced.
    return !record.isClaimed && record.IsCompleted() && !FindRecord(completedProgressions, record.GetQuest()->id);
}

bool ZBQuestsProgress::HasClaimableQuest() const
{
    return std::ranges::any_of(progressions, [this](const Record& record) { return CanClaimQuest(*record); });
}

bool ZBQuestsProgress::ClaimProgression(const Record& record)
{
    if (!record || !CanClaimQuest(*record))
        return false;
    CompleteQuest(record);
    ZBAnalytics::TrackEvent("BP_Quest_Complete", {{"id", record->GetQuest()->id}});
    return true;
}

// Both lists end up sharing the same record, so the flag shows in either. The search compares
// pointers and keeps one record from being added twice.
void ZBQuestsProgress::CompleteQuest(const Record& record)
{
    record->isClaimed = true;
    if (!Contains(completedProgressions, record))
        completedProgressions.push_back(record);
    ZBMainData::SaveFile();
}

std::string ZBQuestsProgress::ToString() const
{
    std::string text = "Progressions";
    for (const Record& record : progressions) {
        if (const ZBQuest* quest = record->GetQuest())
            text += fmt::format("\n{} [{} / {}]", quest->ToString(), record->progression, quest->amount);
    }
    text += "\nDailyQuests";
    for (const ZBQuest& quest : dailyQuests)
        text += "\n" + quest.ToString();
    text += "\nPermanentQuests";
    for (const ZBQuest& quest : permanentQuests)
        text += "\n" + quest.ToString();
    return text;
}

// The other methods dereference the records without a test, so null entries must go before any of
// them runs.
void ZBQuestsProgress::AfterLoad()
{
    std::erase(progressions, nullptr);
    std::erase(completedProgressions, nullptr);
}

} // namespace luminars
