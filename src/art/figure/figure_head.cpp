/*
 * Builds the head and what is worn on it: face, hair, cap, helmet, badge and grille. The pieces
 * are laid out in metres round one life-size skull, whose surface is addressed by a share of the
 * way from crown to chin and an angle from the front. Hair and hats are that surface pushed
 * outwards by a gap and cut off at an edge whose height varies with the angle. Each public
 * function passes its result through OnNeck once, which enlarges it about the eyes and binds it to
 * the head bone, so the pieces keep fitting each other.
 */
#include "art/figure/figure_model.h"
#include "art/figure/figure_rig.h"

namespace luminars::art {
namespace {

using gfx::MeshBuilder;
using gfx::Vertex;

const Vec3 skullCentre{0, 1.735f, 0};

// Men and women differ only below the eyes, so the same hair and hats fit both.
const Loft& Skull(bool isFemale = false)
{
    // The narrowing grows towards the chin through the powers of `jaw`: at 0.93 the rows keep
    // about 96, 93 and then 86 per cent of their width. `chin` lifts the lowest two rows in full
    // and the one above by half. A jaw of 1 and a chin of 0 change nothing.
    const auto make = [](float jaw, float chin) {
        return Loft({{1.85f, 0},
                     {1.843f, 0.036f, 0.039f, 0.043f},
                     {1.822f, 0.066f, 0.072f, 0.080f},
                     {1.787f, 0.086f, 0.094f, 0.102f},
                     {1.748f, 0.091f, 0.102f, 0.108f},
                     {1.716f, 0.090f, 0.098f, 0.104f},
                     {1.682f, 0.088f * std::sqrt(jaw), 0.101f, 0.092f},
                     {1.646f, 0.079f * jaw, 0.094f, 0.076f, 0.008f},
                     {1.614f + chin / 2, 0.061f * jaw * jaw, 0.073f, 0.058f, 0.026f},
                     {1.592f + chin, 0.034f * jaw * jaw, 0.04f, 0.042f, 0.054f},
                     {1.585f + chin, 0, 0, 0, 0.062f}},
                    0.14f);
    };
    static const Loft man = make(1, 0);
    static const Loft woman = make(0.93f, 0.008f);
    return isFemale ? woman : man;
}

// The head is a little larger than life, so that the face can be read from across the ground.
MeshBuilder& OnNeck(MeshBuilder& shape)
{
    // Scaling about this height leaves the eyes where they are. The crown goes from 1.85 to about
    // 1.862 and a man's chin from 1.585 to about 1.573. The builder is changed in place, so a
    // second call would enlarge it again.
    const Vec3 eyeLevel{0, 1.72f, 0};
    return shape.Move(-eyeLevel).Scale(1.09f).Move(eyeLevel).Bind(bone::head);
}

// A height that varies round the head, given as (degrees from the front, height) for one side.
using Edge = std::vector<Vec2>;

// Both sides of the head get the same height, eased between neighbouring points. With (38, 1.795)
// and (60, 1.755), an angle of 49 gives 1.775. The edge needs at least two points in rising order
// of angle; beyond the last one its height holds.
float HeightAt(const Edge& edge, float angle)
{
    angle = std::abs(angle);
    size_t next = 1;
    while (next + 1 < edge.size() && edge[next].x < angle)
        ++next;
    return Lerp(edge[next - 1].y, edge[next].y, glm::smoothstep(edge[next - 1].x, edge[next].x, angle));
}

// Measured on the man's skull for everyone, which is what lets one set of hats and hair serve
// both.
Vec3 OverSkull(float share, float angle, float gap)
{
    const Vec3 point = Skull().Point(share, angle);
    Vec3 outwards = point - skullCentre;
    // Below the centre the push is level rather than downwards, so a thicker cover does not hang
    // lower than its edge.
    outwards.y = std::max(outwards.y, 0.0f);
    return point + Normalized(outwards) * gap;
}

Vec3 OnEdge(const Edge& edge, float angle, float gap)
{
    return OverSkull(Skull().ShareAt(HeightAt(edge, angle)), angle, gap);
}

// Covers the skull from the crown down to an edge, into which its last row is tucked. `gapAt` is given the point of the
// skull and how far down the cover it is, from 0 to 1.
MeshBuilder Cover(glm::ivec2 cells, const Edge& edge, const std::function<float(Vec3 at, float down)>& gapAt)
{
    const auto pointAt = [&](Vec2 uv) {
        const float angle = Lerp(180.0f, -180.0f, uv.x);
        // One row more is built than was asked for, and the last two share the edge. With 8 cells,
        // row 8 has uv.y = 8/9 and so down = 1, and row 9 is held at 1.
        const float down = std::min(uv.y * (cells.y + 1) / cells.y, 1.0f);
        const float share = down * Skull().ShareAt(HeightAt(edge, angle));
        // The last row goes 3 mm inside the skull, which closes the gap between cover and head.
        // The angle starts and ends at the back, so the seam is there and uv.x = 0.5 is the front.
        return OverSkull(share, angle, uv.y == 1 ? -0.003f : gapAt(Skull().Point(share, angle), down));
    };
    return gfx::Surface(cells + glm::ivec2(0, 1), pointAt).Smooth(135);
}

// The brim of a cap or helmet, with a top and an underside.
MeshBuilder Peak(Detail detail, float y, float gap, float length, float droop)
{
    const glm::ivec2 cells = Cells(detail, 14, 3);
    const auto pointAt = [&](Vec2 uv) {
        const float across = 1 - 2 * uv.x;
        // Shortens the brim towards its ends: the root is 1 in the middle and 0.2 at the sides, so
        // a brim of 8.5 cm has 1.7 cm left there.
        const float out = uv.y * std::sqrt(1 - across * across * 0.96f);
        const Vec3 root = OverSkull(Skull().ShareAt(y - 0.016f * across * across), 66 * across, gap);
        return root +
               Vec3(-0.004f * across * uv.y, 0.008f - droop * out - 0.016f * across * across * out, length * out);
    };
    MeshBuilder peak = gfx::Surface(cells, pointAt);
    // The underside is a copy turned inside out and lowered by 6 mm. The strip that closes the
    // front edge below is as tall, so the two figures must change together.
    peak.Add(MeshBuilder(peak).InsideOut().Move({0, -0.006f, 0}).Paint(Color().Darker(0.4f)));
    if (detail == Detail::Close) {
        peak.Add(gfx::Surface({cells.x, 1}, [&](Vec2 uv) {
                     return pointAt({uv.x, 1}) - Vec3(0, 0.006f * uv.y, 0);
                 }).Paint(Color().Darker(0.15f)));
    }
    return peak;
}

MeshBuilder Nose(Detail detail, bool isFemale)
{
    // Scales the lower rows but neither the bridge nor how far forward the rows are centred, so a
    // smaller nose still sits on the face.
    const float size = isFemale ? 0.8f : 1;
    const Loft shape({{1.735f, 0.006f, 0.002f, 0.004f, 0.094f},
                      {1.71f, 0.0095f * size, 0.012f * size, 0.004f, 0.095f},
                      {1.688f, 0.014f * size, 0.024f * size, 0.004f, 0.096f},
                      {1.677f, 0.020f * size, 0.027f * size, 0.004f, 0.096f},
                      {1.669f, 0.016f * size, 0.018f * size, 0.004f, 0.096f},
                      {1.666f, 0, 0, 0, 0.098f}});
    MeshBuilder nose = shape.Skin(Cells(detail, 10, 8), {-100, 100}).Paint([](const Vertex& vertex) {
        return Lerp(Color(), Color{0.9f, 0.74f, 0.7f}, 0.15f - vertex.normal.y);
    });
    return UsePatch(nose, atlas::skin);
}

MeshBuilder Ear(Detail detail)
{
    MeshBuilder ear = gfx::Sphere(1, detail == Detail::Close ? 10 : 5);
    // The hollow is a dent in the side that faces out.
    const auto hollow = [](Vec3 at) { return glm::smoothstep(0.6f, 1.0f, at.x); };
    // Painted before the deformation, because the hollow is measured on the unit sphere: it begins
    // at x = 0.6 and is complete at 1.
    ear.Paint([&](const Vertex& vertex) {
        return Lerp(Color{1, 0.94f, 0.92f}, Color{0.72f, 0.56f, 0.52f}, hollow(vertex.position));
    });
    // The outermost point goes from x = 1 to 0.2 while x = 0.6 stays put, which leaves a raised
    // rim round the dent. The factors then flatten the sphere to the size of an ear.
    ear.Deform([&](Vec3 at) {
        return Vec3(at.x - 0.8f * hollow(at), at.y, at.z * (1 + 0.2f * at.y)) * Vec3(0.009f, 0.026f, 0.017f);
    });
    return UsePatch(ear, atlas::skin).Turn({-10, -24, -8}).Move({0.094f, 1.702f, -0.008f});
}

// From the front the face is flat on, and round the sides it goes on outwards, so that nothing is smeared.
Vec2 FaceUv(const Vertex& vertex, const Loft& skull)
{
    // Uses the angle that the head's surface left in uv.x, where 0.5 is the front.
    const float angle = std::abs(vertex.uv.x - 0.5f) * 360;
    const float across =
        angle < 90 ? std::abs(vertex.position.x) : skull.At(skull.ShareAt(vertex.position.y)).halfWidth;
    // The extra 3.6 cm comes in between 45 and 125 degrees, so the texture keeps advancing where x
    // itself stops growing. At 90 degrees 45/80 of it is in, about 2 cm on top of the half width.
    const float fromMiddle = (across + 0.036f * InverseLerp(45, 125, angle)) * (vertex.uv.x < 0.5f ? -1 : 1);
    const Vec2 metres{fromMiddle, atlas::faceTop - vertex.position.y};
    return (Vec2(kitTextureSize / 2, atlas::shirtBottom) + metres * atlas::facePixelsPerMetre) / float(kitTextureSize);
}

float HairThickness(HairStyle style, Vec3 at, float down)
{
    const float top = glm::smoothstep(1.75f, 1.82f, at.y);
    const float front = glm::smoothstep(-0.06f, 0.07f, at.z);
    // Thins the hair to 45 per cent at its lower edge, so that it ends without a step.
    const float edge = 1 - 0.55f * glm::smoothstep(0.8f, 1.0f, down);
    switch (style) {
    case HairStyle::Fauxhawk: {
        // The ridge is highest along the middle and gone 5.5 cm to either side. At the top it
        // reaches up to 4.7 cm in front, against 4 mm low on the sides.
        const float ridge = 1 - glm::smoothstep(0.0f, 0.055f, std::abs(at.x));
        return 0.004f + top * (0.006f + ridge * (0.016f + 0.016f * front + 0.005f * std::sin(at.z * 130)));
    }
    case HairStyle::Swept: {
        // The parting is a groove at x = -0.045 where only the base of 8 mm is left. From there
        // the hair rises towards +x and the front.
        const float parting = glm::smoothstep(0.0f, 0.02f, std::abs(at.x + 0.045f));
        return edge * (0.008f + top * parting * (0.012f + 0.026f * front * InverseLerp(-0.07f, 0.02f, at.x)));
    }
    case HairStyle::Curls:
        // The lumps add or take away at most 7 mm, less than the base of 14 mm, so the hair cannot
        // sink into the skull.
        return edge *
               (0.014f + 0.018f * top + 0.007f * std::sin(at.x * 150) * std::sin(at.y * 150) * std::cos(at.z * 150));
    case HairStyle::Ponytail:
    case HairStyle::Bun:
    case HairStyle::Bob:
        // A middle parting, in front only: 6 mm deep at x = 0, and back to 13 mm from 2.5 cm out.
        return edge * (0.013f - 0.007f * front * (1 - glm::smoothstep(0.0f, 0.025f, std::abs(at.x))));
    default:
        return edge * (0.005f + top * (0.009f + 0.008f * front));
    }
}

// What hangs or is tied behind a woman's head.
MeshBuilder LongHair(Detail detail, HairStyle style, bool isUnderHat)
{
    // Under a hat the bun moves down the back of the head. Its top is then at 1.716, below the
    // 1.728 at which the cap ends behind.
    if (style == HairStyle::Bun)
        return gfx::Sphere(0.044f, Cells(detail, 14, 1).x)
            .Move(isUnderHat ? Vec3(0, 1.672f, -0.118f) : Vec3(0, 1.81f, -0.11f));
    if (style == HairStyle::Bob) {
        const Loft fall({{1.79f, 0.088f, 0.09f, 0.104f},
                         {1.72f, 0.112f, 0.1f, 0.118f},
                         {1.66f, 0.116f, 0.1f, 0.116f},
                         {1.615f, 0.1f, 0.09f, 0.1f},
                         {1.605f, 0.07f, 0.07f, 0.07f}});
        // The arc leaves the face open, 58 degrees to each side of the front.
        MeshBuilder hair = fall.Skin(Cells(detail, 24, 7), {58, 302}).Deform([](Vec3 at) {
            // Its front edges lie against the cheeks.
            return at * Vec3(1 - 0.12f * glm::smoothstep(0.025f, 0.055f, at.z), 1, 1);
        });
        // The copy turned inside out gives the hair an inner side, which can be seen through that
        // opening.
        return hair.Add(MeshBuilder(hair).InsideOut());
    }
    const Loft tail({{1.775f, 0, 0, 0, -0.11f},
                     {1.762f, 0.02f, 0.03f, 0.022f, -0.125f},
                     {1.72f, 0.032f, 0.028f, 0.03f, -0.152f},
                     {1.65f, 0.034f, 0.028f, 0.028f, -0.158f},
                     {1.58f, 0.02f, 0.018f, 0.018f, -0.15f},
                     {1.53f, 0, 0, 0, -0.156f}});
    return tail.Skin(Cells(detail, 12, 10)).Move(isUnderHat ? Vec3(0, -0.05f, 0.008f) : Vec3(0));
}

} // namespace

MeshBuilder ModelHead(Detail detail, bool isFemale)
{
    const Loft& skull = Skull(isFemale);
    MeshBuilder head =
        gfx::Surface(Cells(detail, 28, 20), [&](Vec2 uv) { return skull.Point(uv.y, 180 - 360 * uv.x); });
    // FaceUv reads the uv of the surface and replaces it, so this happens once. The nose and ears
    // come after it because they take their colour from another patch of the texture.
    head.Smooth(135).MapUv([&](const Vertex& vertex) { return FaceUv(vertex, skull); });
    if (detail != Detail::Far)
        head.Add(Nose(detail, isFemale)).Add(Pair(Ear(detail)));
    return OnNeck(head);
}

MeshBuilder ModelHair(Detail detail, HairStyle style, bool isUnderHat)
{
    static const Edge shortEdge{{0, 1.792f},  {38, 1.795f},  {60, 1.755f}, {78, 1.715f},
                                {92, 1.735f}, {125, 1.685f}, {180, 1.662f}};
    static const Edge longEdge{{0, 1.80f}, {62, 1.74f}, {80, 1.715f}, {95, 1.728f}, {125, 1.668f}, {180, 1.65f}};
    // Depends on the order of the enum: the styles from Ponytail on are those with hair behind the
    // head.
    const bool isLong = style >= HairStyle::Ponytail;

    MeshBuilder hair;
    // From afar, the hair that is painted on the head will do under a hat.
    if (style != HairStyle::None && !(isUnderHat && detail == Detail::Far)) {
        // Under a hat the hair is a plain 5 mm, thinner than the cap's least gap of 11 mm and the
        // helmet's 26 mm, so it shows only below their edges.
        hair = Cover(isUnderHat ? Cells(detail, 28, 7) : Cells(detail, 36, 12), isLong ? longEdge : shortEdge,
                     [&](Vec3 at, float down) { return isUnderHat ? 0.005f : HairThickness(style, at, down); });
    }
    if (isLong)
        hair.Add(LongHair(detail, style, isUnderHat));
    // The heights in the shading are those after OnNeck has enlarged the head. The 13 waves are a
    // whole number, so the strands meet at the seam behind.
    return OnNeck(hair).Paint([](const Vertex& vertex) {
        const float strand = 0.5f + 0.5f * std::sin(vertex.uv.x * 2 * pi * 13);
        return Color().Darker(0.12f * strand + 0.18f * InverseLerp(1.82f, 1.68f, vertex.position.y));
    });
}

MeshBuilder ModelCap(Detail detail)
{
    static const Edge edge{{0, 1.782f}, {50, 1.77f}, {110, 1.742f}, {180, 1.728f}};
    // The front swells by up to 13 mm halfway down. The sine is 0 at the crown and at the edge, so
    // the cap still closes at 11 mm.
    MeshBuilder cap = Cover(Cells(detail, 24, 8), edge, [](Vec3 at, float down) {
        return 0.011f + 0.013f * glm::smoothstep(0.0f, 0.08f, at.z) * std::sin(down * pi);
    });
    if (detail == Detail::Close) {
        // Six panels, a band and a button.
        cap.Paint([](const Vertex& vertex) {
            // Seams fall on columns 2, 6, 10, 14, 18 and 22 of 24. The front is column 12, so one
            // panel is centred on it.
            const bool isSeam = RoundToInt(vertex.uv.x * 24) % 4 == 2;
            return Color().Darker(vertex.uv.y > 0.85f ? 0.22f : isSeam ? 0.14f : 0);
        });
        cap.Add(gfx::Sphere(0.01f, 6).Scale({1, 0.6f, 1}).Move({0, 1.863f, 0}).Paint(Color().Darker(0.2f)));
    }
    MeshBuilder peak = Peak(detail, 1.78f, 0.008f, 0.085f, 0.018f);
    // Darkens the colours already there, which keeps the underside darker than the top; painting
    // one colour would lose that.
    peak.Paint([](const Vertex& vertex) { return vertex.color.ToColor().Darker(0.2f); });
    return OnNeck(cap.Add(peak));
}

MeshBuilder ModelHelmet(Detail detail)
{
    static const Edge edge{{0, 1.768f}, {55, 1.762f}, {85, 1.722f}, {120, 1.69f}, {180, 1.68f}};
    constexpr float padding = 0.026f;
    // A ridge runs over the middle, 5 mm high within 1.5 cm of it and gone at 3.5 cm.
    MeshBuilder helmet = Cover(Cells(detail, 28, 10), edge, [](Vec3 at, float) {
        return padding + 0.005f * (1 - glm::smoothstep(0.015f, 0.035f, std::abs(at.x)));
    });
    // Only the last row, tucked in against the head, has uv.y of exactly 1, so the dark colour
    // marks the inside of the rim.
    helmet.Paint([](const Vertex& vertex) { return Color().Darker(vertex.uv.y == 1 ? 0.8f : 0); });
    if (detail == Detail::Close) {
        std::vector<gfx::TubeRing> rim;
        // Goes round the back and leaves the front to the peak. Angles past 180 are made negative
        // because HeightAt ignores the sign: 300 becomes -60, whereas 300 itself would get the
        // height of the nape.
        for (int angle = 60; angle <= 300; angle += 15)
            rim.push_back({OnEdge(edge, angle > 180 ? angle - 360 : angle, padding), 0.005f});
        helmet.Add(gfx::Tube(rim, 5).Paint(Color().Darker(0.45f)));
    }
    return OnNeck(helmet.Add(Peak(detail, 1.766f, padding - 0.004f, 0.055f, 0.006f)));
}

MeshBuilder ModelBadge(bool isOnHelmet)
{
    constexpr int corners = 8;
    const auto pointAt = [&](Vec2 fromMiddle) {
        // On a helmet this clears the shell and its ridge, 0.026 + 0.005, by 2.5 mm. A thicker
        // shell would need a larger gap here.
        return OverSkull(Skull().ShareAt(1.806f + 0.015f * fromMiddle.y), 14 * fromMiddle.x,
                         isOnHelmet ? 0.0335f : 0.0235f);
    };
    // The four-pointed star that is also on the shirt.
    MeshBuilder star;
    const uint32_t centre = star.AddVertex({.position = pointAt({0, 0})});
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * i / corners;
        // Even corners are the points and odd ones the notches, at 0.38 of the radius. The last
        // triangle wraps round to vertex 1; the centre is vertex 0.
        star.AddVertex({.position = pointAt(Vec2(std::cos(angle), std::sin(angle)) * (i % 2 ? 0.38f : 1))});
        star.AddTriangle(centre, 1 + i, 1 + (i + 1) % corners);
    }
    return OnNeck(star.Smooth());
}

