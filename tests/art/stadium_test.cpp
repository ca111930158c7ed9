/*
 * Builds small scenes and advances them by explicit steps to check the stadium and its moving
 * props. Each venue is photographed in six directions to find holes, and its triangles are
 * counted. The bails of a wicket are followed through an animation and back, and texture
 * animations and a rotor are compared with the number of steps taken.
 */
#include "art/ground/props.h"
#include "art/ground/scenery_motion.h"
#include "art/ground/stadium.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_renderer.h"
#include "support/interface_fixture.h"

namespace luminars::art {
namespace {

using StadiumTest = InterfaceFixture;

TEST_F(StadiumTest, EveryVenueIsLightAndHasNoHoles)
{
    auto& camera = Scenes::Root().CreateChild().AddComponent<gfx::Camera>();
    // More than 90 degrees makes neighbouring square pictures overlap, so the six headings below
    // leave no direction unseen.
    camera.fieldOfView = 100;
    camera.GetNode().SetPosition({5, 14, -20});
    for (const Venue venue : {Venue::Day, Venue::Dusk, Venue::Night}) {
        Node& stadium = Stadium::AddTo(Scenes::Root(), venue).GetNode();
        int triangles = 0;
        for (const auto* renderer : stadium.GetAllInChildren<gfx::MeshRenderer>())
            triangles += renderer->mesh->TriangleCount();
        EXPECT_LT(triangles, 7500);

        // The camera has no background, so a hole is transparent.
        for (const Vec3 heading : {Vec3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}}) {
            camera.GetNode().SetRotation(Euler(heading));
            const gfx::Bitmap picture = camera.Photograph({96, 96});
            EXPECT_EQ(std::ranges::count_if(picture.Pixels(), [](gfx::Pixel pixel) { return pixel.a < 128; }), 0);
        }
        // The venue has to go before the next one is added, or it could hide holes in that one.
        stadium.Destroy();
    }
}

TEST_F(StadiumTest, BailsFlyLandAndArePutBack)
{
    gfx::Animator& wicket = AddStumps(Scenes::Root());
    const Vec3 rest = wicket.BonePosition("offBail");
    wicket.SetTrigger("Bowled_OffStump");
    Scenes::Step(25);
    EXPECT_GT(wicket.BonePosition("offBail").y, rest.y + 0.5f);
    Scenes::Step(200);
    EXPECT_NEAR(wicket.BonePosition("offBail").y, 0, 0.05f);
    EXPECT_GT(wicket.BonePosition("offBail").z, 1);

    wicket.SetTrigger("Reset");
    Scenes::Step();
    EXPECT_LT(glm::distance(wicket.BonePosition("offBail"), rest), 0.001f);
}

TEST_F(StadiumTest, SheetsFlipbooksAndRotorsKeepTime)
{
    auto& image = canvas->CreateChild<RawImage>();
    auto& sheet = image.AddComponent<UVAnimation>();
    sheet.textureMatrix = {4, 0};
    sheet.timeBetweenFramesX = 1.0f / 12;
    auto& flipbook = image.AddComponent<TextureFlipbook>();
    flipbook.image = image;
    flipbook.textures = {gfx::Texture::White(), gfx::Texture::SoftDot(), nullptr};
    Node& rotor = Scenes::Root().CreateChild();
    rotor.AddComponent<KeepRotating>().speed = 90;

    for (int step = 0; step < 30; ++step) {
        Scenes::Step();
        // A frame of 1/12 s lasts 5 steps at 60 steps a second. The sheet has already moved on at
        // the first check: steps 0 to 4 show column 1, at 0.25, and steps 15 to 19 are back at 0.
        EXPECT_EQ(image.uvRect.position, Vec2((step / 5 + 1) % 4 * 0.25f, 0)) << step;
        EXPECT_EQ(image.texture, flipbook.textures[step / 5 % 3]) << step;
    }
    // Thirty steps are half a second, so 90 degrees a second gives 45.
    EXPECT_NEAR(AngleBetween(rotor.Forward(), worldForward), 45, 0.1f);
}

} // namespace
} // namespace luminars::art
