/*
 * Works out a player's standing in one season from what the record stores: claimed quests, extra
 * XP and claimed tiers. Nothing derived is kept; XP is summed anew and compared with the built-in
 * ladder whenever a tier is asked for. Rewards come from the pass itself if it carries them,
 * otherwise from packs named after the ladder row and the season. Quest changes first bring the
 * quest book in line with the pass, and UpdateTime draws new quests when the session number
 * changes. The pass can be missing from the backend's list, and the quest pruning waits until it
 * is back.
 */
#include "meta/zb_battlepass_progress.h"

#include "core/zb_main_data.h"
#include "data/sheet_battlepass_rewards.h"
#include "engine/base/log.h"
#include "meta/session_clock.h"
#include "meta/zb_battlepass.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

namespace {

using Tier = ZBDataTypes::BattlepassRewards;

// How many rows of the built-in ladder that much XP completes.
int TiersReached(int xp)
{
    const auto& tiers = ZBData::battlepassRewards.All();
    // Counts the rows whose requirement is at or below the XP, which needs a ladder sorted by
    // rising XP. With requirements of 0, 100 and 250, 99 XP gives 1 and 100 XP gives 2.
    return static_cast<int>(std::ranges::upper_bound(tiers, xp, {}, &Tier::xpRequired) - tiers.begin());
}

const ZBPack* LadderPack(int level, std::string Tier::*track, const std::string& seasonId)
{
    const auto& tiers = ZBData::battlepassRewards.All();
    // `track` picks the free or the premium column, and the season id is added to its text to form
    // the pack's id. A level outside the ladder gives null.
    return HasIndex(tiers, level) ? ZBBackend::GetPack(tiers[level].*track + "_" + seasonId) : nullptr;
}

SessionClock QuestSessions()
{
    // Session length, number and next start all come from this one clock, so they cannot disagree.
    return SessionClock(ZBServerSettings::HOURS_IN_QYUESTS);
}

std::string SeasonPicture(const std::string& seasonId, std::string_view kind)
{
    // For the season "s1" and the kind "logo" this gives "Battlepass/s1/battlepass_logo_s1".
    return fmt::format("Battlepass/{0}/battlepass_{1}_{0}", seasonId, kind);
}

} // namespace

int ZBBattlepassProgress::Xp() const
{
    // Whole points only: 130 stored units are 2 XP, and the remaining 26 count for nothing until
    // more are added.
    int xp = changes / MULTI;
    for (const auto& record : quests.completedProgressions) {
        // A record whose quest can no longer be found adds no XP.
        if (const ZBQuest* quest = record->GetQuest())
            xp = SaturatingAdd(xp, quest->xp);
    }
    return xp;
}

const Tier& ZBBattlepassProgress::GetLevel() const
{
    // The count of reached rows is also the index of the next one: after three tiers, index 3 is
    // the fourth row. Clamping keeps the last row once the ladder is finished.
    return ZBData::battlepassRewards.Clamped(TiersReached(Xp()));
}

const Tier& ZBBattlepassProgress::GetPrevLevel() const
{
    const int reached = TiersReached(Xp());
    // Before any tier is reached there is no row below, so the Bp_tier1 row stands in.
    return reached > 0 ? ZBData::battlepassRewards[reached - 1] : ZBData::battlepassRewards.Bp_tier1();
}

int ZBBattlepassProgress::GetNextXP() const
{
    return GetLevel().xpRequired;
}

int ZBBattlepassProgress::GetPrevXP() const
{
    return GetPrevLevel().xpRequired;
}

bool ZBBattlepassProgress::IsTierComplete(int index) const
{
    // Tiers count from 0, so three reached tiers make 0, 1 and 2 complete. The ladder may have
    // more rows than the pass has rewards, and the smaller number limits what can be claimed.
    return index >= 0 && index < std::min(TiersReached(Xp()), GetRewardCount());
}

bool ZBBattlepassProgress::IsPassComplete() const
{
    return GetLevel().level >= GetRewardCount();
}

const ZBPack* ZBBattlepassProgress::GetBattlepassFreeReward(int level) const
{
    const ZBBattlepass* pass = GetPass();
    if (!pass)
        return nullptr;
    return pass->HasRewardsBakedIn() ? pass->GetFreeReward(level) : LadderPack(level, &Tier::packFree, id);
}

const ZBPack* ZBBattlepassProgress::GetBattlepassPremiumReward(int level) const
{
    const ZBBattlepass* pass = GetPass();
    if (!pass)
        return nullptr;
    return pass->HasRewardsBakedIn() ? pass->GetPremiumReward(level) : LadderPack(level, &Tier::packPremium, id);
}

const ZBPack* ZBBattlepassProgress::GetNextReward() const
{
    // Before the first claim the highest is -1, so this starts at the first row. Past the end it
    // stays on the last one.
    const int next = SaturatingAdd(GetHighestLevelClaimed(), 1);
    return GetBattlepassFreeReward(ZBData::battlepassRewards.Clamped(next).level);
}

int ZBBattlepassProgress::GetHighestLevelClaimed() const
{
    // Looks at both tracks together: free claims up to 1 and premium claims up to 2 give 2.
    int highest = -1;
    for (const auto* track : {&rewardsFreeClaimed, &rewardsPremiumClaimed}) {
        for (const int index : *track)
            highest = std::max(highest, index);
    }
    return highest;
}

bool ZBBattlepassProgress::CanClaimAPrize() const
{
    return IsTierComplete(SaturatingAdd(GetHighestLevelClaimed(), 1));
}

