/*
 * Checks that the currency balances in the profile and on the backend end up equal, whatever
 * interrupts their exchange. Most tests connect, change a balance, let the traffic settle and
 * compare both sides, with an outage, a restart or a lost save in between. MishapTest does this
 * systematically: it replays one session with a mishap at each step in turn and compares the
 * result with its own sums.
 */
#include "platform/local/local_backend.h"
#include "services/small_backend.h"

#include <deque>

namespace luminars {
namespace {

using enum CurrencyType;

class BalancesTest : public SmallBackendTest {
protected:
    // Saves at once, so that the change outlives a Restart that follows directly. A negative
    // amount is a spend.
    static void Earn(CurrencyType type, int amount)
    {
        User().AddCurrency(type, amount);
        ZBMainData::SaveFile();
    }

    static void ExpectEverywhere(CurrencyType type, int balance)
    {
        EXPECT_EQ(User().Get(type), balance) << EnumName(type) << " in the profile";
        EXPECT_EQ(BackendBalance(type), balance) << EnumName(type) << " on the backend";
    }
};

// ShortOutage ends within the session if steps remain, while the other two outages last until the
// restart. Killed stops the session before the action of that step, and SessionEnded lets it go on
// after a second sign-in to the account. OutageAndDamagedFile also damages the backend's file at
// the restart.
enum class Mishap { ShortOutage, OutageUntilRestart, Killed, SessionEnded, OutageAndDamagedFile };
// The suite takes its cases from EnumValues and their names from EnumName, so a new mishap belongs
// in this list as well.
NAMED_ENUM(Mishap, ShortOutage, OutageUntilRestart, Killed, SessionEnded, OutageAndDamagedFile)

// Plays one session, an action on each step without waiting for answers, and keeps its own account of the balances.
class MishapTest : public BalancesTest, public testing::WithParamInterface<Mishap> {
protected:
    // The session has 22 actions, so steps 22 to 27 have none and let mishaps fall while earlier
    // calls are still under way.
    static constexpr int sessionSteps = 28;

    // Builds the actions without running them, so a counter joins answers only when its call is
    // really made. A session killed early leaves no counters for calls it never reached.
    std::vector<Action> Session()
    {
        return {
            [] { MPCenter::Setup({}, {}); },
            [this] { Book(GD, 70); }, // Before any balance has been loaded.
            Call([](auto answer) { ZBBackend::GetAllData(answer, answer); }),
            Call([](auto answer) { ZBBackend::GetInventory(answer); }),
            Call([](auto answer) { ZBBackend::ReadTitleNews(answer); }),
            Call([](auto answer) { ZBBackend::GetStoreItems(ZBBackend::StoreGold, answer); }),
            [this] { Book(CR, 500); },
            Call([](auto answer) { ZBBackend::GetInventory(answer); }),
            [this] { Book(CR, -300); },
            [this] { Book(EE, 5); },
            [this] { Book(GD, -60); },
            [this] { Book(EC, 3); },
            [this] { SpendTokens(12); }, // More than the backend has without the three above.
            [this] { Book(EC, 4); },
            Call([](auto answer) { ZBBackend::GetServerTime(answer, answer, true); }),
            [this] { Book(GD, 60); },
            [this] { SpendTokens(1); },
            Call([](auto answer) { ZBBackend::ClaimInventoryItem(Gift(), answer); }),
            Call([](auto answer) { ZBBackend::TryAddFriend("nobody", answer, answer); }),
            [this] { Book(CR, -200); },
            Call([](auto answer) { ZBBackend::GetInventory(answer); }),
            [this] { Book(MR, 2); },
        };
    }

