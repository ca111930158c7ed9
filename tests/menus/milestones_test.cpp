#include "menus/modes/ui_milestones_group.h"
#include "support/interface_fixture.h"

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

} // namespace
} // namespace luminars
