/*
 * Checks how a battle pass season begins and ends, how its tiers and quests pay out, and how the
 * clock moves it on. Each test starts from the title data that SetUp writes, which Refresh
 * downloads into the player's progress, and then acts through Pass() or Progress() and reads the
 * result back. Time is moved by skipping the clock, and a changed season list or pass is seen
 * after Serve has saved and restarted. Either way the tests call Refresh next to bring the record
 * up to date, except where the clock's own step is being tested.
 */
#include "data/sheet_match.h"
#include "meta/meta_fixture.h"
#include "meta/rollovers.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_pack.h"
#include "meta/zb_runs_pack_progress_data.h"

namespace luminars {
namespace {

// The season "short" runs for the first ten days, and the built-in "hundred" for the ten after a day's break.
class BattlepassTest : public MetaFixture {
protected:
    void SetUp() override
    {
        // The texts have to be in place before MetaFixture::SetUp runs, because the game sees new
        // title data only when it starts. The first season's start is not a date, and it heads the
        // list, so the tests also show that it does not hide the seasons after it.
        content->titleData["bp"] = ToJson(ZBBattlepassEventInfo{{
            {"broken", "soon", Day(50)},
            {"short", Day(-1), Day(10)},
            {"hundred", Day(11), Day(21)},
        }});
        content->titleData["quests"] = R"({"items": [
            {"id": "shop", "req": {"id": "shop_openShop"}, "amount": 3, "xp": 100, "isDaily": true},
            {"id": "play", "req": {"id": "play"}, "amount": 2, "xp": 300, "isDaily": true},
            {"id": "late", "req": {"id": "win"}, "amount": 1, "xp": 400},
            {"id": "rating", "req": {"id": "squad_ovr"}, "amount": 0}]})";
        // No quest is called "gone", so the three daily ids give two daily quests. The pass has
        // three free tiers, indexes 0 to 2, but a single premium one.
        content->titleData["battlepasses"] = R"({"items": [{
            "id": "short", "dailyQuestIds": "shop,gone,play", "useDayIndex": true,
            "questsLongterm": [{"questId": "play"}, {"questId": "late", "collectionIndex": 5}, {"questId": "rating"}],
            "rewards": [{"packName": "PlayerPack"}, {"packName": "_bp_kit"}, {"packName": "gone"}],
            "rewardsPremium": [{"packName": "TeamPack"}], "packKit": "KitPack"}]})";
        MetaFixture::SetUp();
        Refresh();
    }

    static ZBBattlepassData& Seasons() { return Progress().battlepass; }
    // Dereferences the current record, so a season has to be running. Tests that reach a gap
    // between seasons ask Seasons() instead.
    static ZBBattlepassProgress& Pass() { return *Seasons().GetCurrentProgress(); }
    static ZBQuestsProgress::Record Quest(const std::string& id) { return Pass().quests.GetProgression(id); }
    // The record keeps XP multiplied by MULTI, so the value is scaled here for Xp() to return the
    // same number.
    static void SetXp(int xp) { Pass().changes = xp * ZBBattlepassProgress::MULTI; }

    static void Refresh()
    {
        Seasons().DownloadBattlepassData({});
        Settle();
    }

    static void WinAMatch() { Pass().FinishedMatch(*Played(ZBData::match.TrophyMatch_00(), true)); }
};

