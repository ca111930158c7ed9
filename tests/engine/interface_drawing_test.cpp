/*
 * Checks the pixels that interface elements leave on the screen, and the picture cache behind
 * them. Tests add elements to the fixture's canvas, take a screenshot and read it at the same
 * coordinates, which works while one canvas unit covers one pixel. The fixture registers a family
 * of square SVG pictures coloured by their names, so a test can create as many distinct cache
 * entries as it needs. Textures stay alive through shared pointers, which is how the cache test
 * tells those in use from the rest.
 */
#include "engine/gfx/camera.h"
#include "engine/ui/pictures.h"
#include "engine/ui/world_anchor.h"
#include "support/interface_fixture.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace luminars::ui {
namespace {

constexpr Color red = Color::Rgb(0xFF0000);
constexpr gfx::Pixel redPixel{255, 0, 0, 255}, blackPixel{0, 0, 0, 255};

class InterfaceDrawing : public InterfaceFixture {
protected:
    InterfaceDrawing()
    {
        // The function receives what follows the prefix and accepts six characters, so
        // "Test/Square/none" counts as missing. Prefixes match whatever their case, as the
        // "test/square" picture below relies on.
        Pictures::AddSvgFamily("Test/Square/", [](std::string_view color) -> std::optional<std::string> {
            if (color.size() != 6)
                return std::nullopt;
            return fmt::format(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#{}"/></svg>)", color);
        });
    }
};

TEST_F(InterfaceDrawing, BoxesPicturesAndClipsLandOnTheRightPixels)
{
    // The pixel at 3,3 is about 52 from the corner's centre at 40,40, beyond the radius of 40, so
    // it stays black.
    canvas->Add(Box({.color = red, .radius = 40}).Place(0, 0, 300, 200));
    // The child is 500 wide but its parent shows 100, so red must stop between x 499 and 500.
    canvas->Add(Stack(Box({.color = red}).Place(0, 0, 500, 500)).Clip().Place(400, 0, 100, 100));
    canvas->Add(Stack(Box({.color = red})).Alpha(0.5f).Place(600, 0, 100, 100));
    // A quarter turn clockwise from the top covers just the upper right quarter, so 875,25 is red
    // and the other two probes are black.
    canvas->Add(Picture("test/square/FF0000").Place(800, 0, 100, 100)).fill = {FillMode::Clockwise, 0.25f};
    // Filling 0.3 of 100 ends at x 1030, between the probes at 1029 and 1031.
    canvas->Add(Picture("Test/Square/FF0000").FillAmount(0.3f).Place(1000, 0, 100, 100));

    const gfx::Bitmap shot = engine.Screenshot();
    const std::tuple<int, int, bool> probes[] = {
        {3, 3, false},    {150, 0, true},   {150, 100, true},  {299, 100, true}, {300, 100, false},
        {499, 99, true},  {500, 50, false}, {450, 100, false}, {875, 25, true},  {825, 25, false},
        {875, 75, false}, {1029, 50, true}, {1031, 50, false}};
    for (const auto& [x, y, isRed] : probes)
        EXPECT_EQ(shot.At(x, y), isRed ? redPixel : blackPixel) << x << "," << y;
    EXPECT_NEAR(shot.At(650, 50).r, 128, 2);
}

TEST_F(InterfaceDrawing, TextIsDrawnWhereItWasLaidOutEvenAfterTheAtlasOverflows)
{
    Label& label = canvas->Add(Text("H", {.size = 100, .color = red}).Place(100, 100, 200, 200));
    const gfx::Bitmap first = engine.Screenshot();
    // Ink bounds are relative to the label, so its position has to be added before probing the
    // screenshot.
    const Rect ink = label.Fitted().InkBounds().Moved({100, 100});
    // The middle of an H lies on its crossbar. Near the top at the same x is the gap between the
    // uprights, so misplaced glyphs show up at one probe or the other.
    const glm::ivec2 bar = ink.Center();
    EXPECT_EQ(first.At(bar.x, bar.y), redPixel);
    EXPECT_EQ(first.At(bar.x, ink.position.y + 5), blackPixel);

    // Ten sizes of nine large letters crowd the atlas. They are placed from y 500 down, clear of
    // the area compared below.
    for (float size = 300; size < 400; size += 10)
        canvas->Add(Text("ABCDEFGMW", {.size = size}).Place(0, 500, 4000, 500));
    EXPECT_EQ(engine.Screenshot().Cropped({100, 100}, {200, 200}), first.Cropped({100, 100}, {200, 200}));
}

// Pictures that a frame lacks are drawn side by side and the frame is painted again, and the glyph atlas may fill up
// before or after they are asked for. Each way, the first frame shows them all and draws nothing twice.
TEST_F(InterfaceDrawing, NewPicturesShowInTheirFirstFrameWhenTheAtlasOverflowsBeforeOrAfterThem)
{
    constexpr int pictures = 12;
    for (const bool arePicturesFirst : {true, false}) {
        SCOPED_TRACE(arePicturesFirst ? "pictures first" : "text first");
        canvas->DestroyChildren();
        const auto addPictures = [&] {
            // Every name is new to the cache, and each is nearly pure red.
            for (int i = 0; i < pictures; ++i) {
                // The pass number goes into green and the index into blue, giving ff0100 to ff010b
                // and then ff0000 to ff000b. Red stays at 255, which is what the probe reads.
                canvas->Add(Picture(fmt::format("Test/Square/ff{:02x}{:02x}", arePicturesFirst, i))
                                .Place(50.0f * i, 0, 40, 40));
            }
        };
        if (arePicturesFirst)
            addPictures();
        // Half transparent, so a second painting over the first would show: one coat of red on
        // black gives 128, two give about 191.
        canvas->Add(Stack(Box({.color = red})).Alpha(0.5f).Place(800, 100, 100, 100));
        Label& label = canvas->Add(Text("H", {.size = 100, .color = red}).Place(100, 100, 200, 200));
        for (float size = 300; size < 400; size += 10)
            canvas->Add(Text("ABCDEFGMW", {.size = size}).Place(0, 500, 4000, 500));
        if (!arePicturesFirst)
            addPictures();

        const gfx::Bitmap shot = engine.Screenshot();
        for (int i = 0; i < pictures; ++i)
            EXPECT_EQ(shot.At(50 * i + 20, 20).r, 255) << "picture " << i;
        EXPECT_NEAR(shot.At(850, 150).r, 128, 2);
        const glm::ivec2 bar = label.Fitted().InkBounds().Moved({100, 100}).Center();
        EXPECT_EQ(shot.At(bar.x, bar.y), redPixel);
    }
}

TEST_F(InterfaceDrawing, AnElementCanBeDrawnIntoATextureWhileTheCanvasIsBeingDrawn)
{
    Pictures::AddBitmapFamily("Test/Sign", {2, 1}, [](std::string_view, glm::ivec2 size) {
        const auto target = gfx::RenderTarget::Make(size, gfx::RenderTarget::Kind::Flat);
        // The box fills the top left quarter of a 20 by 10 area. Stretched to 400 by 200 that is
        // 200 by 100, so 100,50 is red and 100,150 black, and an upside-down result would be
        // caught.
        RenderInto(*target, *Stack(Box({.color = red}).Place(0, 0, 10, 5)), {20, 10});
        return target->Read();
    });
    // Added before the picture, so its drawing is already under way or queued when the nested
    // drawing takes place, and must still reach the screen.
    canvas->Add(Box({.color = red}).Place(500, 0, 100, 100));
    canvas->Add(Picture("Test/Sign").Place(0, 0, 400, 200));
    const gfx::Bitmap shot = engine.Screenshot();
    EXPECT_EQ(shot.At(550, 50), redPixel);
    EXPECT_EQ(shot.At(100, 50), redPixel);
    EXPECT_EQ(shot.At(100, 150), blackPixel);
}

TEST_F(InterfaceDrawing, AMissingPictureIsLoggedOnceAndDrawsNothing)
{
    const LogCapture log;
    // Has must answer without logging, since the list checked at the end holds one error, and that
    // one is about another name.
    EXPECT_FALSE(Pictures::Has("../../README"));
    for (int i = 0; i < 2; ++i)
        canvas->Add(Picture("Test/Square/none"));
    EXPECT_EQ(engine.Screenshot().At(960, 540), blackPixel);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Test/Square/none")));
}

TEST_F(InterfaceDrawing, TheCacheKeepsWhatIsInUseWithinItsBudget)
{
    constexpr glm::ivec2 large{1024, 1024};
    // The picture is square, so it is fitted into 64 by 90 as 64 by 64. Holding the pointer marks
    // this texture as in use.
    const gfx::TexturePtr used = Pictures::GetTexture("Test/Square/000000", {64, 90});
    EXPECT_EQ(used->Size(), glm::ivec2(64, 64));
    // Same name at another size makes a separate entry. A weak pointer does not keep it alive, so
    // the cache is free to drop it.
    const std::weak_ptr unused = Pictures::GetTexture("Test/Square/000000", large);
    // These and the first large texture must together exceed cacheBudget, or nothing would be
    // dropped. Raising the budget may call for a longer loop.
    for (int i = 1; i <= 13; ++i) {
        Pictures::GetTexture(fmt::format("Test/Square/{:06}", i), large);
        EXPECT_EQ(Pictures::GetTexture("Test/Square/000000", {64, 90}), used);
    }
    EXPECT_TRUE(unused.expired());
    EXPECT_LE(Pictures::CachedBytes(), Pictures::cacheBudget);
}

TEST_F(InterfaceDrawing, AFollowerStaysOverItsPointOfTheWorld)
{
    Screen::SetSize({1280, 720});
    Scenes::Root().CreateChild("camera").AddComponent<gfx::Camera>().fieldOfView = 90;
    Node& ball = Scenes::Root().CreateChild("ball");
    Element& marker = canvas->Add(Stack().Size(40));
    Follow(marker, ball, {0, 5, 0});

    ball.SetPosition({10, 0, 10});
    engine.Step();
    // The followed point is 10,5,10. With a 90 degree view it lies 0.5 of the half height up,
    // giving y 540 - 270 = 270, and 10/10 divided by 16/9, or 0.5625, of the half width across,
    // giving x 960 + 540 = 1500.
    EXPECT_LT(glm::distance(marker.CanvasPosition(), Vec2(1500, 270)), 0.1f);
    // A point behind the camera would be mirrored back onto the canvas by plain projection, so the
    // follower has to be moved out of view instead.
    ball.SetPosition({0, 0, -10});
    engine.Step();
    EXPECT_FALSE(marker.CanvasRect().Overlaps(canvas->CanvasRect()));
}

} // namespace
} // namespace luminars::ui
