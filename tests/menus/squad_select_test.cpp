/*
 * Drives the squad screen with simulated taps and checks which side it hands on to the match. The
 * fixture asks for two cricketers, and Open shows the screen with a callback that stores the
 * confirmed side in picked. Pick looks up where a cricketer's card stands at that moment and taps
 * it there. A test therefore calls Open before Pick, and reads picked after the finish button.
 */
#include "support/menus_fixture.h"
#include "widgets/debug_ui_player_list.h"

#include <fmt/format.h>

namespace luminars {
namespace {

using drive::Robot;

class SquadSelect : public MenusFixture {
protected:
    void SetUp() override
    {
        Start();
        match->opponentTeamID = "Team_WC15_England";
        match->maxCricketers = 2;
    }

    void Open()
    {
        Menus().GoToSquadSelect(match, [this](MatchDataPtr, CricketerList cards) { picked = cards; }, {});
        robot.Wait(1);
    }

    void Tap(std::string_view target) { EXPECT_EQ(robot.Tap(target).error, ""); }

    // Its place among the cards that can still be picked, or -1.
    static int PlaceOnBench(const CricketerPtr& cricketer)
    {
        int place = 0;
        for (const drive::Sighting& seen : drive::Survey()) {
            const auto* list = dynamic_cast<DebugUIPlayerList*>(seen.element);
            if (!list || list->name != "benchList")
                continue;
            for (const auto& card : list->cards) {
                // Cricketers are matched by pointer, so a card counts when it holds the squad's
                // own object and not an equal one.
                if (card->cricketerModified == cricketer)
                    return place;
                ++place;
            }
        }
        return -1;
    }

    void Pick(const CricketerPtr& cricketer) { Tap(fmt::format("#benchList/#card[{}]", PlaceOnBench(cricketer))); }
    static CricketerPtr Batter(int index = 0) { return Squad().cricketersList[index]; }
    static CricketerPtr Bowler() { return Squad().cricketersList.back(); }

    MatchDataPtr match = std::make_shared<ZBMatchData>();
    CricketerList picked;
};

TEST_F(SquadSelect, OnlyAFullSideThatCanBatAndBowlGoesToTheMatch)
{
    Open();
    Pick(Batter());
    EXPECT_FALSE(robot.Tap("#btnFinishSquadSelect"));
    Tap("#btnCompare");
    // The compare screen is a second way to the match and must refuse a side of one as well.
    EXPECT_FALSE(robot.Tap("#btnGoToMatch"));
    robot.PressKey(Key::Escape);

    Pick(Batter(1));
    Pick(Bowler());
    // The side was full with two batters, so the bowler's tap added nobody. The button takes the
    // tap, but a side without a bowler is not handed over.
    Tap("#btnFinishSquadSelect");
    EXPECT_TRUE(picked.empty());

    // Tapping the first chosen card takes Batter() out again, which frees a place for the bowler
    // and leaves Batter(1) in front.
    Tap("#matchSelectionTeamList/#card[0]");
    Pick(Bowler());
    Tap("#btnFinishSquadSelect");
    EXPECT_EQ(picked, (CricketerList{Batter(1), Bowler()}));
}

TEST_F(SquadSelect, TheChoiceAndTheCompletionOutlastAnotherScreen)
{
    Open();
    Pick(Bowler());
    Menus().GoToPlayNow();
    robot.Wait(1);
    robot.PressKey(Key::Escape);
    Pick(Batter());
    Tap("#btnFinishSquadSelect");
    // The bowler, picked before the detour, still comes first, and the callback given to Open
    // still fires.
    EXPECT_EQ(picked, (CricketerList{Bowler(), Batter()}));
}

TEST_F(SquadSelect, TheLastSideIsOfferedAgainWithoutThoseWhoHaveLeft)
{
    Open();
    Pick(Batter());
    Pick(Bowler());
    Tap("#btnFinishSquadSelect");
    Menus().GoBack();
    Open();
    EXPECT_TRUE(Robot::Sees("#playerCountText/\"2/2\""));

    Menus().GoBack();
    Squad().RemoveCricketer(Bowler());
    Open();
    EXPECT_TRUE(Robot::Sees("#playerCountText/\"1/2\""));
}

TEST_F(SquadSelect, RenewingTheElevenIsChargedOnceAndOnlyWhenAContractHasRunOut)
{
    // Run out just now, so that its free renewal is still hours away.
    Bowler()->ReduceContract(Bowler()->contractMatchesLeft);
    const int gold = User().Get(CurrencyType::GD);
    Open();
    EXPECT_EQ(PlaceOnBench(Bowler()), -1);

    Tap("#btnRenewEntireSquad");
    Tap("#Menu_PopupQuestion/#btnAccept");
    // Two gold pays for the renewal, and the button is gone afterwards, so it cannot be charged
    // again.
    EXPECT_EQ(User().Get(CurrencyType::GD), gold - 2);
    EXPECT_GE(PlaceOnBench(Bowler()), 0);
    EXPECT_FALSE(Robot::Sees("#btnRenewEntireSquad"));
}

} // namespace
} // namespace luminars
