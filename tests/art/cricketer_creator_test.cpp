/*
 * Tests a cricketer's figure: which clips play, where the bat and the ball hand go, how kits are
 * dressed and drawn, and which crest the logo view shows. The fixture puts a new figure under the
 * scene's root for each test. A test dresses it or sets triggers, moves the scene on with
 * Scenes::Step where time matters, and then reads the animator, the kit's design or a picture.
 */
#include "art/figure/cricketer_creator.h"

#include "art/figure/figure_clips.h"
#include "art/figure/kit_patterns.h"
#include "art/figure/render_kit_icon.h"
#include "art/figure/zb_logo_creator.h"
#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "data/sheet_kits.h"
#include "data/sheet_logos.h"
#include "data/sheet_team.h"
#include "engine/gfx/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pictures.h"
#include "support/pictures_fixture.h"
#include "support/rules_fixture.h"

#include <set>

namespace luminars {
namespace {

using Record = ZBDataTypes::ZBCricketer;
using enum CricketerCreator::eAnimationTrigger;

class FigureTest : public WithPictures<RulesFixture> {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        figure = &CricketerCreator::AddTo(Scenes::Root());
    }

    template <class Test>
    static const Cricketer* FirstWho(Test test)
    {
        // The search result is used without a check for the end, so a test may ask only for a kind
        // that the table has.
        return MasterCricketerList::GetCricketer(std::ranges::find_if(ZBData::zBCricketer, test)->intID);
    }

    const std::string& Clip() const { return figure->GetAnimator().CurrentClip(); }
    const art::KitDesign& Design() const { return figure->kitCreator.Design(); }