TEST_F(BattlepassTest, ARecordLastsUntilItsOwnSeasonHasEnded)
{
    SetXp(250);
    const std::string seasons = content->titleData["bp"];
    // None of these texts yields a season, so there is no current record, but the stored one must
    // survive. The 250 XP are still there after four restarts, once the real list is served again.
    for (const char* list : {"", R"({"seasons": []})", "not JSON"}) {
        Serve("bp", list);
        Refresh();
        EXPECT_FALSE(Seasons().GetCurrentProgress());
    }
    Serve("bp", seasons);
    Refresh();
    EXPECT_EQ(Pass().Xp(), 250);

    // Day 10.5 lies in the gap: "short" ended on day 10 and "hundred" starts on day 11. Now the
    // old record is dropped, unlike above, where only the list was missing.
    SkipHours(10.5 * 24);
    Refresh();
    EXPECT_TRUE(Seasons().progresses.empty());
    EXPECT_EQ(Seasons().GetNextBattlepass(Clock::UtcNow()).value().id, "hundred");

    // Day 11.5 is inside "hundred", which starts from 0 XP and takes nothing over from "short".
    SkipHours(24);
    Refresh();
    EXPECT_EQ(Pass().id, "hundred");
    EXPECT_EQ(Pass().Xp(), 0);
    EXPECT_EQ(Pass().quests.dailyQuests.size(), 3u);
    EXPECT_EQ(Pass().GetBattlepassFreeReward(3), ZBBackend::GetPack("pack_bp_free_3_hundred"));
    EXPECT_FALSE(Pass().GetBattlepassPremiumReward(3));
}

TEST_F(BattlepassTest, ATierIsClaimedOnceAndOnlyWhenReached)
{
    EXPECT_EQ(Pass().GetNextReward()->id, "PlayerPack");
    // With 0 XP just tier 0 is reached, so tier 1 is refused, as is an index below the first.
    EXPECT_FALSE(Pass().ClaimRewardFree(1));
    EXPECT_FALSE(Pass().ClaimRewardFree(-1));
    EXPECT_TRUE(Pass().ClaimRewardFree(0));
    EXPECT_FALSE(Pass().CanClaimAPrize());
    SaveAndRestart();
    Refresh();
    EXPECT_FALSE(Pass().ClaimRewardFree(0));
    // The premium reward of a tier is claimed apart from the free one, so it is still open after
    // the free claim has been refused.
    EXPECT_TRUE(Pass().ClaimRewardPremium(0));

    // Far past the end of this pass's three tiers.
    SetXp(5000);
    EXPECT_TRUE(Pass().IsPassComplete());
    EXPECT_TRUE(Pass().CanClaimAPrize());
    EXPECT_EQ(Pass().GetNextReward()->id, "KitPack");
    EXPECT_TRUE(Pass().ClaimRewardFree(2));
    EXPECT_FALSE(Pass().ClaimRewardFree(3));
    // Tier 1 was never claimed, yet nothing is left: for CanClaimAPrize, claiming tier 2 settles
    // the tiers below it too.
    EXPECT_FALSE(Pass().CanClaimAPrize());
}

TEST_F(BattlepassTest, TheBuiltInLadderCanBeClaimedToItsLastTier)
{
    SkipHours(12 * 24);
    Refresh();
    // Each case gives the XP and the bounds of the tier it falls in. A bound belongs to the tier
    // above it, so 99 is in 0 to 100 and 100 is in 100 to 400. At the top both bounds are 58000.
    // The last case leaves the XP there, which the claims below need.
    for (const auto& [xp, from, to] : {std::tuple(0, 0, 100), {99, 0, 100}, {100, 100, 400}, {58000, 58000, 58000}}) {
        SetXp(xp);
        EXPECT_EQ(std::pair(Pass().GetPrevXP(), Pass().GetNextXP()), std::pair(from, to)) << xp;
    }
    EXPECT_TRUE(Pass().ClaimRewardFree(62));
    EXPECT_TRUE(Pass().CanClaimAPrize());
    EXPECT_TRUE(Pass().ClaimRewardFree(63));
    EXPECT_FALSE(Pass().CanClaimAPrize());
}