MeshBuilder ModelGrille(Detail detail)
{
    const bool isClose = detail == Detail::Close;
    const float thickness = isClose ? 0.0036f : 0.005f;
    // Three bars fan out from the ears; `level` runs from 0 at the top one to 1 at the chin.
    const auto pointAt = [](float level, float across) {
        const float angle = Radians(across * 90);
        // At 90 degrees rounding can make the cosine slightly negative, and its fractional power
        // would not be a number, so it is held at 0. In the middle the top bar is at a height of
        // 1.683 and the lowest at 1.583.
        const float front = std::pow(std::max(std::cos(angle), 0.0f), 0.75f);
        return Vec3(std::sin(angle) * (0.118f - 0.008f * level),
                    1.705f - 0.04f * level - front * (0.022f + 0.06f * level),
                    front * (0.155f - 0.02f * level * level));
    };

    MeshBuilder grille;
    const int steps = Cells(detail, 14, 1).x;
    for (const float level : {0.0f, 0.5f, 1.0f}) {
        std::vector<gfx::TubeRing> bar;
        for (int i = 0; i <= steps; ++i)
            bar.push_back({pointAt(level, 2.0f * i / steps - 1), thickness});
        if (detail != Detail::Far || level != 0.5f)
            grille.Add(gfx::Tube(bar, isClose ? 5 : 3));
    }
    if (detail != Detail::Far) {
        // With 14 steps, 3/7 falls exactly on a point of each bar, so the uprights meet the bars
        // at their vertices. The middle point makes them follow the curve.
        for (const float across : {-3 / 7.0f, 3 / 7.0f}) {
            grille.Add(gfx::Tube(
                {{pointAt(1, across), thickness}, {pointAt(0.5f, across), thickness}, {pointAt(0, across), thickness}},
                isClose ? 5 : 3));
        }
    }
    grille.Paint(Color::Rgb(0xD9DFE8));
    // The side plates come after the bars are painted so that they keep their own dark colour.
    if (detail != Detail::Far) {
        const Vec3 size{0.012f, 0.085f, 0.05f};
        MeshBuilder plate = isClose ? gfx::RoundedBox(size, 0.006f, 1) : gfx::Box(size);
        grille.Add(Pair(plate.Turn({-12, 0, -4}).Move({0.116f, 1.698f, -0.004f}).Paint(Color::Rgb(0x2A3040))));
    }
    return OnNeck(grille);
}

} // namespace luminars::art
