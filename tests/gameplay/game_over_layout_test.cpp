/*
 * Sets each match result in turn and checks that the game-over layout puts the winner's figure on
 * its marked spot and the loser's at a height of -50.
 */
#include "gameplay/game_over_character_layout_logic.h"
#include "support/match_scene_fixture.h"

namespace luminars {
namespace {

using GameOverLayoutTest = MatchSceneFixture;

TEST_F(GameOverLayoutTest, OnlyTheWinningSidesFigureStaysInThePicture)
{
    Open();
    auto& layout = *Control().GetNode().GetInChildren<GameOverCharacterLayoutLogic>();
    const Vec3 winnerPos = layout.GetNode().Find("winnerPos")->Position();
    // The second pass starts with the bowler already sunk by the first, so it also checks that a
    // hidden figure comes back.
    for (const bool battersWon : {true, false}) {
        Match().matchResult = battersWon ? ZBMatch::Result::BattingTeamWon : ZBMatch::Result::BowlingTeamWon;
        layout.Setup(Control());
        // The panel does it at two of its stages.
        layout.OnlyShowBatter();
        layout.OnlyShowBatter();
        EXPECT_EQ((battersWon ? Control().batter1 : Control().bowler)->Position(), winnerPos);
        EXPECT_FLOAT_EQ((battersWon ? Control().bowler : Control().batter1)->Position().y, -50);
    }
}

} // namespace
} // namespace luminars
