/*
 * Renders small scenes and checks single pixels of the screenshot against expected colours. The
 * fixture looks at the origin through a 200 by 200 screen on which a unit is 10 pixels there, so
 * world positions turn into pixel positions by simple sums: x 5, y 5 lands on (150, 50), as pixels
 * count down from the top. Scenes are changed between screenshots to show what a setting does.
 * Logged errors fail a test as it ends.
 */
#include "engine/base/reset.h"
#include "engine/gfx/particles.h"
#include "engine/gfx/trail.h"
#include "engine/host/engine.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "support/log_capture.h"
#include "support/test_figure.h"
#include "support/vector_matchers.h"

namespace luminars::gfx {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0, 0, 0};

MATCHER_P(Shows, color, "")
{
    // Compares all four channels as one distance in steps of 8-bit colour, which leaves room for
    // rounding in blending.
    const Pixel expected = Pixel::From(color);
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(expected.r, expected.g, expected.b, expected.a)) < 5;
}

// A camera 10 units in front of the origin, looking along +z, for which one unit there is 10 pixels.
class DrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        Screen::SetSize({200, 200});
        camera = &AddCamera();
    }

    void TearDown() override
    {
        // Checked for every test, so a drawing error that leaves the tested pixels right still
        // fails.
        EXPECT_THAT(log.errors, testing::IsEmpty());
        ResetGlobals();
    }

    static Camera& AddCamera()
    {
        auto& added = Scenes::Root().CreateChild().AddComponent<Camera>();
        added.GetNode().SetPosition({0, 0, -10});
        // With 90 degrees the view reaches as far to each side as it is deep: 10 units at the
        // origin, over 100 pixels.
        added.fieldOfView = 90;
        return added;
    }

    static MeshRenderer& AddSquare(Vec3 position, Material material)
    {
        // Unlit whatever the caller passes, so that the pixels show the material's colour and not
        // its shading.
        material.lit = false;
        MeshRenderer& square = AddMesh(Scenes::Root(), "square", Quad({4, 4}), material);
        square.GetNode().SetPosition(position);
        return square;
    }

    // Draws a new frame on each call, so it shows any change made to the scene since the last one.
    Pixel At(int x, int y) { return engine.Screenshot().At(x, y); }

    // Declared before the engine, so it is built first and also catches what the engine logs while
    // starting.
    LogCapture log;
    Engine engine;
    Handle<Camera> camera;
};

TEST_F(DrawingTest, SeenFromTheBowlerXIsRightYIsUpAndZIsAway)
{
    AddSquare({5, 5, 0}, {.color = red});
    AddSquare({0, 0, 0}, {.color = green});
    // At 13 units from the camera a unit is about 7.7 pixels, so this square, 8 units wide once
    // scaled, spans about 69 to 131. The green one in front spans 80 to 120, which leaves blue
    // showing at 75.
    AddSquare({0, 0, 3}, {.color = blue}).GetNode().SetLocalScale(2);

    const Bitmap picture = engine.Screenshot();
    EXPECT_THAT(picture.At(150, 50), Shows(red));
    EXPECT_THAT(picture.At(50, 50), Shows(black));
    EXPECT_THAT(picture.At(100, 100), Shows(green));
    EXPECT_THAT(picture.At(75, 100), Shows(blue));
    EXPECT_THAT(*camera->WorldToScreen({5, 5, 0}), IsNear(Vec2(150, 50)));
}

TEST_F(DrawingTest, ScreenPointsMapToTheGroundAndBackEvenOffScreen)
{
    camera->GetNode().SetPosition({3, 8, -10});
    camera->GetNode().LookAt({0, 0, 0});
    camera->viewport = {{0.25f, 0}, {0.75f, 0.5f}};
    camera->shift = {0.1f, -0.05f};
    for (const Vec2 point : {Vec2(120, 60), Vec2(-300, 80), Vec2(900, 700)})
        EXPECT_THAT(*camera->WorldToScreen(*camera->ScreenToGround(point)), IsWithin(0.05f, point));
    // This point lies above the horizon, where the line of sight never meets the ground; the world
    // point after it is behind the camera. Both give an empty result.
    EXPECT_FALSE(camera->ScreenToGround({100, -500}));
    EXPECT_FALSE(camera->WorldToScreen({3, 9, -20}));
}

