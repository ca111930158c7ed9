/*
 * Checks the scenes that show cricketers as figures behind the menus: which figure and camera are
 * active, what the figure wears and where it lands on the canvas. SetUp creates an eleven, takes
 * the first player of its team and adds a controller to the root scene. The tests show scenes
 * through that controller or through the older stages, and step the scenes where a camera or an
 * animation has to catch up.
 */
#include "art/figure/cricketer_creator.h"
#include "core/cricketer.h"
#include "engine/gfx/camera.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "menus/three_dee_menu_objects.h"
#include "support/rules_fixture.h"

namespace luminars {
namespace {

class ThreeDeeTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        GiveEleven();
        team = Squad().GetTeam(true);
        cricketer = MasterCricketerList::GetCricketer(team->players.front());
        threeDee = ThreeDeeController::AddTo(Scenes::Root());
    }

    void TearDown() override
    {
        RulesFixture::TearDown();
        // The window size is shared by the whole process, so a test that changed it must put it
        // back for the next one.
        Screen::SetSize(Screen::defaultSize);
    }

    std::shared_ptr<ZBTeam> team;
    const Cricketer* cricketer = nullptr;
    Handle<ThreeDeeController> threeDee;
};

TEST_F(ThreeDeeTest, OneSceneShowsAtATimeAndIsUsedAgain)
{
    auto& one = threeDee->Show<ThreeDeeCharacterOne>(cricketer, team, true);
    one.SetCricketerBatter();
    EXPECT_EQ(one.cricketer->GetEquipment(), Equipment::Batter());
    EXPECT_EQ(one.cricketer->MyCricketer(), cricketer);

    auto& two = threeDee->Show<ThreeDeeCharacterTwo>(cricketer, team);
    EXPECT_FALSE(one.IsActive());
    EXPECT_TRUE(two.cricketer1->IsActiveInHierarchy());
    // The second figure stays hidden until SetCricketer2 gives it somebody to show.
    EXPECT_FALSE(two.cricketer2->IsActiveInHierarchy());
    two.SetCricketer2(cricketer, team);
    EXPECT_TRUE(two.cricketer2->IsActiveInHierarchy());

    // The same address proves that the scene is reused. Its batting gear from the first showing
    // must not linger, hence the check for the cap.
    EXPECT_EQ(&threeDee->Show<ThreeDeeCharacterOne>(cricketer, team, false), &one);
    EXPECT_FALSE(two.IsActive());
    EXPECT_EQ(one.cricketer->GetEquipment(), Equipment::CapOnly());
}

TEST_F(ThreeDeeTest, TheFigureStandsInItsAreaInAnyWindowAndGoesWithIt)
{
    // The area spans x from 200 to 700 and y from 150 to 850. Its middle is x = 450, with the feet
    // expected near the lower edge at 825 and the head near the upper one at 160.
    auto& area = Scenes::Root().CreateChild<ui::Canvas>().Add(ui::Stack().Place(200, 150, 500, 700));
    auto& scene = threeDee->Show<ThreeDeeCharacterOne>(cricketer, team, false);
    scene.StandIn(area);
    scene.CustomiseRotate(70);
    for (const glm::ivec2 window : {glm::ivec2(1280, 720), {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(window);
        Scenes::Step();
        // Pixels are turned into canvas units, so the same expected points hold for all three
        // window shapes.
        const auto onCanvas = [](Vec3 point) {
            return ui::Canvas::FromPixels(*gfx::Camera::Main()->WorldToScreen(point));
        };
        EXPECT_LT(glm::distance(onCanvas({0, 0, 0}), Vec2(450, 825)), 15);
        EXPECT_LT(glm::distance(onCanvas({0, 2, 0}), Vec2(450, 160)), 15);
    }
    area.SetActive(false);
    // The camera goes at the next step after the area is hidden, so the check needs this one.
    Scenes::Step();
    EXPECT_EQ(gfx::Camera::Main(), nullptr);
}

TEST_F(ThreeDeeTest, TheOlderStagesStartHiddenAndShowOneAtATime)
{
    auto& stages = Scenes::Root().CreateChild<ThreeDeeMenuObjects>();
    EXPECT_EQ(gfx::Camera::Main(), nullptr);

    stages.ShowSeriesMapCharacters(team->players, team);
    // The last figure must match the player at the same index, which shows that the figures follow
    // the team's order.
    const auto& last = stages.cricketersSeriesMap.back();
    EXPECT_EQ(last->MyCricketer(),
              MasterCricketerList::GetCricketer(team->players[stages.cricketersSeriesMap.size() - 1]));
    Scenes::Step(60);
    EXPECT_EQ(last->GetAnimator().CurrentClip(), "SuperIdle");

    stages.ShowMainHub(cricketer, team);
    EXPECT_FALSE(last->IsActiveInHierarchy());
    EXPECT_EQ(stages.mainHub->cam, gfx::Camera::Main());

    stages.HideAll();
    // There is no second cricketer here, so the figure at the back has to stay hidden.
    stages.matchSetup->Show(cricketer, nullptr, team, nullptr);
    EXPECT_TRUE(stages.matchSetup->mySquadCricketer->IsActiveInHierarchy());
    EXPECT_FALSE(stages.matchSetup->mySquadCricketerBack->IsActiveInHierarchy());
}

} // namespace
} // namespace luminars
