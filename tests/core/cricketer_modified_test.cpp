/*
 * Follows one player card through contracts, experience, upgrades, match statistics and the
 * criteria that count cards. Simple rules are checked on a card built straight from an id, while
 * timed renewal, loans and matches go through Squad(), which holds its cards by pointer. The
 * user's balance, the server settings and the backend's tier list lie outside the card, so a test
 * sets them before the call that depends on them.
 */
#include "core/cricketer_criteria.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "services/zb_server_settings.h"
#include "small_roster.h"

namespace luminars {

namespace {

using CardTest = SmallRosterFixture;

TEST_F(CardTest, RenewalFillsToTheCapAndNeverShortens)
{
    // In each row the matches left become the largest of what was left, what was bought and 10: 3
    // and 5 give 10, 3 and 25 give 25, 25 and 5 stay at 25. A renewal is worthwhile where that
    // result exceeds the old count.
    const struct {
        int left, bought, expectedLeft;
        bool isWorthwhile;
    } cases[] = {{3, 5, 10, true}, {3, 25, 25, true}, {0, 1, 10, true}, {25, 5, 25, false}, {10, 10, 10, false}};
    for (const auto& [left, bought, expectedLeft, isWorthwhile] : cases) {
        CricketerModified card(1);
        card.contractMatchesLeft = left;
        EXPECT_EQ(card.IsRenewalWorthwhile(bought), isWorthwhile) << left << " + " << bought;
        int renewals = 0;
        // The event is shared by all cards, so the listener compares addresses. Declared last and
        // inside the loop, the scope is destroyed before the card and the counter that the
        // listener refers to.
        Scope listening;
        CricketerModified::OnContractRenewed.Subscribe(
            listening, [&](const CricketerModified& renewed) { renewals += &renewed == &card; });
        card.RenewContract(bought);
        EXPECT_EQ(renewals, 1);
        EXPECT_EQ(card.contractMatchesLeft, expectedLeft);
        // The duration records the plain sum: 3 left and 25 bought give 28, although 25 can be
        // played.
        EXPECT_EQ(card.contractDuration, left + bought);
        EXPECT_EQ(card.GetRefillCost(), 0);
    }
}

TEST_F(CardTest, FreeRenewalWaitsItsHoursEvenAcrossARestart)
{
    Grant({1});
    Squad().cricketersList[0]->ReduceContract(99);
    EXPECT_EQ(Squad().cricketersList[0]->GetRefillCost(), 5000);
    ZBMainData::SaveFile();

    // 3.9 hours are too few and 4.1 in all are enough, which brackets the wait without resting on
    // its exact edge.
    Clock::Skip(TimeSpan::FromHours(3.9));
    Restart();
    Squad().CheckAndRenewContracts();
    EXPECT_FALSE(Squad().IsFirstXIMatchReady());

    Clock::Skip(TimeSpan::FromHours(0.2));
    Squad().CheckAndRenewContracts();
    EXPECT_EQ(Squad().cricketersList[0]->contractMatchesLeft, 10);
}

TEST_F(CardTest, LoanLosesOneMatchAtATime)
{
    Squad().AddCricketerLoan(Roster(1), 2);
    CricketerModified& card = *Squad().cricketersList[0];
    EXPECT_FALSE(card.IsRenewalWorthwhile(25));
    // The argument does not matter for a loan: 3 takes one of the two matches, and even 0 takes
    // the other.
    card.ReduceContract(3);
    EXPECT_FALSE(card.IsContractExpired());
    card.ReduceContract(0);
    EXPECT_TRUE(card.IsContractExpired());

    // Nothing renews a loan, so the free renewal, which the clock looks for each second, leaves it alone.
    int renewals = 0;
    Scope listening;
    CricketerModified::OnContractRenewed.Subscribe(listening, [&](const CricketerModified&) { ++renewals; });
    Clock::Skip(TimeSpan::FromDays(30));
    EXPECT_FALSE(card.CanAutoFreeRenewContract());
    Squad().CheckAndRenewContracts();
    EXPECT_EQ(renewals, 0);
    EXPECT_TRUE(card.IsContractExpired());
}

TEST_F(CardTest, LevelUpIsReportedOnlyWhenTheMarkIsCrossed)
{
    // xp is the total after the gain, so the card started at xp - gain. 150 after gaining 60
    // started at 90 and crossed 100, while 150 after gaining 50 started on 100 and crosses
    // nothing.
    const struct {
        int xp, gain;
        bool expected;
    } cases[] = {{0, 0, false}, {99, 50, false}, {100, 1, true}, {150, 60, true}, {150, 50, false}};
    for (const auto& [xp, gain, expected] : cases) {
        CricketerModified card(1);
        card.xp = xp;
        EXPECT_EQ(card.DidLevelUpWithXPGained(gain), expected) << xp << " after gaining " << gain;
    }
}

TEST_F(CardTest, UpgradesCarrySurplusPointsAndStopAtTheirCaps)
{
    CricketerModified card(4);
    card.UpgradeFromOtherCricketer(CricketerModified(2));
    card.UpgradeFromOtherCricketer(CricketerModified(16));
    ASSERT_TRUE(card.CanUpgradeLevel());
    EXPECT_EQ(card.GetUpgradeCost(), 800);
    card.UpgradeLevel();
    // The level takes just the points it needs from the two cards, and the 5 left over stay for
    // the next one.
    EXPECT_EQ(card.upgradePoints, 5);
    EXPECT_EQ(card.GetMaxContracts(), 12);

    ZBServerSettings::Override("satl", "1");
    card.AddConfidencePoints(350);
    EXPECT_FALSE(card.ShouldShowUpgradeNotify());
    User().Set(CurrencyType::CR, card.GetConfidenceUpgradeCost());
    EXPECT_TRUE(card.ShouldShowUpgradeNotify());
    card.UpgradeConfidenceLevel();
    // The step cost 350 - 250 = 100 points, yet the total still reads 350.
    EXPECT_EQ(card.upgradeConfidencePoints, 250);
    EXPECT_EQ(card.GetConfidenceUpgradePointsTotal(), 350);
    EXPECT_TRUE(card.CanUpgradeConfidenceLevel());

    card.upgrades.AddImprovement(CricketerUpgrades::Kind::eUpgradeType::stamina, 1);
    EXPECT_EQ(card.upgrades.GetStaminaLevel().staminaMax, 150);
    EXPECT_FALSE(card.HasImprovementTokens());
    // The 250 points that allowed a further level before the stamina improvement no longer do, now
    // that no token is left.
    EXPECT_FALSE(card.CanUpgradeConfidenceLevel());
}

TEST_F(CardTest, LevelsPastTheTableReadItsLastRow)
{
    for (const int level : {149, 5000, std::numeric_limits<int>::max()}) {
        CricketerModified card(missingId);
        card.oldShittyUpgradeLevel = card.upgradeConfidenceLevel = level;
        // Points at the integer maximum rule out a shortage as the reason for the refusals below.
        card.upgradePoints = card.upgradeConfidencePoints = std::numeric_limits<int>::max();
        EXPECT_FALSE(card.CanUpgradeLevel());
        EXPECT_FALSE(card.CanUpgradeConfidenceLevel());
        EXPECT_EQ(card.GetMaxContractsAfterUpgrade(), 121);
        EXPECT_EQ(card.GetUpgradeCost(), 4000000);
        EXPECT_GT(card.GetNextConfidenceUpgradePointsTotal(), 0);
    }
}

TEST_F(CardTest, MatchBooksOnlyThePlayersOwnInnings)
{
    // Both sides field the same eleven, so an id occurs in both innings and cannot tell whose runs
    // they are.
    const std::vector<int> eleven = {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13};
    Grant(eleven);
    const auto rivals = ZBTeam::Create("Same", "Faces", eleven, Cards(eleven));
    const auto match = DownloadMatchData::DebugSetupMatch({.matchID = "test",
                                                           .ballsLeft = 30,
                                                           .opponentOverall = 70,
                                                           .opponentTeam = rivals,
                                                           .myTeam = Squad().GetTeam(true),
                                                           .matchType = ZBMatchData::eMatchType::pvpHighestScore},
                                                          ZBMatchParticipant{"rival", "Rival", rivals});
    ASSERT_TRUE(match);

    ZBBatter& mine = match->GetInning(*match->GetPlayerParticipant())->battingTeam.batters[0];
    mine.SetScore(64);
    mine.ballsFaced = 40;
    ZBBatter& theirs = match->GetInning(*match->GetOpponentParticipant())->battingTeam.batters[0];
    ASSERT_EQ(theirs.id, mine.id);
    theirs.SetScore(101);
    theirs.outStatus = ZBBatter::HowOut::Bowled;

    const CricketerModified& card = *Squad().cricketersList[0];
    EXPECT_EQ(card.GetStatsText(), "No matches played");
    Squad().MatchComplete(*match);
    // The strike rate is 64 / 40 * 100 = 160.00. The star marks an innings without a dismissal,
    // and with none to divide by, the average is the runs themselves. The rival's 101 would have
    // shown as the high score.
    EXPECT_EQ(card.GetStatsText(),
              "1 Match\n64 Runs\n64*(40) High score\n64.00 Average\n160.00 Strike rate\n1 half-century");
    EXPECT_EQ(card.xp, match->GetCricketerXP(card.id));
}

TEST_F(CardTest, CriteriaCountTheCardsThatMeetThem)
{
    const CricketerList cards = Cards({1, 2, 7, 8, 9, 14, missingId});
    cards[0]->upgradeConfidenceLevel = 3;

    using enum CricketerCriteria::CriteriaTypeEnum;
    // The last number of a row is both the criteria's own count and the expected result. An
    // unreadable level matches the six cards still at the starting level, and cards 7 and 9 reach
    // 3 because the repeated 7 counts twice.
    const CricketerCriteria cases[] = {
        {"batters", Batter, "", 2},
        {"keepers", Keeper, "", 2},
        {"nation in any case", Nationality, "SOUTHAFRICA", 1},
        {"level", Level, "3", 1},
        {"unreadable level", Level, "x", 6},
        {"rare counts as base", CardType, "gold", 2},
        {"base does not count as rare", CardType, "goldRare", 1},
        {"unknown tier", CardType, "tin", 0},
        {"repeated id", SpecificPlayer, "7,7,3,9", 3},
        {"band", BattingOrderLow, "", 2},
        {"women", Women, "", 0},
    };
    for (const CricketerCriteria& criteria : cases)
        EXPECT_EQ(criteria.GetMatchingCricketers(cards), criteria.criteriaCount) << criteria.nameCopy;

    // Letting silverRare count as gold lifts the two gold matches above to the three required.
    const ZBPlayerCardTypes serverTier{.id = "silverRare", .canCountAsOtherCardType = {"gold"}};
    ZBBackend::playerCardTypesFromServer = {&serverTier};
    EXPECT_TRUE((CricketerCriteria{"", CardType, "gold", 3}.IsCriteriaMet(cards)));
}

} // namespace

} // namespace luminars