// A raise keeps the larger of the progress and the amount sent, so a key quest is met by one raise of its amount.
TEST_F(BattlepassTest, RaisingAKeyKeepsTheLargerAmountAndAQuestPaysOnceASeason)
{
    EXPECT_EQ(Pass().quests.dailyQuests.size(), 2u);
    // Three raises of the default amount leave 1, not 3, because each is compared with the
    // progress instead of added to it. The claim that follows finds 1 of 3 and pays nothing.
    for (int sent = 0; sent < 3; ++sent)
        Progress().IncrementQuestProgress("shop_openShop");
    EXPECT_EQ(Quest("shop")->progression, 1);
    Pass().ClaimProgression(Quest("shop"));
    EXPECT_EQ(Pass().Xp(), 0);
    Progress().IncrementQuestProgress("shop_openShop", 3);
    Progress().IncrementQuestProgress("shop_openShop", 2);
    EXPECT_EQ(Quest("shop")->progression, 3);
    Pass().ClaimProgression(Quest("shop"));
    Pass().ClaimProgression(Quest("shop"));
    EXPECT_EQ(Pass().Xp(), 100);

    // Four hours later a new session has begun, but a quest that was paid stays claimed for the
    // season.
    SkipHours(4);
    SaveAndRestart();
    Refresh();
    EXPECT_TRUE(Quest("shop")->isClaimed);
    Pass().ClaimProgression(Quest("shop"));
    EXPECT_EQ(Pass().Xp(), 100);
    // This quest's amount is 0, and it counts as fully done.
    EXPECT_EQ(Quest("rating")->GetPercentage(), 1);
}

TEST_F(BattlepassTest, ANewSessionStartsTheDailyQuestsAgain)
{
    Progress().IncrementQuestProgress("shop_openShop", 3);
    const auto stale = Quest("shop");
    EXPECT_EQ(Pass().GetDayExpiryTime(startTime), startTime.AddHours(4));
    // The session lasts four hours, so at 3.9 hours the record is the same one, and at 4.1 it has
    // been started again from 0.
    SkipHours(3.9);
    Refresh();
    EXPECT_EQ(Quest("shop"), stale);
    SkipHours(0.2);
    Refresh();
    EXPECT_EQ(Quest("shop")->progression, 0);
    // The new session runs four hours from the refresh that began it, at 4.1 hours. Counted from
    // the end of the old one, the notice would be 3.9 hours away and miss the margin.
    EXPECT_NEAR((NotificationTime("New challenges ready!").value() - Clock::UtcNow()).TotalHours(), 4, 0.01);

    // A screen that still holds the old record cannot get the quest paid twice.
    Progress().IncrementQuestProgress("shop_openShop", 3);
    Pass().ClaimProgression(Quest("shop"));
    Pass().ClaimProgression(stale);
    EXPECT_EQ(Pass().Xp(), 100);

    ZBServerSettings::Override("hqque", "0");
    Refresh();
    EXPECT_EQ(Pass().GetDayExpiryTime(startTime), startTime);
}

TEST_F(BattlepassTest, ANewDrawLeavesNothingToClaimFromTheLastOne)
{
    Progress().IncrementQuestProgress("shop_openShop", 3);
    EXPECT_TRUE(Pass().quests.HasClaimableQuest());

    // The next session's pool no longer holds the finished quest, so it leaves the book unclaimed.
    std::string passes = content->titleData["battlepasses"];
    // 14 is the length of "shop,gone,play".
    passes.replace(passes.find("shop,gone,play"), 14, "play");
    Serve("battlepasses", passes);
    SkipHours(4);
    Refresh();
    ASSERT_EQ(Pass().quests.dailyQuests.size(), 1u);
    EXPECT_FALSE(Pass().quests.HasClaimableQuest());
}

// "play" is both a daily and a long-term quest here, and a match advances it in each list.
TEST_F(BattlepassTest, AMatchAdvancesAQuestInEachListItIsInAndBeforeItUnlocks)
{
    WinAMatch();
    // One match gives 2, since the daily and the long-term entry each add 1 to the same record.
    EXPECT_EQ(Quest("play")->progression, 2);
    EXPECT_EQ(Quest("late")->progression, 1);
    // Unlike a key, a match adds what it did.
    WinAMatch();
    EXPECT_EQ(Quest("late")->progression, 2);
    // The quest has 2 of the 1 it needs but is still locked, as its collectionIndex is 5 and the
    // season is a day old.
    EXPECT_FALSE(Pass().quests.CanClaimQuest(*Quest("late")));

    // The pass is missing from the backend for a while.
    const std::string passes = content->titleData["battlepasses"];
    Serve("battlepasses", R"({"items": []})");
    Refresh();
    Progress().IncrementQuestProgress("shop_openShop");
    Serve("battlepasses", passes);

    // The season began a day before the start, so it is now five days old and "late" is open. Its
    // progress was made before the pass went missing and still pays.
    SkipHours(4 * 24);
    Refresh();
    Pass().ClaimProgression(Quest("late"));
    EXPECT_EQ(Pass().Xp(), 400);
}