    // Bound when the fixture is constructed, before SetUp runs, so the team table must have a row
    // by then.
    const ZBTeam& team = *ZBData::team.begin();
    CricketerCreator* figure = nullptr;
};

TEST_F(FigureTest, TheBatAndTheBowlingArmChooseTheClips)
{
    const Cricketer* leftArmer = FirstWho([](const Record& row) { return row.bowling == Record::eBowling::lfast; });
    figure->Create(leftArmer, team, Equipment::Bare());
    EXPECT_EQ(figure->GetAnimator().Clips(), art::FielderBowlerClips(true));
    EXPECT_LT(figure->BallHandPosition().x, 0);
    figure->SetAnimationTrigger(Idle);

    // The same trigger counts again for another set.
    figure->Create(leftArmer, team, Equipment::Batter());
    figure->SetAnimationTrigger(Idle);
    Scenes::Step();
    EXPECT_EQ(Clip(), "BatterStance");

    figure->CreateAnon(ZBBackend::GetKit(team.kitID), Equipment::CapOnly());
    EXPECT_EQ(figure->GetAnimator().Clips(), art::FielderBowlerClips(false));
    EXPECT_EQ(Design().name, "PLAYER");
    EXPECT_EQ(Design().number, "21");
}

TEST_F(FigureTest, ARepeatedTriggerIsIgnoredUntilAClipIsPlayed)
{
    figure->SetAnimationTrigger(Fistpump);
    Scenes::Step(30);
    figure->GetAnimator().speed = 2;
    figure->SetAnimationTrigger(Fistpump);
    Scenes::Step();
    // 30 steps at single speed and one at double speed make 32. Had the second trigger restarted
    // the clip, the time would be near 2 steps.
    EXPECT_NEAR(figure->GetAnimator().Time(), 32 * Clock::step, 0.001f);

    // As a fielder is reset before each ball.
    for (int ball = 0; ball < 2; ++ball) {
        figure->SetAnimationTrigger("ReadyFielder");
        // PlayAnimation makes the figure forget its last trigger; otherwise the second round's
        // ReadyFielder would count as a repeat and be ignored.
        figure->PlayAnimation(CricketerCreator::eAnimation::Idle);
        Scenes::Step();
        EXPECT_EQ(Clip(), "ReadyFielder");
    }
    EXPECT_EQ(figure->GetAnimator().speed, 1);
}

TEST_F(FigureTest, AFielderRunsWhileHeHasSpeedAndCelebratesUntilToldToStop)
{
    gfx::Animator& animator = figure->GetAnimator();
    figure->SetAnimationTrigger("FielderCelebrate");
    animator.SetBool("Celebrate", true);
    // Running outranks the celebration: the flag stays set meanwhile, so the celebration comes
    // back once the speed is 0.
    animator.SetFloat("RunSpeed", 10);
    Scenes::Step(3);
    EXPECT_EQ(Clip(), "RunningLoop");
    animator.SetFloat("RunSpeed", 0);
    Scenes::Step();
    EXPECT_EQ(Clip(), "FielderCelebrate");
    animator.SetBool("Celebrate", false);
    // With time stopped the figure still changes to Standing, but the new clip stays at its first
    // moment.
    animator.SetFloat("TimeScale", 0);
    Scenes::Step(5);
    EXPECT_EQ(Clip(), "Standing");
    EXPECT_EQ(animator.Time(), 0);
}

TEST_F(FigureTest, AnAimedStrokeMeetsTheBallForEitherHand)
{
    figure->CreateAnon(nullptr, Equipment::Batter());
    Node& node = figure->GetNode();
    node.SetPosition({0.3f, 0, 9});
    node.SetRotation(Euler(0, 180, 0));
    for (const float hand : {1.0f, -1.0f}) {
        // A scale of -1 on x mirrors the figure into a left-hander, and LocalToWorld below mirrors
        // the ball with it.
        node.SetLocalScale({hand, 1, 1});
        for (const char* stroke : {"Cover", "Cut", "OffSide", "RightMiddle", "Flick", "Hook", "CowCorner"}) {
            // The offsets are about 0.27 and 0.34 long, so a swing through the stroke's usual
            // contact point would miss by far more than the 0.09 allowed.
            for (const Vec3 off : {Vec3(0.2f, 0.15f, 0.1f), Vec3(-0.25f, -0.1f, -0.2f)}) {
                const Vec3 ball = node.LocalToWorld(art::StrokeContact(stroke)->point + off);
                figure->GetAnimator().SetTrigger(stroke);
                figure->AimStrokeAt(ball);
                Scenes::Step(RoundToInt(art::strokeContactTime / Clock::step));
                EXPECT_LT(glm::distance(figure->SweetSpotPosition(), ball), 0.09f) << stroke;
            }
        }
    }
}

TEST_F(FigureTest, DressingAgainKeepsTheTextureAndLeavesNothingOfTheLastCricketer)
{
    const Cricketer* bearded = FirstWho([](const Record& row) { return row.beardColor != nullptr; });
    const Cricketer* woman = FirstWho([](const Record& row) { return row.isFemale; });
    figure->Create(bearded, team, Equipment::CapOnly());
    const gfx::TexturePtr first = figure->kitCreator.KitTexture();
    EXPECT_EQ(Design().looks.beard.a, 1);
    EXPECT_EQ(Design().name, bearded->PrefName());

    figure->Create(woman, team, Equipment::CapOnly());
    EXPECT_NE(figure->kitCreator.KitTexture(), first);
    EXPECT_EQ(Design().looks.beard.a, 0);
    EXPECT_TRUE(Design().looks.isFemale);

    // Other equipment does not call for another texture: the same cricketer in the same team's kit
    // gets the first one back.
    figure->Create(bearded, team, Equipment::Keeper());
    EXPECT_EQ(figure->kitCreator.KitTexture(), first);

    // A kit that no list holds leaves the colours, and a missing logo hides the crest.
    const auto colors = Design().colors;
    figure->Create(bearded, ZBTeam{.kitID = "unknown"}, Equipment::Keeper());
    EXPECT_EQ(Design().colors, colors);
    EXPECT_EQ(Design().logo, "");
}

TEST_F(FigureTest, TheFrontShowsTheKitsNameOrElseItsSponsor)
{
    ZBKit kit = ZBData::kits.Get("Kit_Intro_00");
    kit.name = "Rovers";
    figure->kitCreator.ChangeKit(&kit, nullptr);
    EXPECT_EQ(Design().sponsor, kit.GetLogoFrontSprite());
    EXPECT_EQ(Design().teamName, "");

    kit.showTeamNameOnKit = true;
    // RefreshKit is given no kit: it reads the changed flag through the address that ChangeKit was
    // given.
    figure->kitCreator.RefreshKit();
    EXPECT_EQ(Design().sponsor, "");
    EXPECT_EQ(Design().teamName, "Rovers");
}

TEST_F(FigureTest, EveryKitHasAPatternOfItsOwn)
{
    // Kits may share a pattern, so the names are gathered in a set; otherwise a pattern would be
    // compared with itself.
    std::set<std::string> names;
    for (const ZBKit& kit : ZBData::kits)
        names.insert(kit.GetTexturePattern());
    std::vector<gfx::Bitmap> seen;
    for (const std::string& name : names) {
        const std::optional<gfx::Bitmap> pattern = ui::Pictures::Render(name, {64, 64});
        ASSERT_TRUE(pattern) << name;
        EXPECT_FALSE(Contains(seen, *pattern)) << name;
        seen.push_back(*pattern);
    }
}

TEST_F(FigureTest, ALeftHandersNumberReadsTheRightWay)
{
    figure->CreateAnon(&ZBData::kits.Get("Kit_WC15_NewZealand"), Equipment::Bare());
    // Both photographs show the skeleton's rest pose, so nothing but the mirroring can tell them
    // apart.
    figure->GetAnimator().adjustPose = [](gfx::Pose& pose) { pose = gfx::Pose(pose.GetSkeleton()); };
    auto& camera = Scenes::Root().CreateChild().AddComponent<gfx::Camera>();
    camera.GetNode().SetPosition({0, 1.25f, -3});
    camera.fieldOfView = 5;
    const gfx::Bitmap right = camera.Photograph({32, 32});
    figure->GetNode().SetLocalScale({-1, 1, 1});
    const gfx::Bitmap left = camera.Photograph({32, 32});

    int unlike = 0, unlikeInAMirror = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            unlike += std::abs(left.At(x, y).r - right.At(x, y).r) > 30;
            unlikeInAMirror += std::abs(left.At(31 - x, y).r - right.At(x, y).r) > 30;
        }
    }
    EXPECT_LT(unlike, 10);
    // The patch must not be symmetrical, or the check above would pass whichever way the number
    // ran.
    EXPECT_GT(unlikeInAMirror, 50);
}