TEST_F(DrawingTest, BacksAreHiddenButAMirroredNodeStillShowsItsFront)
{
    // A negative scale reverses the winding of the triangles, which must not be taken for a back.
    // The other square really is turned round, so it is not drawn.
    AddSquare({-5, 0, 0}, {.color = red}).GetNode().SetLocalScale({-1, 1, 1});
    AddSquare({5, 0, 0}, {.color = red}).GetNode().SetRotation(Euler(0, 180, 0));
    EXPECT_THAT(At(50, 100), Shows(red));
    EXPECT_THAT(At(150, 100), Shows(black));
}

TEST_F(DrawingTest, SurfacesCombineAsTheirMaterialsSay)
{
    // Each surface is drawn over a blue square at z 0, in front of it at -1 and behind it at 1.
    // Half-transparent red gives (0.5, 0, 0.5) when blended and (0.5, 0, 1) when added. The decal
    // wins at equal depth, and the one on top wins even from behind.
    const struct {
        const char* name;
        Material material;
        float z;
        Color expected;
    } cases[] = {
        {"opaque", {.color = red.WithAlpha(0.5f)}, -1, red},
        {"alpha", {.color = red.WithAlpha(0.5f), .blend = Blend::Alpha}, -1, {0.5f, 0, 0.5f}},
        {"additive", {.color = red.WithAlpha(0.5f), .blend = Blend::Additive}, -1, {0.5f, 0, 1}},
        {"cutout", {.color = red.WithAlpha(0.4f), .blend = Blend::Cutout}, -1, blue},
        {"behind", {.color = red, .blend = Blend::Alpha}, 1, blue},
        {"decal", {.color = red, .depth = Depth::Decal}, 0, red},
        {"on top", {.color = red, .depth = Depth::OnTop}, 1, red},
        {"texture",
         {.texture = Texture::Make(Bitmap({2, 2}, green.WithAlpha(0.5f))), .blend = Blend::Alpha},
         -1,
         {0, 0.5f, 0.5f}},
    };
    camera->environment.sky = Sky{};
    AddSquare({0, 0, 0}, {.color = blue});
    for (const auto& [name, material, z, expected] : cases) {
        Node& square = AddSquare({0, 0, z}, material).GetNode();
        EXPECT_THAT(At(100, 100), Shows(expected)) << name;
        // Removed before the next case, or it would still cover the same pixel.
        square.Destroy();
    }
}

TEST_F(DrawingTest, ASecondCameraDrawsItsOwnLayersInItsOwnViewport)
{
    AddSquare({0, 0, 0}, {.color = red});
    AddSquare({0, 0, 1}, {.color = green}).GetNode().AddComponent<Layer>(3);
    Camera& inset = AddCamera();
    inset.order = 1;
    inset.layers = Layer::Mask(3);
    // The viewport is the top left 80 by 80 pixels, centred on (40, 40). The inset sees only layer
    // 3, so the red square is missing there and its own background fills the rest.
    inset.viewport = {{0, 0}, {0.4f, 0.4f}};
    inset.environment.background = blue;

    EXPECT_EQ(Camera::Main(), camera.Get());
    EXPECT_THAT(At(100, 100), Shows(red));
    EXPECT_THAT(At(40, 40), Shows(green));
    EXPECT_THAT(At(5, 5), Shows(blue));
    EXPECT_THAT(At(5, 195), Shows(black));
    inset.SetEnabled(false);
    EXPECT_THAT(At(5, 5), Shows(black));
}