// With no screen asking, the clock starts each quest session and season, and puts the runs pack's target back.
TEST_F(BattlepassTest, TheClockAppliesEachSessionAndSeasonWithNoScreenAsking)
{
    int changes = 0, runsSessions = 0;
    Scope watching;
    ZBBattlepassData::OnChanged.Subscribe(watching, [&] { ++changes; });
    ZBRunsPackProgressData::OnSessionChanged.Subscribe(watching, [&] { ++runsSessions; });
    ZBRunsPackProgressData& runs = Progress().runsPackProgressData;
    // Refresh is left out on purpose: what changes has to come from Rollovers::Step alone.
    const auto tick = [] {
        SkipMinutes(1);
        Rollovers::Step();
        Settle();
    };

    tick();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(runsSessions, 1);
    runs.AddXP(650);
    ASSERT_TRUE(runs.RedeemPack());
    Progress().IncrementQuestProgress("shop_openShop", 3);
    tick();
    EXPECT_EQ(runs.packLevel, 1);
    EXPECT_EQ(Quest("shop")->progression, 3);

    // The quest session is over, but the longer runs session is not, so the pack level stays.
    // Another 12 hours end that one too.
    SkipHours(4);
    tick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Quest("shop")->progression, 0);
    EXPECT_EQ(runs.packLevel, 1);

    SkipHours(12);
    tick();
    EXPECT_EQ(runsSessions, 2);
    EXPECT_EQ(runs.NextXp(), 100);

    // The record of a season that has ended goes, and the next season's comes when that begins.
    const auto ended = Seasons().GetCurrentProgress();
    // The pointer keeps the record alive after the list has dropped it, so IsKept can be asked
    // about it again below.
    EXPECT_TRUE(Seasons().IsKept(*ended));
    SkipHours(10 * 24);
    tick();
    EXPECT_TRUE(Seasons().progresses.empty());
    EXPECT_FALSE(Seasons().IsKept(*ended));
    EXPECT_FALSE(Seasons().IsRefreshDue(ZBBackend::CalculateServerTimeCached()));
    SkipHours(24);
    tick();
    ASSERT_EQ(Seasons().progresses.size(), 1u);
    EXPECT_EQ(Seasons().progresses.front()->id, "hundred");
    EXPECT_FALSE(Seasons().IsRefreshDue(ZBBackend::CalculateServerTimeCached()));
    // A tick with nothing due must not announce a change.
    const int changesSeen = changes;
    tick();
    EXPECT_EQ(changes, changesSeen);
}

TEST(QuestTest, TheTextShowsTheFilterOrTheAmount)
{
    // The "#" takes the filter, and the "@" takes the amount unless the filter is itself a number,
    // which then replaces it. The noun follows the number shown: amount 3 with filter "1" reads "1
    // six".
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"Score @ runs with a player from #", 3, "India", "Score 3 runs with a player from India"},
        {"Score @ runs with a player from #", 1, "India", "Score 1 run with a player from India"},
        {"Hit @ sixes", 3, "", "Hit 3 sixes"},
        {"Hit @ sixes", 1, "", "Hit 1 six"},
        {"Hit @ sixes", 3, "10", "Hit 10 sixes"},
        {"Hit @ sixes", 3, "1", "Hit 1 six"},
        {"Score @ half-centuries in an inning", 1, "", "Score 1 half-century in an inning"},
    };
    for (const auto& [description, amount, filter, text] : cases)
        EXPECT_EQ((ZBQuest{.req = {.description = description}, .amount = amount, .filter = filter}.GetReadableText()),
                  text);
}

} // namespace
} // namespace luminars
