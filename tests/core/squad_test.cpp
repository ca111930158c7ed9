/*
 * Checks how a squad is rated, ordered, cleared of duplicates and saved, and how a team is read
 * from it. Cards enter through grants and loans, filling the eleven first and then the bench, or
 * are put straight into the two lists when a test needs a state that granting would tidy up.
 * Results are mostly compared as lists of ids, so the order of the cards is part of what is
 * checked. Some tests call Restart in between to see that the lists outlast it.
 */
#include "match/zb_bowling_team.h"
#include "small_roster.h"

#include <gmock/gmock.h>

namespace luminars {

namespace {

using testing::ElementsAre;
using SquadTest = SmallRosterFixture;

// Five batters, the keeper in sixth place and five bowlers, each group from strongest to weakest.
// This is also the order in which ApplyRecommendedSquad lays out these cards, and other tests rely
// on index 5 being the keeper.
const std::vector<int> eleven = {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13};

TEST_F(SquadTest, TeamIsRatedByRolesAndChemistry)
{
    Grant(eleven);
    // The batters and the keeper make 85+84+80+70+68+62 = 449, and 449/6 is cut to 74. The five
    // bowlers average 365/5 = 73. A mean over these eleven ratings would be 814/11 = 74, so an
    // overall of 73 tells the two ways of counting apart.
    EXPECT_EQ(Squad().GetBattingOvr(), 74);
    EXPECT_EQ(Squad().GetBowlingOvr(), 73);
    EXPECT_EQ(Squad().GetOvr(), 73);

    // 40 for the nation, 14 for the run of bronze cards, and 22 for the order, where the seventh place earns nothing.
    Progress().trophiesProgress.points = 100;
    const auto team = Squad().GetTeam(true);
    EXPECT_EQ(team->GetOvr(), 76);
    EXPECT_EQ(team->chemistryScore, 76);
    EXPECT_EQ(team->GetChemistryForPlayer(0), 5);
    EXPECT_EQ(team->GetChemistryForPlayer(Roster(9)), 6);
    // Card 14 is not in this team, so it has no chemistry there.
    EXPECT_EQ(team->GetChemistryForPlayer(Roster(14)), 0);

    team->SetOverallOverride(50);
    EXPECT_EQ(team->Copy()->GetOvr(), 50);
    // The unknown card adds nothing but still counts as a player: 85/2 is cut to 42.
    EXPECT_EQ(ZBTeam::GetOvr(Cards({1, missingId})), 42);
}

// Without a keeper the weakest bowler keeps, but one of 99 or more is never counted as weak.
TEST_F(SquadTest, TheKeeperIsTheFirstKeeperElseTheWeakestBowlerUnder99)
{
    // The roster must be loaded again once rows are added. Card 22 matches 23 with the ball and is
    // one point lower with the bat.
    rows.insert(rows.end(), {{20, "bowl", 40, 100}, {21, "bowl", 40, 99}, {22, "bowl", 40, 40}, {23, "bowl", 41, 40}});
    LoadRoster();
    // The first side has two keepers, and 8 wins by standing before 7. In the last side nobody is
    // under 99, so the choice falls on the first card, though it is the stronger bowler.
    const std::pair<std::vector<int>, int> cases[] = {
        {{9, 8, 14, 7}, 8}, {{9, 10, 14, 13}, 14}, {{21, 22, 23}, 22}, {{20, 21}, 20}};
    for (const auto& [side, keeper] : cases) {
        SCOPED_TRACE(testing::PrintToString(side));
        EXPECT_EQ(ZBBowlingTeam(Cards(side)).GetKeeper()->intID, keeper);
    }
}

TEST_F(SquadTest, TableTeamGrowsWithItsLevel)
{
    // In these cases each level adds a point to 70, and level 13 lands exactly on the maximum of
    // 83.
    for (const auto& [level, overall] : {std::pair(0, 70), {1, 71}, {6, 76}, {13, 83}})
        EXPECT_EQ((ZBTeam{.overallRating = 70, .maxRating = 83, .level = level}.GetOvr()), overall);
}

TEST_F(SquadTest, TeamViewFollowsTheNameAndTheEleven)
{
    EXPECT_EQ(Squad().GetTeam()->GetName(), "... ....");
    Squad().SetTitle({"Royal"});
    Squad().SetSubtitle({"Kites"});
    Squad().SetUseCityName(false);
    EXPECT_EQ(Squad().GetTeam()->GetName(), "Royal Kites");

    Grant({4, 1});
    Squad().SwapCricketer(Squad().cricketersList[0], Squad().cricketersList[1]);
    EXPECT_THAT(Ids(Squad().GetTeam()->cricketerModifieds), ElementsAre(1, 4));
    EXPECT_EQ(Squad().GetTeam()->GetBestPlayer(), Squad().cricketersList[0]);
}

TEST_F(SquadTest, FurtherCardsGoToASortedBench)
{
    Grant(eleven);
    Squad().AddCricketerLoan(Roster(legendOfOne), 3);
    Grant({14, 8, 6});
    Restart();
    EXPECT_EQ(Ids(Squad().cricketersList), eleven);
    // The bench runs by rating, 82, 66 and 60, but the loaned card comes last in spite of its 95.
    EXPECT_THAT(Ids(Squad().cricketersBenchList), ElementsAre(8, 6, 14, legendOfOne));

    // Taking card 1 out opens a place, and the promoted card 6 goes to the end of the eleven
    // rather than into the gap.
    Squad().RemoveCricketer(Squad().cricketersList[0]);
    Squad().PromoteCricketerFromBench(Roster(6));
    Squad().RemoveCricketersFromBench(CricketerList{Squad().cricketersBenchList[0]});
    EXPECT_THAT(Ids(Squad().cricketersList), ElementsAre(2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 6));
    EXPECT_THAT(Ids(Squad().cricketersBenchList), ElementsAre(14, legendOfOne));
}

TEST_F(SquadTest, DuplicatesAreAbsorbed)
{
    Grant({1, 1});
    Squad().AddCricketerLoan(Roster(2), 3);
    Squad().AddCricketerLoan(Roster(2), 4);
    ASSERT_THAT(Ids(Squad().cricketersList), ElementsAre(1, 2));
    EXPECT_EQ(Squad().cricketersList[0]->xp, 450);
    EXPECT_EQ(Squad().cricketersList[0]->upgradeConfidencePoints, 450);

    // The reference is kept across the next grant, so the test also needs the loaned card to be
    // changed in place, not replaced.
    const CricketerModified& loaned = *Squad().cricketersList[1];
    EXPECT_EQ(loaned.MatchesLeft(), 7);
    Grant({2});
    EXPECT_FALSE(loaned.loaner);
    EXPECT_EQ(loaned.MatchesLeft(), 10);
}

TEST_F(SquadTest, BenchDuplicatesRewardOnceAndLeave)
{
    // The lists are set directly because AddCricketer would absorb these duplicates. The spare 1
    // rewards the card in the eleven and the second 4 rewards the first. Two cards are then
    // granted, and the experience must still be 450, not 900.
    Squad().cricketersList = Cards({1});
    Squad().cricketersBenchList = Cards({4, 1, 4});
    Grant({2, 3});
    ASSERT_THAT(Ids(Squad().cricketersBenchList), ElementsAre(4));
    EXPECT_EQ(Squad().cricketersBenchList[0]->xp, 450);
    EXPECT_EQ(Squad().cricketersList[0]->xp, 450);
}

TEST_F(SquadTest, BenchSwapKeepsAKeeperAndOneOfEachPerson)
{
    Grant(eleven);
    Grant({legendOfOne, 8});
    StartSeason({"squad_ovrBat", "squad_benchSwap"});
    int changes = 0;
    ZBSquad::OnPlayersChanged.Subscribe(Scope::Process(), [&] { ++changes; });

    using enum ZBSquad::ResultSwapError;
    const CricketerList xi = Squad().cricketersList;
    const CricketerPtr legend = Squad().cricketersBenchList[0];
    const CricketerPtr keeper = Squad().cricketersBenchList[1];
    // Card 7 is the only keeper in the eleven. The legend is the same person as card 1, so he
    // can't replace card 2 while card 1 is still playing, but he may replace card 1 itself.
    EXPECT_EQ(Squad().SwapBenchCricketer(xi[5], legend), MissingKeeper);
    EXPECT_EQ(Squad().SwapBenchCricketer(xi[1], legend), DuplicatePlayer);
    // The second card must come from the bench, and xi[2] is in the eleven.
    EXPECT_EQ(Squad().SwapBenchCricketer(xi[1], xi[2]), UnknownError);
    EXPECT_EQ(Squad().SwapBenchCricketer(nullptr, legend), UnknownError);
    EXPECT_EQ(Squad().cricketersList, xi);

    EXPECT_EQ(Squad().SwapBenchCricketer(xi[0], legend), NoError);
    EXPECT_EQ(Squad().SwapBenchCricketer(xi[5], keeper), NoError);
    EXPECT_EQ(changes, 2);
    // The quest sees the new eleven.
    EXPECT_EQ(QuestCount("squad_ovrBat"), 79);
    EXPECT_GT(QuestCount("squad_benchSwap"), 0);

    Restart();
    EXPECT_THAT(Ids(Squad().cricketersList), ElementsAre(legendOfOne, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(Ids(Squad().cricketersBenchList), ElementsAre(1, 7));
}

TEST_F(SquadTest, RecommendedSquadFillsThePlacesItCan)
{
    // The keeper is placed by rating: 82 puts card 8 third, between 84 and 80, while 62 puts card
    // 7 sixth. An expired card plays only if nobody can take its place, and a squad without a
    // keeper is given card 7.
    const struct {
        const char* what;
        std::vector<int> owned, expired, side, bench;
    } cases[] = {
        {"keeper in sixth place", {14, 13, 12, 11, 10, 9, 7, 6, 5, 4, 3, 2, 1}, {}, eleven, {6, 14}},
        {"keeper among the batters",
         {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13},
         {},
         {1, 2, 8, 3, 4, 5, 9, 10, 11, 12, 13},
         {}},
        {"one card of a person", {1, 7, legendOfOne}, {}, {legendOfOne, 7}, {1}},
        {"expired left out", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}, {1}, {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}, {1}},
        {"expired needed", eleven, {1}, eleven, {}},
        {"keeper granted", {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}, {}, eleven, {6}},
        {"unknown card kept", {missingId, 7}, {}, {7}, {missingId}},
        {"no cards", {}, {}, {7}, {}},
    };
    for (const auto& [what, owned, expired, side, bench] : cases) {
        // The cases share one squad, so the eleven left by the previous case has to go first.
        Squad().cricketersList.clear();
        Squad().cricketersBenchList = Cards(owned);
        for (const CricketerPtr& card : Squad().cricketersBenchList)
            card->contractMatchesLeft = Contains(expired, card->id) ? 0 : 5;
        Squad().ApplyRecommendedSquad();
        EXPECT_EQ(Ids(Squad().cricketersList), side) << what;
        EXPECT_EQ(Ids(Squad().cricketersBenchList), bench) << what;
    }
}

TEST_F(SquadTest, RecommendedSquadDoesWithoutAKeeperWhenTheRosterHasNone)
{
    std::erase_if(rows, [](const Row& row) { return row.role == "keep"; });
    LoadRoster();
    // Eleven cards with six bowlers: no keeper can be granted, so the last place must go to one of
    // the others.
    Grant({1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14});
    Squad().ApplyRecommendedSquad();
    EXPECT_TRUE(Squad().IsSquadFull());
}

// Fields are split by colons: the name is first, the logo second and the rating fourth. A rating
// that is absent or not a number reads as 0.
TEST(LeaderboardText, MissingAndBadFieldsReadAsNothing)
{
    EXPECT_EQ(ZBSquad::GetNameFromLeaderboardData("Royal Kites:logo"), "Royal Kites");
    EXPECT_EQ(ZBSquad::GetLogoFromLeaderboardData("Royal Kites:logo"), "logo");
    EXPECT_EQ(ZBSquad::GetLogoFromLeaderboardData(""), "");
    EXPECT_EQ(ZBSquad::GetOvrFromLeaderboardData("a:b:c:81"), 81);
    EXPECT_EQ(ZBSquad::GetOvrFromLeaderboardData("a:b:c:high"), 0);
    EXPECT_EQ(ZBSquad::GetOvrFromLeaderboardData("a:b"), 0);
}

} // namespace

} // namespace luminars
