/*
 * Measures generated meshes and reads back bitmap pixels. Two helpers judge the meshes: the signed
 * volume shows size and which way the faces wind, and a comparison with flat normals shows whether
 * the shading agrees with that winding. The bitmap tests cover SVG input, PNG files, blending and
 * resizing, with expected values worked out by hand.
 */
#include "engine/base/data_folder.h"
#include "engine/gfx/shapes.h"
#include "support/vector_matchers.h"

namespace luminars::gfx {
namespace {

// A closed shape's volume, which comes out negative if its faces look inwards.
float Volume(const MeshBuilder& shape)
{
    float volume = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return shape.vertices[shape.indices[i + n]].position; };
        // Adds the signed volume of the tetrahedron between the triangle and the origin. Parts
        // outside a closed shape cancel out, so it does not matter where the shape lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithFaces(const MeshBuilder& shape)
{
    // Faceting gives every triangle its own corners in index order, so flat vertex i belongs to
    // index i. The limit of 0.3 lets a smooth normal lean about 72 degrees from its face.
    const MeshBuilder flat = MeshBuilder(shape).Faceted();
    for (size_t i = 0; i < shape.indices.size(); ++i) {
        if (glm::dot(shape.vertices[shape.indices[i]].normal, flat.vertices[i].normal) < 0.3f)
            return false;
    }
    return true;
}

TEST(Shapes, AreClosedTheRightSizeAndFaceOutwards)
{
    const float ball = 4 * pi / 3;
    // With a radius of 1, the rounded box and the limb are both a ball plus a cylinder of length
    // 2. The tube is a 1 by 2 ellipse of length 3, closed by rings of no radius. Mirroring must
    // also turn the faces round, or its volume would be negative.
    const std::tuple<const char*, MeshBuilder, float> cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({2, 2, 4}, 1, 12), ball + 2 * pi},
        {"sphere", Sphere(1, 48), ball},
        {"cone", Cone(1, 0, 3, 48), pi},
        {"limb", Limb({1, 2, 3}, {1, 0, 3}, 1, 1, 48), ball + 2 * pi},
        {"tube", Tube({{{0, 0, 0}, 0}, {{0, 0, 0}, 1, 2}, {{0, 0, 3}, 1, 2}, {{0, 0, 3}, 0}}, 48), 6 * pi},
        {"mirrored", Box({1, 2, 3}).Move({2, 0, 0}).Mirrored(), 6},
        {"deformed", Sphere(1, 48).Deform([](Vec3 point) { return point * Vec3(2, 1, 1); }), 2 * ball},
        {"inside out", Cylinder(1, 1, 48).InsideOut(), -pi},
    };
    for (const auto& [name, shape, volume] : cases) {
        // The tolerance covers flat-sided approximations: a circle of 48 sides has about 0.3% less
        // area than a true one.
        EXPECT_NEAR(Volume(shape), volume, 0.02f * std::abs(volume)) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << name;
    }
}

TEST(Shapes, FlatOnesFaceUpAndArcsRunFromForwardToTheRight)
{
    for (MeshBuilder shape : {Plane({1, 1}), Disc(1), Ring(1, 2)})
        EXPECT_THAT(shape.Faceted().vertices.front().normal, IsNear(worldUp));
    // A quarter disc from forward to the right spans 0 to 2 in both x and z, hence this centre.
    EXPECT_THAT(Disc(2, 8, {0, 90}).Build()->GetBounds().centre, IsNear(Vec3(1, 0, 1)));
}

TEST(Bitmap, RasterisesSvgToFitAndSurvivesAFile)
{
    const auto picture = Bitmap::FromSvg(
        R"(<svg viewBox="0 0 30 10"><rect width="15" height="10" fill="#f00" opacity="0.5"/></svg>)", {90, 90});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), glm::ivec2(90, 30));
    // Half opacity shows in alpha alone; red stays at 255 because colours are not multiplied by
    // alpha.
    EXPECT_NEAR(picture->At(10, 10).r, 255, 2);
    EXPECT_NEAR(picture->At(10, 10).a, 128, 2);
    EXPECT_EQ(picture->At(80, 10).a, 0);
    EXPECT_FALSE(Bitmap::FromSvg("not a picture", {8, 8}));

    const TemporaryFolder folder;
    ASSERT_TRUE(picture->WritePng(folder.Path() / "a.png"));
    EXPECT_TRUE(Bitmap::ReadPng(folder.Path() / "a.png") == picture);
    EXPECT_FALSE(picture->WritePng(folder.Path() / "missing" / "a.png"));
}

TEST(Bitmap, BlendsWithinItsEdgesAndResizesWithoutDarkFringes)
{
    Bitmap picture({4, 4});
    const Bitmap stamp({4, 8}, {1, 0, 0});
    // The first stamp hangs over the edges and covers columns 0 and 1 in all rows. The other two
    // miss the picture entirely and must change nothing.
    for (const glm::ivec2 corner : {glm::ivec2(-2, -2), {9, 0}, {0, -9}})
        picture.Blend(stamp, corner);
    EXPECT_EQ(picture.At(1, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(2, 0), Pixel{});
    // Half the pixels are clear. Weighting colour by alpha keeps red at 255, where a plain average
    // would darken it to about 128.
    EXPECT_EQ(picture.Resized({1, 1}).At(0, 0).r, 255);
    EXPECT_NEAR(picture.Resized({1, 1}).At(0, 0).a, 128, 1);

    picture.Blend(Bitmap({1, 1}, {0, 0, 1}), {0, 0}, Color::White().WithAlpha(0.2f));
    // Blue at 0.2 over red leaves 255 × 0.8 = 204 red and adds 51 blue.
    EXPECT_EQ(picture.At(0, 0), (Pixel{204, 0, 51, 255}));
}

} // namespace
} // namespace luminars::gfx