    void Play(int mishapStep)
    {
        // Currencies not listed here start at 0 when expected is first indexed with them.
        expected = {{CR, SmallContent::startingCash}, {GD, SmallContent::startingGold}, {EC, SmallContent::maxTokens}};
        answers.clear();
        const auto actions = Session();
        for (int step = 0; step < sessionSteps; ++step) {
            // Returns before the final check of the answers, because a killed program need not
            // hear back from its calls. Only what was booked up to then stays in expected.
            if (step == mishapStep && GetParam() == Mishap::Killed)
                return;
            if (step == mishapStep && GetParam() == Mishap::SessionEnded)
                EndSession();
            else if (step == mishapStep)
                SetBackendUp(false);
            // An outage from step 5 covers the actions of steps 5 and 6 and ends before that of
            // step 7. One from step 26 or 27 would end past the last step, so it lasts until the
            // test brings the backend back.
            if (step == mishapStep + 2 && GetParam() == Mishap::ShortOutage)
                SetBackendUp(true);
            if (HasIndex(actions, step))
                actions[step]();
            Scheduler::Step();
        }
        Scheduler::StepFor(4);
        // Each call must be answered exactly once: 0 means that it was forgotten, 2 that both its
        // callbacks ran or one ran twice.
        EXPECT_THAT(answers, testing::Each(1));
    }

    std::map<CurrencyType, int> expected;

private:
    // Makes a call and counts its answers, through whichever callback they come.
    template <class Request>
    Action Call(Request request)
    {
        // The request may pass the same counter as its success and its failure callback, so the
        // count covers both.
        return [=, this] { request(Counting(answers.emplace_back())); };
    }

    // The same account signs in somewhere else.
    void EndSession()
    {
        const auto& platform = platform::Get();
        // A second backend on the same file and with the same device id stands for the other
        // device. It has to live until the step below, in which its login can be carried out.
        platform::LocalBackend elsewhere(BackendFile(), content);
        elsewhere.Login({platform.settings.titleId, platform.device.Id()}, {}, {});
        Scheduler::Step();
    }

    // Changes the profile and the test's own sum together, so an earning counts as expected even
    // if the backend has not heard of it yet.
    void Book(CurrencyType type, int amount)
    {
        Earn(type, amount);
        expected[type] += amount;
    }

    // The expected balance falls only when the spend completes. A refused or unanswered spend
    // takes nothing from it, so the test also finds tokens taken without a completed spend.
    void SpendTokens(int amount)
    {
        int& calls = answers.emplace_back();
        const auto onComplete = [=, this, &calls] {
            ++calls;
            expected[EC] -= amount;
        };
        ZBBackend::SpendEnergyOnMatch(amount, onComplete, Counting(calls));
    }

    static ZBReward Gift()
    {
        ZBReward gift;
        gift.instanceId = "1";
        return gift;
    }

