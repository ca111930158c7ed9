#include "match/randomise_singleplayer_matches.h"
#include "menus/modes/ui_milestones_group.h"
#include "support/interface_fixture.h"
#include "support/menus_fixture.h"

#include <algorithm>

namespace luminars {
namespace {

using Milestones = InterfaceFixture;

// They are placeholders: a group holds its milestones, and pressing one does no harm.
TEST_F(Milestones, AreButtonsThatDoNothingYet)
{
    auto& group = canvas->Add(ui::Make<UIMilestonesGroup>().Size(600, 200));
    for (int index = 0; index < 3; ++index)
        group.Add(ui::Make<UIMilestonesButton>().Size(150, 150).Bind(group.buttons, "milestone"));
    robot.Step();
    ASSERT_TRUE(robot.Tap("#milestone[2]"));
    robot.Step();
    EXPECT_EQ(group.buttons.size(), 3u);
    EXPECT_TRUE(group.buttons[2]);
}

using RandomMatchesScreen = MenusFixture;

// The list is filled once a run and kept over a second opening. The delete button leaves no matches until the next
// start, and the list says so at once.
TEST_F(RandomMatchesScreen, ListsTheMatchesOnceAndShowsThemDeleted)
{
    Start();
    const auto rows = [] {
        const auto buttons = Menus().menuSystem->CurrentMenu()->GetAllInChildren<ui::Button>();
        return static_cast<int>(
            std::ranges::count_if(buttons, [](const ui::Button* button) { return button->name == "matchButton"; }));
    };
    const auto open = [&] {
        Menus().menuSystem->GoToMenu(ScreenType::Menu_RandomMatches);
        robot.Wait(1);
        EXPECT_TRUE(IsOn(ScreenType::Menu_RandomMatches));
    };
    open();
    EXPECT_EQ(rows(), 3);
    const auto made = RandomiseSingleplayerMatches::randomMatches;
    ASSERT_TRUE(robot.Tap("#btnBack"));
    open();
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(RandomiseSingleplayerMatches::randomMatches, made);
    ASSERT_TRUE(robot.Tap("#btnDeleteMatches"));
    robot.Wait(0.5f);
    EXPECT_EQ(rows(), Count(Progress().randomisedMatches));
    EXPECT_EQ(rows(), Count(RandomiseSingleplayerMatches::randomMatches));
    EXPECT_TRUE(robot.Sees("\"There are no matches to show\""));
}

} // namespace
} // namespace luminars
