/*
 * Models a figure's body and hands as meshes bound to the skeleton, at the level of detail asked
 * for. A Loft holds a stack of cross-sections, Skin turns it into a surface with texture
 * coordinates, and each part then gets its patch of the atlas, its bones and its shading. Limbs
 * are modelled for the right side, at positive x, and Pair mirrors them to the left. Arms and
 * hands are built hanging straight down in a space of their own, so their bones are bound by
 * height there, before arm::ToRest moves them into place.
 */
#include "art/figure/figure_model.h"
#include "art/figure/figure_rig.h"

namespace luminars::art {
namespace {

using bone::Of;
using gfx::MeshBuilder;
using gfx::Vertex;

constexpr float textureSize = kitTextureSize;

// A cubic that passes through from at t = 0 and to at t = 1, with slopes taken from the neighbours
// on either side. It can bulge past both ends: 0, 1, 1, 0 gives 1.125 half way, which is how a few
// sections make a rounded shape.
float CatmullRom(float before, float from, float to, float after, float t)
{
    const float leaving = (to - before) / 2;
    const float arriving = (after - from) / 2;
    return from + (to - from) * t * t * (3 - 2 * t) + leaving * t * (1 - t) * (1 - t) + arriving * t * t * (t - 1);
}

// A pixel is left round the edge, so that the neighbours do not bleed in.
MeshBuilder& MapLimb(MeshBuilder& limb, float top, float bottom)
{
    return limb.MapUv(Vec2(1, top + 2) / textureSize, Vec2(atlas::limbWidth - 3, bottom - 2) / textureSize);
}

MeshBuilder Shirt(Detail detail, bool isFemale)
{
    // Both tables have ten sections for matching parts of the body, so a given row of the skin
    // falls on much the same place for either. The rows are shared out evenly between sections,
    // not by height, so closely spaced sections, as at the shoulders, get a finer mesh.
    static const Loft man({{1.548f, 0.056f, 0.046f, 0.056f, -0.018f},
                           {1.522f, 0.108f, 0.064f, 0.072f, -0.014f},
                           {1.487f, 0.186f, 0.082f, 0.086f, -0.008f},
                           {1.43f, 0.2f, 0.110f, 0.110f},
                           {1.35f, 0.186f, 0.124f, 0.114f},
                           {1.26f, 0.173f, 0.119f, 0.104f},
                           {1.16f, 0.159f, 0.110f, 0.094f},
                           {1.07f, 0.160f, 0.110f, 0.100f},
                           {0.99f, 0.174f, 0.114f, 0.118f},
                           {0.925f, 0.187f, 0.118f, 0.13f}},
                          0.22f);
    static const Loft woman({{1.545f, 0.049f, 0.042f, 0.050f, -0.018f},
                             {1.515f, 0.095f, 0.058f, 0.064f, -0.014f},
                             {1.482f, 0.178f, 0.074f, 0.078f, -0.008f},
                             {1.42f, 0.184f, 0.100f, 0.094f},
                             {1.335f, 0.158f, 0.138f, 0.094f},
                             {1.255f, 0.142f, 0.112f, 0.086f},
                             {1.16f, 0.127f, 0.094f, 0.080f},
                             {1.07f, 0.146f, 0.100f, 0.096f},
                             {0.995f, 0.173f, 0.110f, 0.121f},
                             {0.935f, 0.187f, 0.116f, 0.132f}},
                            0.2f);
    MeshBuilder shirt = (isFemale ? woman : man).Skin(Cells(detail, 24, 15));
    shirt.MapUv({0, 0}, {1, (atlas::shirtBottom - 2) / textureSize});
    // The spans meet end to end at 1.17, so no height has to blend three bones. Above 1.35 the
    // chest has taken over entirely, and the loop below relies on that.
    shirt.Bind(bone::hips)
        .BindBeyond(bone::spine, {0, 1.0f, 0}, {0, 1.17f, 0})
        .BindBeyond(bone::chest, {0, 1.17f, 0}, {0, 1.35f, 0});
    for (Vertex& vertex : shirt.vertices) {
        const Vec3 at = vertex.position;
        if (at.y > 1.35f) {
            vertex.bones = {bone::chest, static_cast<uint16_t>(Of(bone::collar, at.x > 0 ? Right : Left))};
            // The blend is 0 at a height of 1.35, which joins on to the pure chest below without a
            // step, and 0 near the middle, so the neckline stays still when a shoulder moves. At
            // 0.115 from the middle and above 1.44 it is half collar bone.
            vertex.boneBlend = glm::smoothstep(0.05f, 0.18f, std::abs(at.x)) * glm::smoothstep(1.35f, 1.44f, at.y);
        }
    }
    // Lit as if it ran on into the sleeves, which hides where they meet.
    for (Vertex& vertex : shirt.vertices) {
        vertex.normal.x *= 1 - 0.8f * glm::smoothstep(1.33f, 1.42f, vertex.position.y);
        vertex.normal = Normalized(vertex.normal);
    }
    // The shade under the arms.
    return shirt.Paint([](const Vertex& vertex) {
        // Uses the normals as changed above. Below 1.38 a normal with an x of 0.8 gives half the
        // shade, 8 percent, and one facing straight sideways gives the full 16.
        const float under = glm::smoothstep(0.6f, 1.0f, std::abs(vertex.normal.x)) *
                            (1 - glm::smoothstep(1.38f, 1.46f, vertex.position.y));
        return Color().Darker(0.16f * under);
    });
}

// It stands up behind the neck and opens into two points in front.
MeshBuilder Collar(Detail detail, bool isFemale)
{
    const float size = isFemale ? 0.88f : 1;
    // The heights go up to the fold at 1.572 and down again on the outside, so ShareAt, which
    // needs falling heights, does not work on this loft.
    const Loft fold({{1.55f, 0.052f * size, 0.052f * size, 0.052f * size, -0.014f},
                     {1.572f, 0.066f * size, 0.066f * size, 0.064f * size, -0.014f},
                     {1.558f, 0.083f * size, 0.088f * size, 0.074f * size, -0.014f},
                     {1.527f, 0.108f * size, 0.112f * size, 0.086f * size, -0.014f}});
    // Angle 0 is the front, so the arc from 9 to 351 leaves an opening of 18 degrees there. The
    // points spread with the square of front and with the distance below 1.57: at the lower edge,
    // 1.527, each side moves out by about 0.019.
    MeshBuilder collar = fold.Skin(Cells(detail, 20, 6), {9, 351}).Deform([](Vec3 at) {
        const float front = glm::smoothstep(-0.03f, 0.07f, at.z);
        const float apart = front * front * InverseLerp(1.57f, 1.52f, at.y) * 0.022f;
        return at + Vec3(at.x > 0 ? apart : -apart, -0.03f * front * front, 0.006f * front);
    });
    return UsePatch(collar, atlas::trim).Bind(bone::chest);
}

MeshBuilder Neck(Detail detail, bool isFemale)
{
    const float size = isFemale ? 0.84f : 1;
    const Loft shape({{1.68f, 0.056f * size, 0.05f, 0.06f, -0.012f},
                      {1.61f, 0.054f * size, 0.052f * size, 0.054f * size, -0.012f},
                      {1.55f, 0.058f * size, 0.056f * size, 0.056f * size, -0.014f},
                      {1.49f, 0.066f * size, 0.078f * size, 0.06f * size, -0.012f}});
    MeshBuilder neck = shape.Skin(Cells(detail, 14, 5));
    // Bound from the chest up through the neck to the head, so that the skin stretches between
    // them instead of tearing when the head turns.
    neck.Bind(bone::chest)
        .BindBeyond(bone::neck, {0, 1.51f, 0}, {0, 1.57f, 0})
        .BindBeyond(bone::head, {0, 1.58f, 0}, {0, 1.66f, 0});
    // The chin's shadow.
    neck.Paint([](const Vertex& vertex) {
        return Lerp(Color(), Color{0.76f, 0.68f, 0.66f}, InverseLerp(1.5f, 1.6f, vertex.position.y));
    });
    return UsePatch(neck, atlas::skin);
}

MeshBuilder Arm(Detail detail, bool isFemale)
{
    // The sleeve ends at -0.185 and the skin starts at -0.15, inside it, so no gap opens between
    // them.
    static const Loft sleeveShape({{0.05f, 0, 0, 0, 0, -0.06f},
                                   {0.036f, 0.052f, 0.052f, 0.052f, 0, -0.03f},
                                   {-0.002f, 0.068f, 0.071f, 0.071f, 0, -0.011f},
                                   {-0.055f, 0.066f, 0.071f},
                                   {-0.12f, 0.061f, 0.066f},
                                   {-0.185f, 0.056f, 0.061f}});
    static const Loft skinShape({{-0.15f, 0.050f, 0.055f},
                                 {-0.21f, 0.048f, 0.054f, 0.052f},
                                 {-0.265f, 0.044f, 0.045f, 0.047f},
                                 {-0.30f, 0.044f, 0.043f, 0.047f},
                                 {-0.36f, 0.047f, 0.051f, 0.048f},
                                 {-0.44f, 0.037f, 0.043f},
                                 {-0.52f, 0.026f, 0.032f},
                                 {-0.575f, 0.022f, 0.030f}});
    MeshBuilder sleeve = sleeveShape.Skin(Cells(detail, 16, 10));
    MapLimb(sleeve, atlas::shirtBottom, atlas::sleeveBottom);
    for (Vertex& vertex : sleeve.vertices) {
        // Only the side towards the body is flattened, to match the shirt's normals where the two
        // meet.
        if (vertex.normal.x < 0)
            vertex.normal.x *= 1 - 0.95f * glm::smoothstep(-0.12f, -0.03f, vertex.position.y);
        vertex.normal = Normalized(vertex.normal);
    }
    // The top of the sleeve follows the collar bone, as the shirt's shoulder does, and from just
    // above the joint downwards it is all upper arm. This keeps the two together when the arm is
    // raised.
    sleeve.Bind(Of(bone::collar, Right)).BindBeyond(Of(bone::upperArm, Right), {0, 0.1f, 0}, {0, 0.01f, 0});

    MeshBuilder limb = skinShape.Skin(Cells(detail, 14, 14));
    UsePatch(limb, atlas::skin)
        .Bind(Of(bone::upperArm, Right))
        .BindBeyond(Of(bone::forearm, Right), {0, arm::elbow + 0.045f, 0}, {0, arm::elbow - 0.045f, 0})
        .BindBeyond(Of(bone::hand, Right), {0, arm::wrist + 0.05f, 0}, {0, arm::wrist - 0.015f, 0})
        .Paint(
            [](const Vertex& vertex) { return Color().Darker(0.3f * InverseLerp(-0.23f, -0.17f, vertex.position.y)); });
    // A narrow dark lip turned in from the sleeve's edge, which gives the cloth some thickness
    // close up.
    if (detail == Detail::Close) {
        MeshBuilder hem = Loft({{-0.185f, 0.056f, 0.061f}, {-0.18f, 0.04f}}).Skin({16, 1});
        limb.Add(UsePatch(hem, atlas::trim).Bind(Of(bone::upperArm, Right)).Paint(Color().Darker(0.4f)));
    }
    // Thins the arm without shortening it, so the joints stay at the heights that the bones were
    // bound to. It has to come before ToRest, while the arm still lies along y.
    const float girth = isFemale ? 0.85f : 1;
    return limb.Add(sleeve).Scale({girth, 1, girth}).Transform(arm::ToRest());
}

MeshBuilder Leg(Detail detail, bool isFemale)
{
    constexpr float x = 0.092f;
    const float size = isFemale ? 0.93f : 1;
    // The top three sections and the ankle are not scaled, so the leg meets the shirt and the foot
    // at the same size for everyone.
    const Loft shape({{1.02f, 0.07f, 0.08f, 0.085f, 0, 0.07f},
                      {0.91f, 0.098f, 0.102f, 0.116f, 0, 0.078f},
                      {0.80f, 0.094f, 0.102f, 0.104f, 0, 0.088f},
                      {0.66f, 0.083f * size, 0.093f * size, 0.084f * size, 0.004f, x},
                      {0.56f, 0.072f * size, 0.078f * size, 0.072f * size, 0.01f, x},
                      {0.49f, 0.069f * size, 0.073f * size, 0.071f * size, 0.01f, x},
                      {0.38f, 0.069f * size, 0.066f * size, 0.08f * size, 0.004f, x},
                      {0.23f, 0.059f * size, 0.059f * size, 0.065f * size, 0, x},
                      {0.125f, 0.056f * size, 0.062f * size, 0.06f * size, 0, x},
                      {0.082f, 0.046f, 0.056f, 0.05f, 0, x}});
    MeshBuilder leg = shape.Skin(Cells(detail, 16, 18));
    return MapLimb(leg, atlas::sleeveBottom, textureSize)
        .Bind(bone::hips)
        .BindBeyond(Of(bone::thigh, Right), {0, 1.0f, 0}, {0, 0.83f, 0})
        .BindBeyond(Of(bone::shin, Right), {0, 0.57f, 0}, {0, 0.45f, 0})
        .Paint([](const Vertex& vertex) {
            // The larger of the two shades counts, not their sum, so the cloth gets no darker than
            // 22 percent. The inner side of a right leg is the one facing -x.
            const float underShirt = InverseLerp(0.82f, 0.94f, vertex.position.y);
            return Color().Darker(0.22f * std::max(underShirt, glm::smoothstep(0.3f, 1.0f, -vertex.normal.x)));
        });
}

MeshBuilder Seat(Detail detail)
{
    // Fills the space between the tops of the legs. It closes to a point at 0.825 and moves with
    // the hips alone.
    const Loft shape(
        {{0.99f, 0.14f, 0.09f, 0.1f}, {0.92f, 0.12f, 0.084f, 0.104f}, {0.86f, 0.07f, 0.052f, 0.07f}, {0.825f, 0}});
    MeshBuilder seat = shape.Skin(Cells(detail, 14, 5));
    return UsePatch(seat, atlas::trousers).Bind(bone::hips).Paint(Color().Darker(0.2f));
}

} // namespace

// A squareness of 0 gives an exponent of 1, a plain ellipse; 1 gives 0.3, nearly a box.
Loft::Loft(std::vector<Section> sections, float squareness)
    : sections(std::move(sections)), exponent(Lerp(1.0f, 0.3f, squareness))
{
}

Loft::Section Loft::At(float share) const
{
    // Needs at least two sections. With ten, a share of 0.5 becomes 4.5: half way from section 4
    // to section 5. The clamp makes a share of 1 the end of the last span instead of the start of
    // one that does not exist.
    const int last = Count(sections) - 1;
    const int index = Clamp(FloorToInt(share * last), 0, last - 1);
    Section section;
    for (float Section::*field :
         {&Section::y, &Section::halfWidth, &Section::front, &Section::back, &Section::z, &Section::x}) {
        const float from = sections[index].*field;
        const float to = sections[index + 1].*field;
        // At either end the missing neighbour is made up by carrying the span on in a straight
        // line.
        section.*field =
            CatmullRom(index > 0 ? sections[index - 1].*field : 2 * from - to, from, to,
                       index + 2 <= last ? sections[index + 2].*field : 2 * to - from, share * last - index);
    }
    return section;
}

float Loft::ShareAt(float y) const
{
    // Expects heights that fall from section to section. With 1.0, 0.8 and 0.4, a y of 0.6 lies
    // half way through the second span and gives (1 + 0.5) / 2 = 0.75. It is exact at the
    // sections, but in between it measures along a straight line where At follows a curve.
    const int last = Count(sections) - 1;
    int index = 0;
    while (index + 1 < last && sections[index + 1].y > y)
        ++index;
    return (index + InverseLerp(sections[index].y, sections[index + 1].y, y)) / last;
}

Vec3 Loft::Point(float share, float angle) const
{
    const Section section = At(share);
    // Angle 0 points to +z and 90 to +x. The division pushes the diagonals outwards and leaves the
    // axes alone: with an exponent of 0.3, 45 degrees goes from 0.71 to 0.90 of both radii. Front
    // and back may differ in depth, as they meet where round.y is 0.
    Vec2 round{std::sin(Radians(angle)), std::cos(Radians(angle))};
    round /=
        std::pow(std::pow(std::abs(round.x), 2 / exponent) + std::pow(std::abs(round.y), 2 / exponent), exponent / 2);
    return {section.x + round.x * section.halfWidth, section.y,
            section.z + round.y * (round.y > 0 ? section.front : section.back)};
}

MeshBuilder Loft::Skin(glm::ivec2 cells, gfx::Arc arc) const
{
    MeshBuilder skin = gfx::Surface(cells, [&](Vec2 uv) { return Point(uv.y, Lerp(arc.to, arc.from, uv.x)); });
    // Replaces the coordinates that come from the even grid: across by the length walked round the
    // ring, down by height, so that a print is not stretched where the cells are wide. The tiny
    // addition keeps the total above 0 for a ring that has shrunk to a point, which would
    // otherwise divide 0 by 0.
    for (int row = 0; row <= cells.y; ++row) {
        const std::span<Vertex> ring(&skin.vertices[row * (cells.x + 1)], cells.x + 1);
        std::vector<float> along{0};
        for (int i = 0; i < cells.x; ++i)
            along.push_back(along.back() + glm::distance(ring[i].position, ring[i + 1].position) + 1e-6f);
        for (int i = 0; i <= cells.x; ++i)
            ring[i].uv = {along[i] / along.back(),
                          InverseLerp(sections.front().y, sections.back().y, ring[i].position.y)};
    }
    return skin.Smooth(135);
}

glm::ivec2 Cells(Detail detail, int round, int down)
{
    // At the far detail, 24 round and 15 down become 6 and 4. There are never fewer than 4 round,
    // nor fewer than 2 down unless just 1 was asked for.
    const float share = detail == Detail::Close ? 1 : detail == Detail::Middle ? 0.5f : 0.27f;
    // An even number round keeps a shape its own mirror image.
    return {std::max(2 * RoundToInt(round * share / 2), 4), std::max(RoundToInt(down * share), std::min(down, 2))};
}

MeshBuilder& UsePatch(MeshBuilder& shape, Vec2 pixel)
{
    // Both corners are the same point, so the whole shape takes a single colour from the atlas and
    // Paint does the rest.
    return shape.MapUv(pixel / textureSize, pixel / textureSize);
}

MeshBuilder Pair(const MeshBuilder& right)
{
    MeshBuilder left = right.Mirrored();
    // Turning u round sends the left limb to the opposite side of the atlas. That goes for patches
    // too, so their colours have to be found at 1 - u as well. Bones are swapped for their
    // partners, or the left limb would move with the right one.
    for (Vertex& vertex : left.vertices) {
        vertex.uv.x = 1 - vertex.uv.x;
        for (uint16_t& index : vertex.bones)
            index = static_cast<uint16_t>(FigureSkeleton()->MirrorOf(index));
    }
    return left.Add(right);
}

MeshBuilder ModelBody(Detail detail, bool isFemale)
{
    MeshBuilder body = Shirt(detail, isFemale);
    body.Add(Neck(detail, isFemale)).Add(ModelHead(detail, isFemale)).Add(Seat(detail));
    body.Add(Pair(Arm(detail, isFemale).Add(Leg(detail, isFemale))));
    return detail == Detail::Far ? body : body.Add(Collar(detail, isFemale));
}

MeshBuilder ModelHands(Detail detail)
{
    const bool hasFingers = detail == Detail::Close;
    // Without separate fingers the palm runs on to -0.745, the tip of the longest finger, so the
    // hand keeps its length when the detail changes.
    std::vector<Loft::Section> palm{{-0.545f, 0.018f, 0.026f}, {-0.58f, 0.022f, 0.036f}, {-0.62f, 0.021f, 0.046f}};
    if (hasFingers)
        palm.insert(palm.end(), {{-0.655f, 0.015f, 0.045f}, {-0.667f, 0}});
    else
        palm.insert(palm.end(), {{-0.70f, 0.014f, 0.042f}, {-0.745f, 0}});
    MeshBuilder hand = Loft(palm, 0.25f).Skin(Cells(detail, 12, hasFingers ? 6 : 8));

    if (hasFingers) {
        const std::array<float, 4> tips{-0.722f, -0.738f, -0.745f, -0.738f};
        for (int i = 0; i < Count(tips); ++i) {
            // Four fingers 0.022 apart, centred on the palm, fanning out slightly towards the
            // tips. Their roots start at -0.642, inside the palm, which closes at -0.667.
            const float z = (i - 1.5f) * 0.022f;
            hand.Add(gfx::Tube({{{0, tips[i], z * 1.08f}, 0},
                                {{0, tips[i] + 0.007f, z * 1.08f}, 0.009f},
                                {{0, arm::fingerJoints, z * 1.05f}, 0.0112f},
                                {{0, -0.675f, z}, 0.0118f},
                                {{0, -0.642f, z}, 0.013f}},
                               6));
        }
    }
    hand.Bind(Of(bone::hand, Right))
        .BindBeyond(Of(bone::fingers, Right), {0, arm::knuckles + 0.014f, 0}, {0, arm::knuckles - 0.02f, 0})
        .BindBeyond(Of(bone::fingertips, Right), {0, arm::fingerJoints + 0.015f, 0},
                    {0, arm::fingerJoints - 0.015f, 0});
    if (detail != Detail::Far) {
        // The thumb is bound by itself and added after the fingers' bones are set. It reaches down
        // past the knuckles, so binding it by height with the rest would make it curl with the
        // fingers.
        hand.Add(gfx::Tube({{{-0.034f, -0.672f, 0.052f}, 0},
                            {{-0.032f, -0.663f, 0.053f}, 0.011f},
                            {{-0.022f, -0.63f, 0.052f}, 0.014f},
                            {{-0.006f, -0.582f, 0.02f}, 0.019f}},
                           hasFingers ? 7 : 4)
                     .Bind(Of(bone::hand, Right)));
    }
    return Pair(UsePatch(hand, atlas::skin).Transform(arm::ToRest()));
}

} // namespace luminars::art