    // A deque, because the callbacks hold references to its elements and adding at the end leaves
    // those valid. A vector would move its elements as it grows.
    std::deque<int> answers;
};

TEST_P(MishapTest, AtEveryStepNothingEarnedIsLostAndNothingSpentComesBack)
{
    // Runs 29 rounds for each mishap. In the last one mishapStep equals sessionSteps, which the
    // loop in Play never reaches. The first failure stops the rounds, so the trace names the
    // earliest step that goes wrong.
    for (int mishapStep = 0; mishapStep <= sessionSteps && !HasFailure(); ++mishapStep) {
        SCOPED_TRACE(fmt::format("at step {}", mishapStep));
        WipeAndRestart();
        Play(mishapStep);

        // Set for every mishap, since an outage may still be on when Play returns.
        isBackendUp = true;
        if (GetParam() == Mishap::OutageAndDamagedFile)
            RestartWithDamagedBackend();
        else
            Restart();
        ASSERT_TRUE(Connect());
        Settle();
        // The currencies come from the ledger's own list, so one that the session never touched is
        // checked as well, against 0 or its starting amount.
        for (const CurrencyType type : BalanceLedger::backendCurrencies)
            ExpectEverywhere(type, expected[type]);
        EXPECT_TRUE(User().balanceLedger.IsSettled());
    }
    // The last round had no mishap, so both of its spends went through.
    EXPECT_EQ(expected[EC], SmallContent::maxTokens + 3 + 4 - 12 - 1);
}

INSTANTIATE_TEST_SUITE_P(Balances, MishapTest, testing::ValuesIn(EnumValues<Mishap>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(BalancesTest, AChangeMadeDuringAnOutageIsSentWhenItEnds)
{
    ASSERT_TRUE(Connect());
    SetBackendUp(false);
    Earn(GD, -20);
    // The change waits through the whole outage. Afterwards no restart, Connect or second change
    // prompts it, so it has to be sent by itself within the 16 that follow.
    Scheduler::StepFor(40);
    SetBackendUp(true);
    Scheduler::StepFor(16);
    ExpectEverywhere(GD, SmallContent::startingGold - 20);
}

TEST_F(BalancesTest, TheBackendNeverGetsAheadOfTheSave)
{
    ASSERT_TRUE(Connect());
    // The callback changes a second field along with the price, and the test makes no call to
    // save. The purchase and what it bought must therefore reach the save together.
    User().TryBuy(GD, 20, [] { User().matchesPlayed = 7; });
    // Stops at the first step where the backend shows the new balance and restarts there. If the
    // backend could move before the save, the reloaded profile would still have the old gold and
    // no match played.
    Scheduler::StepUntil([] { return BackendBalance(GD) != SmallContent::startingGold; });

    Restart();
    EXPECT_EQ(User().Get(GD), SmallContent::startingGold - 20);
    EXPECT_EQ(User().matchesPlayed, 7);
}

TEST_F(BalancesTest, BoughtTokensAddToThoseThatRefilledMeanwhile)
{
    ASSERT_TRUE(Connect());
    ZBBackend::SpendEnergyOnMatch(8, {}, {});
    Settle();
    Clock::Skip(TimeSpan::FromHours(2));
    // The refill of the two hours is not yet in the profile: 10 less 8 is still 2. The earning
    // below must therefore not write 2 + 5 over the 4 tokens that have come back meanwhile.
    ASSERT_EQ(User().Get(EC), 2);

    Earn(EC, 5);
    Settle();
    ExpectEverywhere(EC, 2 + 4 + 5);
    // Bought tokens may go past the maximum: 2 + 4 + 5 gives 11 with a maximum of 10.
    EXPECT_EQ(User().challengeEnergyData->energyLeft, 11);
    EXPECT_EQ(User().challengeEnergyData->energyMax, SmallContent::maxTokens);
}

TEST_F(BalancesTest, TokensGoOnRefillingWhileTheirBalanceIsUnconfirmed)
{
    for (const bool restarts : {false, true}) {
        WipeAndRestart();
        ASSERT_TRUE(Connect());
        ZBBackend::SpendEnergyOnMatch(8, {}, {});
        Settle();
        Earn(EC, 1);
        // Stops as soon as the earned token is listed as unconfirmed and cuts the backend off
        // there, so the entry stays open, which the assertion below makes sure of.
        ASSERT_TRUE(Scheduler::StepUntil([] { return User().balanceLedger.unconfirmed.contains(EC); }));
        SetBackendUp(false);
        Settle();
        ASSERT_FALSE(User().balanceLedger.IsSettled());

        // The time passes during the outage. In both rounds the 2 tokens left, the 1 earned and
        // the 4 refilled must add up to 7, whether the open entry is kept in memory or read back
        // from the save.
        Clock::Skip(TimeSpan::FromHours(2));
        SetBackendUp(true);
        if (restarts) {
            Restart();
            ASSERT_TRUE(Connect());
        }
        Scheduler::StepFor(16);
        ExpectEverywhere(EC, 2 + 1 + 4);
    }
}

TEST_F(BalancesTest, ARefusedSpendFailsOnceAndTakesNothing)
{
    ASSERT_TRUE(Connect());
    int completed = 0;
    int failed = 0;
    // Asks for one token more than there is, so the whole spend must be refused and not cut down
    // to what is left.
    ZBBackend::SpendEnergyOnMatch(SmallContent::maxTokens + 1, Counting(completed), Counting(failed));
    Settle();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
    ExpectEverywhere(EC, SmallContent::maxTokens);
}

TEST_F(BalancesTest, ADamagedBackendIsRebuiltFromTheSave)
{
    ASSERT_TRUE(Connect());
    Earn(GD, 400);
    // Brings the cash to exactly 0. After the rebuild 0 has to count as a real balance and not as
    // a missing one that gets the starting amount.
    Earn(CR, -SmallContent::startingCash);
    Progress().trophiesProgress.points = 120;
    Progress().dailyRewards.save = {.level = 9, .time = 1000};
    Settle();

    RestartWithDamagedBackend();
    ASSERT_TRUE(Connect());
    // The calendar and the leaderboard are asked for from the backend after the new connection, so
    // the 9 and the 120 show that progress is rebuilt along with the balances.
    Answers<DailyRewardSave> calendar;
    ZBBackend::GetDailyRewardProgress(MPCenter::PlayerID, calendar.Add(), {});
    Answers<platform::Leaderboard> boards;
    ZBBackend::RequestLeaderboard(boards.Add(), "Trophies");
    Settle();

    // Makes sure that the damage was noticed; otherwise the checks below could pass with an intact
    // file.
    EXPECT_TRUE(log.Has("file is damaged"));
    ExpectEverywhere(GD, SmallContent::startingGold + 400);
    ExpectEverywhere(CR, 0);
    EXPECT_EQ(calendar.at(0).level, 9);
    EXPECT_EQ(boards.at(0).at(0).statValue, 120);
}

TEST_F(BalancesTest, GoingBackToAnEarlierBackendDoesNotBringBackItsBalances)
{
    // The chosen file is put in after Restart and before Connect, so the login already goes to it.
    const auto playOn = [this](const char* file, int change) {
        Restart();
        platform::Get().backend = std::make_unique<platform::LocalBackend>(folder.Path() / file, content);
        ASSERT_TRUE(Connect());
        Earn(GD, change);
        Settle();
    };
    playOn("first.db", 100);
    playOn("second.db", -120);
    // This file last saw the starting gold plus 100. The save must carry its own sum over: 100 -
    // 120 + 1 gives -19, where trusting the file would give 101.
    playOn("first.db", 1);
    ExpectEverywhere(GD, SmallContent::startingGold - 19);
}

TEST_F(BalancesTest, ANewAccountTakesTheBalancesOfASaveThatNeverHadOne)
{
    // Sets the gold before the first connection, so there is no account yet whose starting amount
    // could compete with it.
    User().Set(GD, 777);
    ASSERT_TRUE(Connect());
    Settle();
    ExpectEverywhere(GD, 777);
}

TEST_F(BalancesTest, ANewSaveAddsItsEarningsToTheAccountItFinds)
{
    ASSERT_TRUE(Connect());
    Earn(GD, 5000);
    Settle();

    RestartWithoutTheSave();
    // Earned by the new save before it knows the account. Only these 10 may be added to the 5000
    // and the starting gold found there, not the new save's own starting gold.
    Earn(GD, 10);
    ASSERT_TRUE(Connect());
    Settle();
    ExpectEverywhere(GD, SmallContent::startingGold + 5010);
}

TEST_F(BalancesTest, RestoringAnOldCopyDoesNotRefundLaterSpending)
{
    ASSERT_TRUE(Connect());
    Earn(GD, 100);
    // The copy holds the gold at 100 above the start, before the 130 are spent, so putting it back
    // raises the profile's balance by 130.
    const std::string copy = ZBBackend::GetStringFromData(User());
    Earn(GD, -130);
    Settle();

    User() = ZBBackend::GetDataFromString<ZBUserData>(ZBBackend::SAVE_DATA_USER, copy).value();
    // Loads the balances again, which gives the ledger its chance to set the restored profile
    // right: 100 - 130 leaves 30 below the start.
    ZBBackend::GetInventory();
    Settle();
    ExpectEverywhere(GD, SmallContent::startingGold - 30);
}

TEST_F(BalancesTest, SubscribersHearEveryLoadAndAHandlerOnlyItsOwn)
{
    // Replaced before Connect, so that the new account knows one currency only. The others must
    // then arrive as 0 and not be left out of the result.
    content->currencies = {{"GD", 5}};
    ASSERT_TRUE(Connect());
    Scope screen;
    Answers<ZBCurrenciesData> balances;
    int handled = 0;
    ZBBackend::GetCurrencyData(screen, balances.Add());
    ZBBackend::GetInventory(Counting(handled));
    ZBBackend::GetInventory();
    Settle();

    EXPECT_EQ(handled, 1);
    // The subscriber gets three sets of balances from the three calls above, while the handler
    // given to one GetInventory runs once.
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances[0].dict, (std::map<CurrencyType, int>{{CR, 0}, {GD, 5}, {EE, 0}, {EC, 0}}));
    EXPECT_EQ(balances[0].challengeEnergyData->energyMax, 0);
}

TEST_F(BalancesTest, AGiftIsGrantedOnceWhereverItsClaimIsCutShort)
{
    // Claims the first item that the backend reports and books 1 XP if that succeeds. With nothing
    // left to claim it does nothing, so it can simply be called again after a restart.
    const auto claimGift = [] {
        if (!ZBBackend::HasInventoryItems())
            return;
        ZBReward gift(ZBReward::eRewardType::pack, 0, "gift");
        gift.instanceId = ZBBackend::inventoryItemsCached.front().instanceId;
        ZBBackend::ClaimInventoryItem(gift, [](bool isClaimed) { User().AddCurrency(XP, isClaimed ? 1 : 0); });
    };
    // Cuts the claim off after 0 to 3 steps, so the restart falls at different points of the
    // exchange.
    for (int steps = 0; steps < 4; ++steps) {
        SCOPED_TRACE(fmt::format("after {} steps", steps));
        WipeAndRestart();
        ASSERT_TRUE(Connect());
        claimGift();
        for (int step = 0; step < steps; ++step)
            Scheduler::Step();

        Restart();
        ASSERT_TRUE(Connect());
        claimGift();
        Settle();
        // 0 would mean that the gift was lost with the interrupted claim, and 2 that it was
        // granted both before and after the restart.
        EXPECT_EQ(User().Get(XP), 1);

        // Without the save only the backend can tell whether the gift is still there, so this
        // shows that it was used up on that side too.
        RestartWithoutTheSave();
        ASSERT_TRUE(Connect());
        EXPECT_FALSE(ZBBackend::HasInventoryItems());
    }
}

TEST_F(BalancesTest, AnItemIsClaimedOnceEvenWhenThatTakesASignIn)
{
    ASSERT_TRUE(Connect());
    ZBReward gift(ZBReward::eRewardType::pack, 0, "gift");
    gift.instanceId = ZBBackend::inventoryItemsCached.at(0).instanceId;
    ZBReward pass = gift;
    pass.rewardType = ZBReward::eRewardType::battlepass;

    // The claims are made while signed out and before any of them is answered, so they all wait
    // for the same sign-in.
    MPCenter::isLoggedIn = false;
    Answers<bool> claims;
    for (const ZBReward& reward : {pass, gift, gift})
        ZBBackend::ClaimInventoryItem(reward, claims.Add());
    Settle();
    // The three share one instance id. The battle pass claim does not use up the gift, the first
    // gift claim does, and the second finds nothing left.
    EXPECT_THAT(claims, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(ZBBackend::HasInventoryItems());
}

} // namespace
} // namespace luminars