bool ZBBattlepassProgress::ClaimRewardFree(int index)
{
    return ClaimTier(rewardsFreeClaimed, index, "BP_Reward_Free");
}

bool ZBBattlepassProgress::ClaimRewardPremium(int index)
{
    return ClaimTier(rewardsPremiumClaimed, index, "BP_Reward_Premium");
}

void ZBBattlepassProgress::ClaimProgression(const ZBQuestsProgress::Record& record)
{
    // The claim comes first because Xp counts claimed quests, and the leaderboard is sent that
    // total.
    quests.ClaimProgression(record);
    ZBMainData::SaveFile();
    SubmitLeaderboard();
}

void ZBBattlepassProgress::SubmitLeaderboard() const
{
    ZBBackend::SubmitLeaderboardStat("season_" + id, Xp());
}

int64_t ZBBattlepassProgress::GetTicksPerSession()
{
    return QuestSessions().Length().ticks;
}

int64_t ZBBattlepassProgress::GetSessionNumber(DateTime time)
{
    return QuestSessions().NumberAt(time);
}

DateTime ZBBattlepassProgress::GetDayExpiryTime(DateTime time)
{
    return QuestSessions().NextStart(time);
}

bool ZBBattlepassProgress::UpdateTime(DateTime time)
{
    lastTime = time;
    const int64_t session = GetSessionNumber(time);
    Log::Info("Current session number: {} vs loaded session number: {}", session, lastSessionNumber);
    // Any difference counts as a new session, including a lower number after the time or the
    // session length has changed.
    if (!CheckNewDay(session)) {
        ZBMainData::SaveFile();
        return false;
    }

    // Stored before the draw and the save, so the next check in the same session does not draw
    // again.
    lastSessionNumber = session;
    GenerateNewDailyQuests();
    ZBMainData::file->progressData.battlepass.CheckScheduleNotifications();
    ZBMainData::SaveFile();
    return true;
}

void ZBBattlepassProgress::GenerateQuests()
{
    GenerateNewDailyQuests();
    // A new record starts with no matches booked and no progress in long-term quests.
    matc = 0;
    quests.RemoveAllPermanentQuestProgression();
}

void ZBBattlepassProgress::GenerateNewDailyQuests()
{
    quests.GenerateQuests(GetPass());
    quests.GeneratePermanentQuests(GetPass());
    // The last session's records go with its quests, or a quest that can no longer be shown would still ask to be
    // claimed. Not while the pass is missing, which would throw away the progress of its long-term quests too.
    if (GetPass())
        quests.EnsureQuestsProgression();
}

void ZBBattlepassProgress::FinishedMatch(const ZBMatch& match)
{
    // The book is brought up to date first, so the match counts towards the quests the pass has
    // now. Any save made there comes before the match is booked, which is why the caller must
    // still save.
    UpdateQuestBook();
    quests.EvaluateMatchQuestProgression(match);
    ++matc;
}

void ZBBattlepassProgress::IncrementQuestProgress(const std::string& key, int amount)
{
    UpdateQuestBook();
    quests.IncrementQuestProgress(key, amount);
}

void ZBBattlepassProgress::SetQuestProgress(const std::string& key, int amount)
{
    UpdateQuestBook();
    quests.SetQuestProgress(key, amount);
}

std::string ZBBattlepassProgress::GetBattlepassLogoTexture(const std::string& seasonId)
{
    return SeasonPicture(seasonId, "logo");
}

std::string ZBBattlepassProgress::GetBattlepassLogoCleanTexture(const std::string& seasonId)
{
    return SeasonPicture(seasonId, "cleanlogo");
}

std::string ZBBattlepassProgress::GetBattlepassLogoCleanTextureTex(const std::string& seasonId)
{
    return GetBattlepassLogoCleanTexture(seasonId);
}

std::string ZBBattlepassProgress::GetBattlepassButtonSprite() const
{
    return SeasonPicture(id, "btn");
}

std::string ZBBattlepassProgress::GetBattlepassBackgroundSprite() const
{
    return SeasonPicture(id, "background");
}

const ZBBattlepass* ZBBattlepassProgress::GetPass() const
{
    // Looked up on each call rather than kept, so the record holds no pointer into a list that may
    // be replaced.
    return ZBBackend::GetBattlepass(id);
}

int ZBBattlepassProgress::GetRewardCount() const
{
    const ZBBattlepass* pass = GetPass();
    // While the pass is missing, the whole ladder counts, so reached tiers do not turn incomplete.
    return pass ? pass->GetRewardCount() : ZBData::battlepassRewards.Length();
}

bool ZBBattlepassProgress::ClaimTier(std::vector<int>& claimed, int index, const char* eventName)
{
    // Both tracks share this check. A tier can be claimed once on each, since each has its own
    // list of claimed indices.
    if (!IsTierComplete(index) || Contains(claimed, index))
        return false;
    claimed.push_back(index);
    ZBAnalytics::TrackEvent(eventName, {{"tier", index}, {"battlepass", season.id}});
    return true;
}

void ZBBattlepassProgress::UpdateQuestBook()
{
    // While the pass is missing from the backend's list, pruning would throw away all progress in its quests.
    if (const ZBBattlepass* pass = GetPass()) {
        quests.GeneratePermanentQuests(pass);
        quests.EnsureQuestsProgression();
        ZBMainData::SaveFile();
    }
}

} // namespace luminars