TEST_F(FigureTest, KitIconsComeOneAfterAnotherInTheirColours)
{
    const std::vector<const ZBKit*> kits{&ZBData::kits.Get("Kit_WC15_India"),
                                         &ZBData::kits.Get("Kit_TutorialOppositionTeam")};
    std::vector<gfx::Bitmap> icons;
    Scenes::Root().AddComponent<RenderKitIcon>().RenderKits(kits, [&](gfx::TexturePtr icon, const ZBKit& kit) {
        // The icon about to be added has the index icons.size(), so this checks the order and that
        // the very same kit comes back.
        EXPECT_EQ(&kit, kits[icons.size()]);
        icons.push_back(icon->Read());
    });
    Scenes::Step(115);
    ASSERT_EQ(icons.size(), 1u);
    Scenes::Step(15);
    ASSERT_EQ(icons.size(), 2u);

    const gfx::Pixel blue = icons[0].At(128, 190), orange = icons[1].At(128, 190);
    EXPECT_GT(blue.b, blue.r + 100);
    EXPECT_GT(orange.r, orange.b + 100);
    EXPECT_EQ(icons[0].At(5, 5).a, 0);
}

TEST_F(FigureTest, TheLogoViewShowsOnlyTheLogosOfTheBuiltInTable)
{
    const ZBLogo& builtIn = *ZBData::logos.Find(team.logoTexture);
    ZBLogo served = ZBData::logos[ZBData::logos.Length() - 1];
    served.id = "served";
    // Same id as the table's row but another picture, which would show if the view asked the
    // backend first.
    ZBLogo renamed = builtIn;
    renamed.iconPath = served.iconPath;
    ZBBackend::logosFromServer = {&served, &renamed};

    ZBLogoCreator view;
    view.SetLogo(team);
    EXPECT_EQ(view.GetPicture(), builtIn.GetTexture()) << "the table's row, not the backend's";
    // An id that the table lacks leaves the former picture in place, even if the backend has it.
    for (const char* id : {"unknown", "", "served"}) {
        view.SetLogo(id);
        EXPECT_EQ(view.GetPicture(), builtIn.GetTexture()) << id;
    }
    // The list outlives the test and holds addresses of its locals, so it has to be emptied here.
    ZBBackend::logosFromServer.clear();
}

} // namespace
} // namespace luminars
