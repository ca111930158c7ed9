/*
 * Builds the meshes of a cricketer's pads, shoes, gloves and bat, with fewer cells and parts as
 * the detail drops. Worn pieces are modelled for the right side, bound to the bones that move
 * them, and then handed to Pair to give both sides. Gloves are shaped in the arm's own space,
 * where y falls towards the fingers, and carried to the rest pose last, along with a cuff that
 * both kinds share. The bat has its origin at the top hand and a bone to itself. The order of
 * Paint, Bind and Add matters throughout, since it decides which parts a colour or binding
 * reaches.
 */
#include "art/figure/figure_model.h"
#include "art/figure/figure_rig.h"

namespace luminars::art {
namespace {

using bone::Of;
using gfx::MeshBuilder;
using gfx::Vertex;

constexpr float legX = 0.092f;
constexpr Color leather = Color::Rgb(0xF7F7F2);
constexpr Color navy = Color::Rgb(0x1C2D5C);
constexpr Color lime = Color::Rgb(0xB6F23C);
constexpr Color coral = Color::Rgb(0xFF5468);
constexpr Color willow = Color::Rgb(0xEFD5A0);

// The flare widens only the second ring, while the band's radii are fixed. At a flare of 1.2, a
// straight line between the rings is about 0.041 wide at the band's top, just inside its 0.0415,
// so a larger flare would swallow the band.
MeshBuilder Cuff(Detail detail, float flare, Color band)
{
    const Loft shape({{-0.475f, 0.03f, 0.036f},
                      {-0.48f, 0.04f * flare, 0.046f * flare},
                      {-0.53f, 0.038f, 0.044f},
                      {-0.58f, 0.032f, 0.04f}});
    MeshBuilder cuff = shape.Skin(Cells(detail, 12, 3)).Paint(leather);
    if (detail == Detail::Close)
        cuff.Add(Loft({{-0.515f, 0.0415f, 0.0475f}, {-0.538f, 0.0395f, 0.0455f}}).Skin({12, 1}).Paint(band));
    // The forearm carries the cuff, and the hand takes over gradually across the 6.5 cm round the
    // wrist, so that it bends with the joint.
    return cuff.Bind(Of(bone::forearm, Right))
        .BindBeyond(Of(bone::hand, Right), {0, arm::wrist + 0.05f, 0}, {0, arm::wrist - 0.015f, 0});
}

} // namespace

MeshBuilder ModelPads(Detail detail)
{
    // The three parts overlap by a centimetre: the shin ends at 0.465 above the knee's 0.455, and
    // the knee at 0.585 above the flap's 0.575. Keep that when changing heights, or a slit opens
    // between them.
    static const Loft shin({{0.465f, 0.08f, 0.086f, 0.07f, 0.008f},
                            {0.36f, 0.084f, 0.088f, 0.08f, 0.004f},
                            {0.22f, 0.074f, 0.08f, 0.07f},
                            {0.105f, 0.07f, 0.082f, 0.06f}});
    static const Loft knee({{0.585f, 0.08f, 0.088f, 0.07f, 0.01f},
                            {0.55f, 0.086f, 0.1f, 0.07f, 0.01f},
                            {0.495f, 0.086f, 0.1f, 0.07f, 0.01f},
                            {0.455f, 0.079f, 0.085f, 0.07f, 0.008f}});
    static const Loft flap({{0.735f, 0.082f, 0.102f, 0.07f, 0.006f},
                            {0.68f, 0.09f, 0.103f, 0.07f, 0.006f},
                            {0.575f, 0.08f, 0.088f, 0.07f, 0.01f}});
    const bool isClose = detail == Detail::Close;
    // Canes run down the shin and the flap, and rolls across the knee. Some lines of the grid are furrows.
    const auto quilted = [&](const Loft& shape, glm::ivec2 cells, int axis, float halfArc) {
        // Away from close up, the cells passed in are replaced: 3 or 8 round, and one row for the
        // upright canes or two for the rolls.
        if (!isClose)
            cells = {detail == Detail::Far ? 3 : 8, axis + 1};
        MeshBuilder part = shape.Skin(cells, {-halfArc, halfArc});
        for (int i = 0; i < Count(part.vertices); ++i) {
            Vertex& vertex = part.vertices[i];
            // Turns a vertex index into its column (axis 0) or row (axis 1). This relies on the
            // skin being stored row by row with cells.x + 1 vertices in each, so nothing may be
            // added to the part before this loop.
            const int line = axis == 0 ? i % (cells.x + 1) : i / (cells.x + 1);

            if (detail == Detail::Middle && line % 2 == 0)
                vertex.color = gfx::Pixel::From(Color().Darker(0.22f));
            // Few sides cut the corners, and the trousers would show through.
            if (!isClose)
                vertex.position += vertex.normal * (detail == Detail::Far ? 0.026f : 0.015f);
            else if (line % 3 == 0)
                vertex.color = gfx::Pixel::From(Color().Darker(0.26f));
            else
                vertex.position += vertex.normal * 0.009f;
        }
        return part.Smooth();
    };

    MeshBuilder pad = quilted(shin, {21, 3}, 0, 118).Add(quilted(knee, {10, 9}, 1, 108));
    // Rounds the top of the flap by pulling its sides down with the square of x. At the top edge,
    // 0.08 m from the middle, that is 7 * 0.0064, about 4.5 cm; at a height of 0.6 it is nothing.
    pad.Add(quilted(flap, {15, 2}, 0, 88).Deform([](Vec3 at) {
        return at - Vec3(0, 7 * at.x * at.x * InverseLerp(0.6f, 0.735f, at.y), 0);
    }));
    if (detail != Detail::Far) {
        // Each strap is (height, half width, depth), a band 4 cm tall that runs only round the
        // back, from 90 to 270 degrees, where the pad is open.
        for (const Vec3 strap : {Vec3(0.4f, 0.07f, 0.08f), Vec3(0.2f, 0.06f, 0.064f)}) {
            const Loft band({{strap.x + 0.02f, strap.y, strap.z}, {strap.x - 0.02f, strap.y, strap.z}});
            pad.Add(band.Skin(Cells(detail, 8, 1), {90, 270}).Paint(Color().Darker(0.2f)));
        }
    }
    // The blend from thigh to shin runs from 0.6 down to 0.46, which takes in nearly the whole
    // knee roll. The flap above stays with the thigh, and the shin part below follows the shin.
    pad.Move({legX, 0, 0}).Bind(Of(bone::thigh, Right));
    return Pair(pad.BindBeyond(Of(bone::shin, Right), {0, 0.6f, 0}, {0, 0.46f, 0}));
}

MeshBuilder ModelShoes(Detail detail)
{
    // Lofted from the heel to the toe, which makes "front" the height of the upper.
    static const Loft upper({{0.072f, 0, 0, 0, 0.04f},
                             {0.06f, 0.03f, 0.06f, 0.016f, 0.03f},
                             {0.01f, 0.044f, 0.085f, 0.016f, 0.03f},
                             {-0.055f, 0.046f, 0.07f, 0.016f, 0.03f},
                             {-0.125f, 0.051f, 0.04f, 0.016f, 0.03f},
                             {-0.185f, 0.038f, 0.028f, 0.014f, 0.03f},
                             {-0.21f, 0, 0, 0, 0.032f}},
                            0.3f);
    // The underside is the last number less the fourth: 0.012 - 0.012 puts most of the sole at
    // ground level, and 0.014 - 0.01 lifts it 4 mm near the toe. The upper's underside is at about
    // 14 mm, so the two overlap.
    static const Loft sole({{0.078f, 0, 0, 0, 0.012f},
                            {0.066f, 0.034f, 0.014f, 0.012f, 0.012f},
                            {0.01f, 0.048f, 0.016f, 0.012f, 0.012f},
                            {-0.055f, 0.049f, 0.012f, 0.012f, 0.012f},
                            {-0.125f, 0.055f, 0.01f, 0.012f, 0.012f},
                            {-0.19f, 0.042f, 0.01f, 0.01f, 0.014f},
                            {-0.216f, 0, 0, 0, 0.02f}},
                           0.8f);
    MeshBuilder shoe = upper.Skin(Cells(detail, 14, 12)).Paint(leather);
    if (detail != Detail::Far)
        shoe.Add(sole.Skin(Cells(detail, 8, 8)).Paint(navy));
    if (detail == Detail::Close) {
        // Lays a thin tube on the upper between two places, each given as a share of the way from
        // heel to toe and an angle from the top. The four points let it follow the curve instead
        // of cutting through the shoe.
        const auto stitch = [&](float from, float to, float fromAngle, float toAngle, float radius, Color color) {
            std::vector<gfx::TubeRing> path;
            for (const float t : {0.0f, 0.33f, 0.67f, 1.0f})
                path.push_back({upper.Point(Lerp(from, to, t), Lerp(fromAngle, toAngle, t)), radius});
            shoe.Add(gfx::Tube(path, 4).Paint(color));
        };
        for (const float share : {0.52f, 0.57f, 0.62f})
            stitch(share, share, -26, 26, 0.003f, navy);
        for (const float side : {-1.0f, 1.0f})
            stitch(0.25f, 0.66f, 58 * side, 82 * side, 0.0055f, coral);
    }
    // The turn lays the loft down: its y of -0.21 becomes a z of 0.21 at the toe, and its front
    // becomes up. The limits for the toes below are in this turned space.
    shoe.Turn({-90, 0, 0}).Move({legX, 0, 0}).Bind(Of(bone::foot, Right));
    return Pair(shoe.BindBeyond(Of(bone::toes, Right), {0, 0, 0.09f}, {0, 0, 0.15f}));
}

MeshBuilder ModelBattingGloves(Detail detail)
{
    // A closed fist, modelled round an upright handle with the wrist towards -z.
    const Loft fist({{0.056f, 0}, {0.048f, 0.034f}, {0, 0.043f, 0.04f, 0.05f}, {-0.048f, 0.034f}, {-0.056f, 0}});
    // Close up, the finger rolls cover the fist, so it is darkened to read as shadow between them.
    // Otherwise the fist is all there is and keeps the full colour.
    MeshBuilder glove = fist.Skin(Cells(detail, 10, 6)).Paint(leather.Darker(detail == Detail::Close ? 0.25f : 0));
    if (detail == Detail::Close) {
        // The rolls are 2.6 cm apart but 2.9 cm thick, so neighbours sink into each other and
        // leave no gap. Each goes round the handle from 140 to -105 degrees and narrows to 4 mm at
        // both ends.
        for (int finger = 0; finger < 4; ++finger) {
            std::vector<gfx::TubeRing> roll;
            for (int i = 0; i <= 7; ++i) {
                const float angle = Radians(140 - 35.0f * i);
                const float radius = i == 0 || i == 7 ? 0.004f : 0.0145f;
                roll.push_back(
                    {{0.038f * std::sin(angle), (finger - 1.5f) * 0.026f, 0.036f * std::cos(angle)}, radius});
            }
            glove.Add(gfx::Tube(roll, 6).Paint(finger == 0 ? lime : leather));
        }
        glove.Add(gfx::Limb({-0.022f, -0.01f, -0.04f}, {-0.036f, -0.05f, -0.008f}, 0.02f, 0.016f, 6).Paint(leather));
    }
    // Takes the fist's -y to the axis of the handle and its +z as near to straight down as that
    // allows, which leaves the wrist side upwards, towards the arm.
    glove.Turn(LookRotation(arm::handleAxis, -worldUp) * glm::inverse(LookRotation(-worldUp, worldForward)));
    glove.Move(arm::fistCentre);
    if (detail != Detail::Far) {
        // These heights are already in the arm's space, so this part must be added after the fist
        // has been turned and moved.
        const Loft back({{-0.56f, 0.028f, 0.036f}, {-0.6f, 0.036f, 0.05f}, {-0.64f, 0.028f, 0.045f}, {-0.655f, 0}},
                        0.3f);
        glove.Add(back.Skin(Cells(detail, 10, 4)).Paint(leather));
    }
    // The glove is bound before the cuff is added, because the cuff brings its own blend of
    // forearm and hand.
    return Pair(glove.Bind(Of(bone::hand, Right)).Add(Cuff(detail, 1, navy)).Transform(arm::ToRest()));
}

MeshBuilder ModelKeepingGloves(Detail detail)
{
    const Loft mitt({{-0.56f, 0.028f, 0.038f},
                     {-0.61f, 0.032f, 0.064f, 0.056f},
                     {-0.67f, 0.027f, 0.07f, 0.066f},
                     {-0.735f, 0.022f, 0.064f, 0.058f},
                     {-0.77f, 0.014f, 0.04f},
                     {-0.778f, 0}},
                    0.3f);
    MeshBuilder glove = mitt.Skin(Cells(detail, 16, 9));
    glove.Bind(Of(bone::hand, Right)).BindBeyond(Of(bone::fingers, Right), {0, -0.63f, 0}, {0, -0.72f, 0});
    if (detail != Detail::Far) {
        // Added with a binding of its own after the blend to the fingers. Its tip is at -0.67,
        // inside the range from -0.63 to -0.72, and would otherwise bend with them.
        glove.Add(gfx::Limb({-0.008f, -0.6f, 0.04f}, {-0.026f, -0.67f, 0.092f}, 0.025f, 0.019f, Cells(detail, 8, 1).x)
                      .Bind(Of(bone::hand, Right)));
    }
    // Colours what faces within 60 degrees of -x. It has to come before the cuff, which would be
    // repainted, and before the move to the rest pose, which would turn the normals.
    glove.Paint([](const Vertex& vertex) { return vertex.normal.x < -0.5f ? Color::Rgb(0xFF8A3D) : leather; });
    return Pair(glove.Add(Cuff(detail, 1.2f, coral)).Transform(arm::ToRest()));
}

MeshBuilder ModelBat(Detail detail)
{
    // Each section of the blade is (depth below the top hand, half its width, edge, spine).
    const std::vector<Vec4> sections{{0.205f, 0.016f, 0.022f, 0.028f},   {0.235f, 0.03f, 0.022f, 0.032f},
                                     {0.262f, 0.055f, 0.022f, 0.036f},   {0.42f, 0.057f, 0.032f, 0.052f},
                                     {0.61f, 0.058f, 0.04f, 0.068f},     {0.775f, 0.057f, 0.028f, 0.04f},
                                     {bat::toe, 0.044f, 0.022f, 0.028f}, {bat::toe, 0, 0, 0}};
    constexpr float faceZ = 0.016f;
    // Corners 0 and 1 are the flat face, 2 and 4 the edges and 3 the spine. The index wraps, so
    // side 4 closes the outline by joining corner 4 to corner 0.
    const auto corner = [&](int row, int index) {
        const Vec4 at = sections[row];
        const std::array<Vec2, 5> outline{{{at.y, 0}, {-at.y, 0}, {-at.y, at.z}, {0, at.w}, {at.y, at.z}}};
        return Vec3(outline[index % 5].x, -at.x, faceZ - outline[index % 5].y);
    };
    // From afar the swell of the back is dropped, but row 7 stays: it has no size and lies at the
    // same depth as row 6, which closes the toe.
    const std::vector<int> rows = detail == Detail::Far ? std::vector{0, 2, 6, 7} : std::vector{0, 1, 2, 3, 4, 5, 6, 7};
    const int spans = Count(rows) - 1;

    MeshBuilder model;
    for (int side = 0; side < 5; ++side) {
        // Each side is a surface of its own, so the sides share no vertices where they meet. Side
        // 0 is the face; 1 and 4 are the edges, painted darkest.
        model.Add(gfx::Surface({1, spans}, [&](Vec2 uv) {
                      return corner(rows[RoundToInt(uv.y * spans)], side + RoundToInt(uv.x));
                  }).Paint(side == 0 ? willow.Lighter(0.15f) : willow.Darker(side % 3 == 1 ? 0.1f : 0.03f)));
    }
    if (detail != Detail::Far) {
        // Chevrons on the face and on the two slopes of the back.
        const auto sticker = [&](float top, float bottom, Color color) {
            constexpr float dip = 0.03f;
            // Finds the back's surface at a depth: t runs from 0 to 1 between sections 2 and 3,
            // and to 2 at section 4. A depth of 0.341 gives 0.5. Stickers must stay between depths
            // 0.262 and 0.61, dip included, and narrower than the blade.
            const auto onBack = [&](float x, float depth) {
                const float t =
                    InverseLerp(sections[2].x, sections[3].x, depth) + InverseLerp(sections[3].x, sections[4].x, depth);
                const Vec4 at = t < 1 ? Lerp(sections[2], sections[3], t) : Lerp(sections[3], sections[4], t - 1);
                return Vec3(x, -depth, faceZ - Lerp(at.w, at.z, x / at.y) - 0.002f);
            };
            const float z = faceZ + 0.001f;
            MeshBuilder half =
                gfx::Quad({0.052f, -top, z}, {0, -top - dip, z}, {0, -bottom - dip, z}, {0.052f, -bottom, z});
            half.Add(
                gfx::Quad(onBack(0, top + dip), onBack(0.052f, top), onBack(0.052f, bottom), onBack(0, bottom + dip)));
            // Paint changes the half in place, so the mirrored copy has the colour too.
            model.Add(half.Paint(color)).Add(half.Mirrored());
        };
        sticker(0.275f, 0.365f, navy);
        sticker(0.372f, 0.395f, coral);
        sticker(0.402f, 0.412f, navy);
    }
    // The handle reaches down to -0.215, a centimetre past the top of the blade, which hides the
    // joint.
    const Loft handle({{0.075f, 0}, {0.072f, 0.019f}, {0.05f, 0.017f}, {-0.17f, 0.017f}, {-0.215f, 0.02f}});
    model.Add(handle.Skin({Cells(detail, 8, 1).x, detail == Detail::Far ? 2 : 4}).Paint(coral));
    return model.Bind(bone::bat).Transform(bat::ToRest());
}

} // namespace luminars::art