TEST_F(DrawingTest, ARenderedTextureIsTheRightWayUpWhenReadAndWhenShown)
{
    AddSquare({-5, 5, 0}, {.color = red.WithAlpha(0.5f), .blend = Blend::Alpha}).GetNode().AddComponent<Layer>(1);
    Camera& studio = AddCamera();
    studio.layers = Layer::Mask(1);
    studio.target = RenderTarget::Make({64, 64});
    camera->layers = Layer::Mask(0);
    // The sprite is 20 units wide and so fills the main view exactly, which puts each point of the
    // texture where the studio camera saw it.
    Scenes::Root().CreateChild().AddComponent<Sprite>(studio.target->GetTexture(), Vec2(20));

    EXPECT_THAT(At(50, 50), Shows(Color{0.5f, 0, 0}));
    const Bitmap picture = studio.target->Read();
    // In 64 pixels a unit is 3.2, so the square at (-5, 5) is centred on (16, 16). An upside-down
    // picture would have it at (16, 48).
    EXPECT_THAT(picture.At(16, 16), Shows(red.WithAlpha(0.5f)));
    EXPECT_THAT(picture.At(16, 48), Shows(Color::Clear()));
    EXPECT_TRUE(studio.Photograph({64, 64}) == picture);
}

TEST_F(DrawingTest, ATextureIsPaintedOnlyOnceItIsSeenAndCanBePatched)
{
    int paintings = 0;
    const TexturePtr texture = Texture::Painted({2, 2},
                                                [&] {
                                                    return ++paintings, Bitmap({2, 2}, red);
                                                },
                                                {.smooth = false});
    Node& square = AddSquare({100, 0, 0}, {.texture = texture}).GetNode();
    // The square is far outside the view, so nothing is drawn and the painter has not been called.
    EXPECT_EQ(engine.DrawUnseen(Engine::Edges::Rough).triangles, 0);
    EXPECT_EQ(paintings, 0);

    square.SetPosition({0, 0, 0});
    EXPECT_THAT(At(110, 90), Shows(red));
    // The square covers 80 to 120, 20 pixels to each texel without smoothing, so texel (1, 0) is
    // its top right quarter. The patch changes that alone and does not run the painter again.
    texture->Patch({1, 0}, Bitmap({1, 1}, green));
    EXPECT_THAT(At(110, 90), Shows(green));
    EXPECT_THAT(At(110, 110), Shows(red));
    EXPECT_EQ(paintings, 1);
}

TEST_F(DrawingTest, ASkinnedMeshIsDrawnWhereItsPosePutsIt)
{
    Animator& figure = AddTestFigure(Scenes::Root(), {50, -4.5f, 0});
    figure.GetNode().SetLocalScale(4);
    EXPECT_EQ(engine.DrawUnseen(Engine::Edges::Rough).triangles, 0);

    // The scale of 4 turns -12.5 into 50 units, which brings the figure from x 50 to the middle.
    // Its node stays out of view, so it is drawn only if its posed place decides.
    figure.adjustPose = [](Pose& pose) { pose.Move("hips", {-12.5f, 0, 0}); };
    engine.Step();
    const glm::ivec2 chest = *camera->WorldToScreen(figure.BonePosition("chest"));
    EXPECT_GT(At(chest.x, chest.y).b, 100);
}

TEST_F(DrawingTest, EffectsFollowTheirClockAndAreClearedWhenHidden)
{
    Node& ball = Scenes::Root().CreateChild();
    auto& sparks = ball.AddComponent<Particles>(ParticleStyle{.burst = 20, .lifetime = {0.5f}});
    auto& trail = ball.AddComponent<Trail>(TrailStyle{.seconds = 0.5f, .headWidth = 2, .tailWidth = 2});
    float pace = 0;
    // Both effects read pace by reference, so setting it later starts their clock.
    sparks.timeSource = trail.timeSource = [&] { return pace * Clock::step; };
    for (int x = -9; x <= 9; ++x) {
        ball.SetPosition({x, 0, 0});
        engine.Step(5);
    }
    // The 95 steps last over 1.5 seconds, three times either lifetime, but with the clock stopped
    // nothing has aged.
    EXPECT_EQ(sparks.LiveCount(), 20);
    EXPECT_GT(At(100, 100).r, 100);

    pace = 1;
    // 35 steps are about 0.58 seconds, just past the half second that sparks and trail last.
    engine.Step(35);
    EXPECT_EQ(sparks.LiveCount(), 0);
    EXPECT_THAT(At(100, 100), Shows(black));

    ball.SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0);
    ball.SetActive(true);
    engine.Step();
    // Being shown again sets off a new burst.
    EXPECT_EQ(sparks.LiveCount(), 20);
}

} // namespace
} // namespace luminars::gfx
