/*
 * Checks how the player's profile handles money, rewards, tutorial steps and levels. A purchase
 * changes the balance, reports the change to subscribers and then runs its completion, or it is
 * refused and leads to the store. Rewards enter through Save().GiveReward, which spreads them over
 * the user, the squad, the progress data and the current season. The tests read those shared
 * objects back, so the balance, season or step must be in place before the call.
 */
#include "core/game_flow.h"
#include "core/zb_level.h"
#include "services/zb_server_settings.h"
#include "small_roster.h"

#include <gmock/gmock.h>

namespace luminars {

namespace {

using testing::ElementsAre;
using ProfileTest = SmallRosterFixture;
using RewardType = ZBReward::eRewardType;
using enum CurrencyType;

TEST_F(ProfileTest, CompletionsRunOnceWithNoBackend)
{
    std::vector<std::string> happened;
    ZBUserData::OnValueChanged.Subscribe(Scope::Process(), [&](CurrencyType type, int amount, int change) {
        happened.push_back(fmt::format("{} {} {}", EnumName(type), amount, change));
    });
    User().Set(GD, 100);
    User().TryBuy(GD, 60, [&] {
        happened.push_back("bought");
        User().Subtract(EE, 5, [&] { happened.push_back("nested"); });
    });
    Scheduler::StepFor(1);
    // Set raises no event, so the list starts with the purchase. A change is reported before its
    // completion runs, and a completion that ran twice would add an entry. Subtract, unlike
    // TryBuy, lets the balance fall below zero.
    EXPECT_THAT(happened, ElementsAre("GD 40 -60", "bought", "EE -5 -5", "nested"));
}

TEST_F(ProfileTest, BuyingWithoutTheMoneyChangesNothingAndOpensTheStore)
{
    struct Store : GameFlow {
        std::vector<int> tabs;
        void GoToGoldBuy(int tab) override { tabs.push_back(tab); }
    } store;
    GameFlow::Install(store);

    User().Set(CR, 400);
    for (const CurrencyType type : {CR, GD, EE})
        User().TryBuy(type, 500, [] { FAIL(); });
    // A refusal callback takes the place of the trip to the store, so this fourth refusal adds no
    // tab to the three from the loop.
    bool isRefused = false;
    User().TryBuy(
        CR, 500, [] { FAIL(); }, [&] { isRefused = true; });

    EXPECT_TRUE(isRefused);
    EXPECT_THAT(store.tabs, ElementsAre(1, 0, 2));
    EXPECT_EQ(User().Get(CR), 400);
}

TEST_F(ProfileTest, BalanceDoesNotWrapRound)
{
    // One below the maximum, so adding 10 would overflow an int; the balance stops at the maximum
    // instead.
    User().Set(CR, std::numeric_limits<int>::max() - 1);
    User().AddCurrency(CR, 10);
    EXPECT_EQ(User().Get(CR), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, QuestXPFeedsTheCurrentSeason)
{
    User().AddCurrency(QuestXP, 10);
    const auto season = StartSeason();
    User().AddCurrency(QuestXP, 10);
    EXPECT_EQ(User().Get(QuestXP), 20);
    EXPECT_EQ(season->changes, 520);
}

TEST_F(ProfileTest, RewardsGoWhereTheyBelong)
{
    // For a loan the amount is the cricketer's id, and the subtype value is the number of matches.
    ZBReward loan(RewardType::cricketer, 2, "loan");
    loan.rewardSubtypeValue = 3;
    for (const ZBReward& reward : {ZBReward(RewardType::currency, 50, "GD"),
                                   {RewardType::currency, 50, "gd"},
                                   loan,
                                   {RewardType::cricketer, missingId, ""},
                                   {RewardType::team, 4, "Team_WC15_India"},
                                   {RewardType::kit, 1, "A"},
                                   {RewardType::kit, 1, "A"},
                                   {RewardType::logo, 1, "A"}})
        Save().GiveReward(reward);

    // Letter case counts in a currency code, so the 50 for "gd" does not arrive.
    EXPECT_EQ(User().Get(GD), 50);
    ASSERT_THAT(Ids(Squad().cricketersList), ElementsAre(2));
    EXPECT_EQ(Squad().cricketersList[0]->MatchesLeft(), 3);
    EXPECT_EQ(Progress().teamShardProgress.shardsCollected.size(), 1u);
    // Three items were given and two are owned: the second kit A is a repeat, but logo A is of
    // another type.
    EXPECT_EQ(Count(User().inventory.itemsOwned), 2);

    EXPECT_TRUE(Save().DoesSquadNeedAttention());
    User().inventory.SeenItem("A");
    EXPECT_FALSE(Save().DoesSquadNeedAttention());
}

TEST_F(ProfileTest, PremiumPassIsMatchedBySeasonNotByDisplayName)
{
    const auto season = StartSeason();
    Save().GiveReward({RewardType::battlepass, 1, "another"});
    EXPECT_FALSE(season->hasPremium);

    for (const std::string& subtype : {season->id, std::string()}) {
        // Cleared in each round, so that the second pass cannot succeed on the first one's result.
        season->hasPremium = false;
        ZBReward pass(RewardType::battlepass, 1, subtype);
        pass.displayName = "Premium Pass";
        Save().GiveReward(pass);
        EXPECT_TRUE(season->hasPremium) << subtype;
    }
}

TEST_F(ProfileTest, EqualPendingRewardsAreGivenOneAtATime)
{
    for (const int amount : {0, 5, 5})
        User().AddPendingReward({RewardType::currency, amount, "CR"});
    User().AddPendingReward({RewardType::kit, 0, "A"});
    // The currency reward of 0 was not queued, so the first entry is a 5. Giving it removes one of
    // the two equal entries, and the kit stays although its amount is 0.
    User().RewardGiven(User().pendingRewards[0]);
    EXPECT_THAT(User().pendingRewards,
                ElementsAre(ZBReward(RewardType::currency, 5, "CR"), ZBReward(RewardType::kit, 0, "A")));
}

TEST_F(ProfileTest, TutorialNeverMovesBackwards)
{
    using Step = TutorialProgress;
    // Finishing GoToBattlepass from Start jumps ahead to Complete, whereas finishing FirstMatch
    // while on SelectCity leaves the step alone.
    const struct {
        Step on, finished, next;
    } cases[] = {
        {Step::SelectName, Step::SelectName, Step::PlayNextMatch},
        {Step::SelectCity, Step::FirstMatch, Step::SelectCity},
        {Step::Start, Step::GoToBattlepass, Step::Complete},
        {Step::LeaveMySquadAgain, Step::LeaveMySquadAgain, Step::LeaveMySquadAgain},
        {Step{11}, Step{11}, Step::SelectName},
    };
    for (const auto& [on, finished, next] : cases) {
        Progress().tutorialProgress = on;
        Progress().FinishedTutorialStep(finished);
        EXPECT_EQ(Progress().tutorialProgress, next) << static_cast<int>(on);
    }

    // The last row left the progress on SelectName. Until ftue is overridden, that step is not
    // reported as current and Complete counts as finished; with "true" the stored progress
    // decides.
    EXPECT_FALSE(Progress().IsOnTutorialStep(Step::SelectName));
    EXPECT_TRUE(Progress().HasFinishedTutorialStep(Step::Complete));
    ZBServerSettings::Override("ftue", "true");
    EXPECT_TRUE(Progress().IsOnTutorialStep(Step::SelectName));
    EXPECT_FALSE(Progress().HasFinishedTutorialStep(Step::SelectName));
}

TEST(PlayerLevel, StaysWithinTheTable)
{
    EXPECT_EQ(ZBLevel::GetXPForLevel(-1), 0);
    EXPECT_EQ(ZBLevel::GetXPForLevel(1000), 199649000);
    // 50 is the first amount that reaches level 2, and an amount near the limit of an int still
    // stops at 149.
    for (const auto& [xp, level] : {std::pair(0, 1), {49, 1}, {50, 2}, {2000000000, 149}})
        EXPECT_EQ(ZBLevel::GetLevelForXP(xp), level) << xp;
}

} // namespace

} // namespace luminars
