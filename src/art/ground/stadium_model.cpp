/*
 * Builds the meshes of a ground for each venue and keeps them, so that stadiums of one venue share
 * them. StadiumModel::Of runs a StadiumBuilder, whose Add methods pile shapes into a few mesh
 * builders, and Build turns those into the finished model. Points are mostly given as an angle
 * round the ground with a radius and a height, which At and AroundGround turn into places. One
 * seeded generator serves all the scatter, so the order of calls decides how the scenery looks.
 */
#include "art/ground/stadium_model.h"

#include "art/ground/ground_layout.h"
#include "art/ground/stadium_pictures.h"
#include "engine/base/random.h"
#include "engine/gfx/shapes.h"

#include <map>

namespace luminars::art {
namespace {

using gfx::Arc;
using gfx::MeshBuilder;

// Crowds and roofs are laid in whole bays, so a stand's arc has to be a multiple of this: 100
// degrees make 10 bays. Any other arc would let the last bay of crowd run past its end.
constexpr float bayDegrees = 10;
constexpr float skyRadius = 380;
constexpr Arc wholeTurn{-180, 180};
// Two tiers under a roof run down the sides. The ends are low, so that the town and the sky show behind the batter.
constexpr Arc grandstands[] = {{40, 140}, {-140, -40}};
// The 20 degrees left open at each end hold the pavilion at 0 and the press box at 180.
constexpr Arc terraces[] = {{10, 170}, {-170, -10}};

// Points of a stand's cross-section are a radius and a height.
constexpr Vec2 lowerFront{Stadium::standsRadius, 1.7f};
constexpr Vec2 lowerBack{63.5f, 6.8f};
constexpr Vec2 upperFront{62.5f, 10.4f};
constexpr Vec2 upperBack{70, 17};
constexpr Vec2 roofBack{71, 20};
constexpr Vec2 roofFront{60, Stadium::roofHeight};

constexpr Color white = Color::Rgb(0xF4F6FA);
constexpr Color stone = Color::Rgb(0xB9C2D6);
constexpr Color navy = Color::Rgb(0x16244F);
// Light comes through the roof, so it is brighter than its shade would make it.
constexpr Color canvasUnderside{1.2f, 1.2f, 1.22f};

// The colours of a venue, and the light that is baked into them.
struct Palette {
    Color grass;
    // What the turf is multiplied by at the rope.
    Color grassEdge;
    Color accent;
    Color ambient;
    Color sun;
    // From the lamps. It fades with height.
    Color floodlight;
    Color crowdLight;
    Color town;
    Color land;
};

// The table is indexed by the enum's value, so its rows have to stay in the order Day, Dusk,
// Night. It is static, which lets the builder hold a reference to a row.
const Palette& PaletteOf(Venue venue)
{
    static constexpr Palette palettes[] = {
        {Color::Rgb(0x58B947),
         {0.86f, 0.92f, 0.92f},
         Color::Rgb(0x1F62DC),
         {0.68f, 0.72f, 0.80f},
         {0.40f, 0.36f, 0.26f},
         Color::Black(),
         Color::White(),
         Color::Rgb(0xC6E0FA),
         Color::Rgb(0x4F8F55)},
        {Color::Rgb(0x5BAE43),
         {0.72f, 0.70f, 0.80f},
         Color::Rgb(0xD93355),
         {0.42f, 0.35f, 0.50f},
         {0.42f, 0.24f, 0.10f},
         {0.40f, 0.38f, 0.28f},
         {0.92f, 0.80f, 0.80f},
         Color::Rgb(0xFFD2E0),
         Color::Rgb(0x2B3045)},
        {Color::Rgb(0x44B24C),
         {0.56f, 0.64f, 0.74f},
         Color::Rgb(0x6A3FE0),
         {0.20f, 0.25f, 0.42f},
         Color::Black(),
         {0.62f, 0.60f, 0.50f},
         {0.74f, 0.78f, 0.92f},
         Color::Rgb(0xC8D4FF),
         Color::Rgb(0x0B1730)},
    };
    return palettes[static_cast<int>(venue)];
}

Vec3 At(float degrees, Vec2 section)
{
    return AroundGround(degrees, section.x, section.y);
}

// Sweeps a line round the ground. It faces someone who sees `top` above `bottom` and the angles rising to the right.
MeshBuilder Band(Arc arc, Vec2 bottom, Vec2 top, float stepDegrees = bayDegrees)
{
    // An arc narrower than a step still gets one: the rope's cushions span 5 degrees against a
    // step of 10.
    const int steps = std::max(1, RoundToInt((arc.to - arc.from) / stepDegrees));
    // Across, uv.x follows the angle; uv.y is 0 at `top` and 1 at `bottom`, which the shading of
    // the crowd and the land relies on. Passing the two the other way round turns the band to face
    // away, as the backs of the stands do.
    return gfx::Surface({steps, 1}, [&](Vec2 uv) { return At(Lerp(arc.from, arc.to, uv.x), Lerp(top, bottom, uv.y)); });
}

MeshBuilder TwoSided(MeshBuilder sheet)
{
    MeshBuilder back = sheet;
    return sheet.Add(back.InsideOut());
}

// Stands on its place, with no floor.
MeshBuilder Block(Vec3 size, Vec3 place)
{
    // The floor's triangles have their centres at -0.5 of the height and those of the sides lie
    // well above -0.49, so only the floor is cut.
    MeshBuilder block = gfx::Box(size).Cut([&](Vec3 centre) { return centre.y < -0.49f * size.y; });
    return block.Move(place + Vec3(0, size.y / 2, 0));
}

// A roof that rises from a rectangle to a ridge along x.
MeshBuilder HippedRoof(Vec3 size, Vec3 place)
{
    // The ridge is shorter than the roof by its depth, so the ends slope as steeply as the sides:
    // 21 by 11.4 leaves 0.457 of the length, or 9.6. A roof as deep as it is long would get zero
    // or less, and the limit of 0.01 brings it to a point instead.
    const float ridge = std::max(0.01f, 1 - size.z / size.x);
    MeshBuilder roof = gfx::Box(size).Deform([&](Vec3 at) { return at.y > 0 ? at * Vec3(ridge, 1, 0.01f) : at; });
    return roof.Faceted().Move(place + Vec3(0, size.y / 2, 0));
}

MeshBuilder Pole(Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    return gfx::Tube({{from, fromRadius}, {to, toRadius}}, 4);
}

// Takes something modelled round the origin, with its front to -z, out to its place round the ground.
MeshBuilder Placed(MeshBuilder shape, float degrees, float radius)
{
    // The move comes first, so that the turn swings the shape round the middle of the ground and
    // its front keeps facing inwards.
    return shape.Move({0, 0, radius}).Turn({0, degrees, 0});
}

class StadiumBuilder {
public:
    // The seed depends on the venue alone, from 11 for Day to 13 for Night, so a venue's trees,
    // towers and stars come out alike on each run.
    explicit StadiumBuilder(Venue venue)
        : venue(venue), palette(PaletteOf(venue)), towardsSun(Normalized(Stadium::Lighting(venue).towardsSun)),
          random(11 + static_cast<int>(venue))
    {
    }

    StadiumModel Build()
    {
        AddBoundary();
        for (const Arc arc : terraces)
            AddTerrace(arc);
        for (const Arc arc : grandstands)
            AddGrandstand(arc);
        AddPavilion();
        AddPressBox();
        for (const float degrees : {0, 180})
            AddSightScreen(degrees);
        for (const float side : {-1, 1}) {
            AddBigScreen(side * Stadium::screenDegrees);
            for (const float degrees : {35, 90, 145})
                AddFloodlight(side * degrees);
        }
        AddTrees();
        return {.turf = Turf().Build(),
                .pitch = gfx::Plane(pitchPictureSize).Paint(Lerp(Color::White(), palette.crowdLight, 0.25f)).Build(),
                .markings = Markings().Build(),
                .concrete = concrete.Build(),
                .crowd = crowd.Build(),
                .boards = boards.Build(),
                .glazing = glazing.Build(),
                .lamps = lamps.Build(),
                .skyline = Skyline().Build(),
                .land = Land().Build(),
                .sky = Sky().Build(),
                .stars = venue == Venue::Night ? Stars().Build() : nullptr,
                .floodlights = floodlights};
    }

private:
    Color LightAt(const gfx::Vertex& vertex) const
    {
        // The floodlights count as one source 45 above the middle of the field.
        const Vec3 towardsField = Normalized(Vec3(0, 45, 0) - vertex.position);
        // Reach is down to half at height 22, and between radius 62 and 80 it falls to a fifth. At
        // height 22 and radius 71 it is 0.5 times 0.6, or 0.3.
        const float reach = (1 - InverseLerp(4, 40, vertex.position.y)) *
                            (1 - 0.8f * InverseLerp(62, 80, glm::length(Vec2(vertex.position.x, vertex.position.z))));
        // Ambient runs from 0.78 on a face turned down to 1.06 on one turned up. The 0.25 lets the
        // lamps reach a little round corners, to faces that are edge on to them.
        const Color light = palette.ambient * (0.92f + 0.14f * vertex.normal.y) +
                            palette.sun * Clamp01(glm::dot(vertex.normal, towardsSun)) +
                            palette.floodlight * (reach * Clamp01(glm::dot(vertex.normal, towardsField) + 0.25f));
        return light.WithAlpha(1);
    }

    // The light is read from each vertex's position and normal, so a shape has to be moved and
    // turned into its final place before it comes here.
    void Add(MeshBuilder shape, Color color)
    {
        concrete.Add(shape.Paint([&](const gfx::Vertex& vertex) { return color * LightAt(vertex); }));
    }

    void AddBoards(Arc arc, float radius, float bottom, float top, float degreesEach)
    {
        // One step of the band carries one advertisement, a single column of the texture's
        // boardsInTexture. For 24 boards u runs to 24 / boardsInTexture, and the picture repeats
        // along the way.
        const float repeats = (arc.to - arc.from) / (degreesEach * boardsInTexture);
        // Half a texel is kept clear of the top and the bottom, which would bleed into each other.
        boards.Add(Band(arc, {radius, bottom}, {radius, top}, degreesEach).MapUv({0, 0.02f}, {repeats, 0.98f}));
    }

    // One storey of windows.
    void AddGlazing(MeshBuilder wall, float windows)
    {
        // Picks one row of the picture at random and takes 0.1 to 0.95 of its height, so that the
        // rows above and below stay out.
        const Vec2 corner = Vec2(0, random.Range(0, windowsInTexture) + 0.1f) / float(windowsInTexture);
        const Color glass = venue == Venue::Day ? Color::Rgb(0x5F86BD) : Color::White();
        glazing.Add(wall.MapUv(corner, corner + Vec2(windows, 0.85f) / float(windowsInTexture)).Paint(glass));
    }

    // The back rows are `shade` darker.
    void AddCrowd(Arc arc, Vec2 front, Vec2 back, float shade)
    {
        for (float from = arc.from; from < arc.to; from += bayDegrees) {
            MeshBuilder bay = Band({from, from + bayDegrees}, front, back, bayDegrees / 2);
            // Painted before MapUv, which replaces the uv that the shade is read from: 0 in the
            // back row, 1 in the front.
            bay.Paint([&](const gfx::Vertex& vertex) { return palette.crowdLight.Darker(shade * (1 - vertex.uv.y)); });
            const float block = random.Range(0, crowdBays);
            // Each bay shows one random slice of the crowd across and the first frame down.
            // Stadium::Update then shifts v by whole frames, and the 0.002 kept clear stops the
            // neighbouring frames from showing at the edges.
            crowd.Add(bay.MapUv({block / crowdBays, 0.002f}, {(block + 1) / crowdBays, 1.0f / crowdFrames - 0.002f}));
        }
    }

    void AddEndWalls(Arc arc, const std::vector<Vec2>& section, Color color)
    {
        for (const float degrees : {arc.from, arc.to}) {
            std::vector<Vec3> corners;
            for (const Vec2 point : section)
                corners.push_back(At(degrees, point));
            // Both ends list their corners in the same order, so a single face would point into
            // the stand at one of them.
            Add(TwoSided(gfx::Polygon(corners)), color);
        }
    }

    void AddBoundary()
    {
        // The rope is a ridge of cushions.
        constexpr float rope = ground::ropeRadius;
        constexpr int cushions = 72;
        for (int i = 0; i < cushions; ++i) {
            const Arc arc{360.0f * i / cushions, 360.0f * (i + 1) / cushions};
            const Color color = i % 3 == 0 ? palette.accent.Lighter(0.15f) : Color::White();
            concrete.Add(Band(arc, {rope - 0.2f, 0}, {rope, 0.24f}).Paint(color.Darker(0.04f)));
            concrete.Add(Band(arc, {rope, 0.24f}, {rope + 0.2f, 0}).Paint(color.Darker(0.2f)));
        }
        constexpr float height = 1.25f;
        // The 10 degrees left open at 0 and 180 are for the sight screens, which are 9 wide at
        // radius 52.3, or about 9.8 degrees.
        for (const Arc arc : {Arc{5, 175}, Arc{-175, -5}}) {
            constexpr float degreesEach = 170.0f / 24;
            AddBoards(arc, Stadium::boardsRadius, 0, height, degreesEach);
            Add(Band(arc, {Stadium::boardsRadius, height}, {Stadium::boardsRadius + 0.7f, 0}, degreesEach), navy);
        }
        // Raised by 0.08 to lie over the turf's uneven rim on the inside and the start of the land
        // at 65.
        Add(Band(wholeTurn, {Stadium::boardsRadius + 0.5f, 0.08f}, {66, 0.08f}), Color::Rgb(0x3C4F7E));
    }

    void AddTerrace(Arc arc)
    {
        const Vec2 parapet = lowerBack + Vec2(0, 0.6f);
        Add(Band(arc, {lowerFront.x, 0}, lowerFront - Vec2(0, 0.2f), bayDegrees / 2), navy);
        Add(Band(arc, lowerFront - Vec2(0, 0.2f), lowerFront, bayDegrees / 2), white);
        AddCrowd(arc, lowerFront, lowerBack, 0.18f);
        Add(Band(arc, lowerBack, parapet, bayDegrees / 2), white);
        Add(Band(arc, parapet, {parapet.x + 1.5f, 0}), stone);
        AddEndWalls(arc, {{lowerFront.x, 0}, lowerFront + Vec2(0, 0.5f), parapet, {parapet.x + 1.5f, 0}}, stone);

        // Pennants fly where no upper tier is in the way.
        for (float degrees = arc.from + 2.5f; degrees < arc.to; degrees += 5) {
            // Skips 38 to 142 degrees, beside the grandstands, and 14 to 28, at the big screens.
            // In steps of 5 from 12.5, one side keeps 12.5, 32.5, 37.5 and then 142.5 to 167.5.
            if (std::abs(std::abs(degrees) - 90) < 52 || std::abs(std::abs(degrees) - Stadium::screenDegrees) < 7)
                continue;
            static constexpr uint32_t colors[] = {0xFFC53D, 0x3FB9FF, 0xFF5468, 0xB6F23C};
            const Vec3 top = At(degrees, parapet + Vec2(0, 3));
            Add(Pole(At(degrees, parapet), top, 0.07f, 0.05f), white);
            // The flag is offset along the world's axes, not round the ground, so all the pennants
            // stream the same way.
            Add(TwoSided(gfx::Polygon({top, top + Vec3(1.9f, -0.65f, 0.3f), top - Vec3(0, 1.1f, 0)})),
                Color::Rgb(random.Pick(colors)));
        }
    }

    void AddGrandstand(Arc arc)
    {
        constexpr float ribbonBottom = 9.2f;
        AddGlazing(Band(arc, lowerBack + Vec2(0.1f, 0.5f), {lowerBack.x + 0.1f, ribbonBottom}), 50);
        Add(Band(arc, {lowerBack.x + 0.2f, ribbonBottom}, {upperFront.x, ribbonBottom}), navy);
        AddBoards(arc, upperFront.x, ribbonBottom, upperFront.y, bayDegrees / 2);
        AddCrowd(arc, upperFront, upperBack, 0.5f);
        Add(Band(arc, upperBack, roofBack, bayDegrees / 2), navy);
        Add(Band(arc, roofBack, {roofBack.x, 0}), stone);
        AddEndWalls(arc, {{lowerBack.x, 0}, upperFront + Vec2(0, 0.6f), upperBack + Vec2(0, 0.8f), {roofBack.x, 0}},
                    stone);
        AddEndWalls(arc, {{roofBack.x, 0}, upperBack + Vec2(0, 0.8f), roofBack}, palette.accent);

        // Each bay has a vault of canvas between two masts.
        for (float from = arc.from; from <= arc.to; from += bayDegrees) {
            const Vec3 masthead = At(from, roofBack + Vec2(0.5f, 7));
            Add(Pole(At(from, roofBack - Vec2(0, 3)), masthead, 0.32f, 0.14f), white);
            Add(Pole(masthead, At(from, roofFront), 0.08f, 0.08f), white);
            // The last pass adds only the mast that closes the last bay. Whole degrees add up
            // exactly in a float, which is what makes this comparison hold.
            if (from == arc.to)
                break;
            const auto vault = [&](Vec2 uv) {
                // There is no rise at either mast or along the back. It is greatest in the middle
                // of the front edge, at a height of 22 + 1.9.
                const float rise = std::sin(pi * uv.x) * 1.9f * uv.y;
                return At(from + bayDegrees * uv.x, Lerp(roofBack, roofFront, uv.y) + Vec2(0, rise));
            };
            Add(gfx::Surface({4, 1}, vault), white);
            Add(gfx::Surface({4, 1}, vault).InsideOut(), canvasUnderside);
            Add(gfx::Surface({4, 1},
                             [&](Vec2 uv) {
                                 return vault({uv.x, 1}) - Vec3(0, 0.6f * uv.y, 0);
                             }),
                palette.accent);
        }
    }

    // Behind the batter: two verandas of spectators under a tiled roof, between turrets, with a clock tower.
    void AddPavilion()
    {
        constexpr float radius = 59;
        constexpr float width = 20;
        constexpr Color brick = Color::Rgb(0xC9694A);
        constexpr Color cream = Color::Rgb(0xFFF3DA);
        constexpr Color tiles = Color::Rgb(0x2E8F83);
        const auto add = [&](MeshBuilder shape, Color color) { Add(Placed(std::move(shape), 0, radius), color); };

        add(Block({width, 9, 8}, {0, 0, 5}), brick);
        for (const float floor : {3.0f, 6.0f}) {
            AddGlazing(Placed(gfx::Quad({width - 4, 2.2f}).Move({0, floor + 1.6f, 0.9f}), 0, radius), 12);
            add(gfx::Box({width - 4, 0.75f, 2}).Move({0, floor, 0}), cream);
            MeshBuilder members = gfx::Quad({width - 4, 0.75f}).Move({0, floor + 0.74f, -0.6f});
            crowd.Add(Placed(members.MapUv({0.02f, 0.2f}, {0.5f, 0.226f}).Paint(palette.crowdLight), 0, radius));
        }
        for (float x = -6; x <= 6; x += 2.4f)
            add(Pole({x, 0, -0.9f}, {x, 9, -0.9f}, 0.16f, 0.16f), cream);
        add(gfx::Box({width, 0.45f, 10.6f}).Move({0, 9, 4}), cream);
        add(HippedRoof({width + 1, 2.8f, 11.4f}, {0, 9.2f, 4}), tiles);
        for (const float side : {-1, 1}) {
            const float x = side * (width / 2 - 1);
            add(Block({3.6f, 10.4f, 4}, {x, 0, 0.4f}), brick);
            add(gfx::Box({4, 0.4f, 4.4f}).Move({x, 10.4f, 0.4f}), cream);
            add(HippedRoof({4.4f, 3, 4.6f}, {x, 10.6f, 0.4f}), tiles);
            for (const float height : {4.6f, 7.8f}) {
                // The wall's front is at -1.6, the frame at -1.7 and the glass at -1.8, so that no
                // two of them fight for the same depth.
                add(gfx::Quad({2.3f, 2.1f}).Move({x, height, -1.7f}), cream);
                AddGlazing(Placed(gfx::Quad({1.9f, 1.7f}).Move({x, height, -1.8f}), 0, radius), 2);
            }
        }

        const Vec3 clock{0, 12.3f, -0.1f};
        add(Block({3.2f, 4.8f, 3.2f}, {0, 9.2f, 1.7f}), cream);
        add(HippedRoof({4, 2.6f, 4}, {0, 14, 1.7f}), tiles);
        add(gfx::Disc(1.25f, 14).Turn({-90, 0, 0}).Move(clock), navy);
        add(gfx::Quad({0.16f, 1}).Move({0, 0.45f, -0.1f}).Move(clock), white);
        // Turned before it is moved to the clock, so that it swings about the middle of the dial
        // and not about its own.
        add(gfx::Quad({0.2f, 0.75f}).Move({0, 0.3f, -0.1f}).Turn({0, 0, -120}).Move(clock), white);
    }

    // Behind the bowler: storeys of glass that lean out over the sight screen.
    void AddPressBox()
    {
        constexpr Arc arc{170, 190};
        constexpr float storey = 3;
        Add(Band(arc, {59, 0}, {59, 5}), navy);
        for (int i = 0; i < 3; ++i) {
            // Each storey starts where the glass of the one below ends: radii 59, 58.4 and 57.8 at
            // heights 5, 8 and 11, and the last glass ends at 57.2 and 14.
            const Vec2 floor{59 - 0.6f * i, 5 + storey * i};
            Add(Band(arc, floor, floor + Vec2(-0.2f, 0.9f), 5), white);
            AddGlazing(Band(arc, floor + Vec2(-0.2f, 0.9f), floor + Vec2(-0.6f, storey), 5), 14);
        }
        AddBoards({175, 185}, 56.9f, 14, 16, 10);
        Add(Band(arc, {57.2f, 14}, {57.2f, 16}, 5), palette.accent);
        Add(Band(arc, {57.2f, 16}, {68, 15}, 5), white);
        Add(Band(arc, {68, 15}, {68, 0}, 5), stone);
        AddEndWalls(arc, {{59, 0}, {57.2f, 14}, {57.2f, 16}, {68, 15}, {68, 0}}, stone);
    }

    // It is dark, since the ball is white.
    void AddSightScreen(float degrees)
    {
        constexpr Vec3 size{9, 3.3f, 0.4f};
        constexpr float radius = Stadium::boardsRadius + 0.3f;
        Add(Placed(Block(size, {}), degrees, radius), stone);
        constexpr int slats = 6;
        const float slat = (size.y - 0.15f) / slats;
        for (int i = 0; i < slats; ++i) {
            Add(Placed(gfx::Quad({size.x - 0.3f, slat}).Move({0, slat * (i + 0.5f), -0.3f}), degrees, radius),
                navy.Darker(i % 2 * 0.2f));
        }
    }

    void AddBigScreen(float degrees)
    {
        constexpr Vec2 size = Stadium::screenSize;
        constexpr float radius = Stadium::screenRadius + 0.7f;
        Add(Placed(gfx::Box({size + 0.7f, 1}).Move({0, Stadium::screenHeight, 0}), degrees, radius), navy.Darker(0.4f));
        // Two advertisements, one above the other.
        for (const float row : {0, 1}) {
            // They are part of the boards' mesh, so they change and dim along with the boards. Row
            // 0 is the upper half and takes the first advertisement, row 1 the second.
            MeshBuilder advert =
                gfx::Quad({size.x, size.y / 2}).Move({0, Stadium::screenHeight + (0.5f - row) * size.y / 2, -0.58f});
            boards.Add(Placed(advert.MapUv({row / boardsInTexture, 0.02f}, {(row + 1) / boardsInTexture, 0.98f}),
                              degrees, radius));
        }
        for (const float x : {-size.x / 3, size.x / 3})
            Add(Placed(Pole({x, 0, 0}, {x, Stadium::screenHeight, 0}, 0.4f, 0.4f), degrees, radius), stone);
    }

    void AddFloodlight(float degrees)
    {
        constexpr Vec2 size{9, 5.2f};
        constexpr float radius = 74;
        // The pair at 90 degrees stands behind the grandstands, whose mastheads reach 27, and
        // rises above them.
        const float height = std::abs(degrees) == 90 ? 36 : 29;
        const auto atHead = [&](MeshBuilder shape) {
            return Placed(shape.Turn({-18, 0, 0}).Move({0, height, -0.9f}), degrees, radius);
        };
        Add(gfx::Tube({{At(degrees, {radius + 1.5f, 0}), 1}, {At(degrees, {radius, height}), 0.4f}}, 6), white);
        Add(atHead(gfx::Box({size + 0.5f, 0.6f})), stone);
        lamps.Add(atHead(gfx::Quad(size).Move({0, 0, -0.45f})));
        // Stadium hangs the glare here, 4 in front of the mast and 1 below its top, clear of the
        // lamps.
        floodlights.push_back(At(degrees, {radius - 4, height - 1}));
    }

    void AddTrees()
    {
        for (const float end : {0, 180}) {
            for (float degrees = -38; degrees <= 38; degrees += 7.6f) {
                const float size = random.Range(4.0f, 6.0f);
                MeshBuilder crown = gfx::Sphere(size, 6);
                crown.Scale({1.25f, 0.9f, 1.25f}).Turn({0, random.Range(0.0f, 90.0f), 0}).Faceted();
                const Vec3 place = At(end + degrees, {random.Range(75.0f, 84.0f), random.Range(4.0f, 7.0f)});
                Add(crown.Move(place), Lerp(Color::Rgb(0x2F8440), Color::Rgb(0x6BB04A), random.Value()));
            }
        }
    }

    // The mowing is in the mesh, where it stays sharp however low the camera is.
    MeshBuilder Turf() const
    {
        constexpr Vec2 cell{2 * ground::pitchHalfWidth, 4.6f};
        constexpr float grainMetres = 5;
        constexpr float radius = Stadium::boardsRadius + 1;
        MeshBuilder turf;
        for (int row = -12; row <= 12; ++row) {
            for (int column = -16; column <= 16; ++column) {
                const Vec2 centre = Vec2(column, row) * cell;
                // Measures to the cell's corner nearest the middle, so a cell across the edge is
                // kept whole and only those with no corner inside are dropped.
                if (glm::length(glm::abs(centre) - cell / 2.0f) > radius)
                    continue;
                const bool isSquare = std::abs(column) <= 2 && std::abs(row) <= 2;
                const float dryness = !isSquare ? 0 : column % 2 ? 0.1f : 0.2f;
                // Even rows and even columns each darken the grass, which makes four tones: 0,
                // 0.035, 0.115 and 0.15.
                const Color mown = Lerp(palette.grass, Color::Rgb(0xB4C468), dryness)
                                       .Darker((row % 2 ? 0 : 0.115f) + (column % 2 ? 0 : 0.035f));
                MeshBuilder patch = gfx::Plane(cell).Move({centre.x, 0, centre.y});
                for (gfx::Vertex& vertex : patch.vertices) {
                    // Corners are rounded to the millimetre, so that neighbours meet exactly.
                    vertex.position = glm::round(vertex.position * 1000.0f) / 1000.0f;
                    const Vec2 at(vertex.position.x, vertex.position.z);
                    const float out = glm::length(at) / radius;
                    const Color color = Lerp(mown, Color::Rgb(0x8DBB45), 0.2f * Noise(at / 9.0f + 20.0f));
                    vertex.color = gfx::Pixel::From(color * Lerp(Color::White(), palette.grassEdge, out * out));
                    vertex.uv = at / grainMetres;
                }
                turf.Add(patch);
            }
        }
        return turf;
    }

    static MeshBuilder Markings()
    {
        using namespace ground;
        // Lines across the pitch are seen almost edge on, so they are painted wider.
        constexpr float across = 0.11f;
        constexpr float along = 0.06f;
        constexpr float returnLength = 2.4f;
        MeshBuilder end;
        end.Add(gfx::Plane({2 * pitchHalfWidth + 0.5f, across}).Move({0, 0, poppingCreaseZ}));
        end.Add(gfx::Plane({2 * returnCreaseX, across}).Move({0, 0, stumpsZ}));
        for (const float x : {-returnCreaseX, returnCreaseX})
            end.Add(gfx::Plane({along, returnLength}).Move({x, 0, poppingCreaseZ + returnLength / 2}));

        MeshBuilder markings = end;
        markings.Add(end.Turn({0, 180, 0}));
        for (float degrees = 0; degrees < 360; degrees += 5)
            markings.Add(Placed(gfx::Plane({0.9f, 0.2f}), degrees, innerRingRadius));
        return markings.Paint(white);
    }

    MeshBuilder Skyline()
    {
        constexpr float windowMetres = 2.6f;
        MeshBuilder town;
        for (float degrees = 0; degrees < 360; degrees += random.Range(3.6f, 7.0f)) {
            const float distance = random.Range(210.0f, 310.0f);
            // The towers gather in a few districts.
            const float district = std::pow(std::abs(std::sin(Radians(degrees * 3 + 15))), 3.0f);
            // `district` peaks six times round, first at 25 degrees, where a tower can reach 30 +
            // 42 = 72. Where it falls to 0, heights stay between 18 and 30.
            Vec3 size{random.Range(13.0f, 22.0f), random.Range(18.0f, 30.0f) + district * random.Range(4.0f, 42.0f),
                      16};
            // Towers are turned by 35 degrees at most, so the back wall is not seen from the field
            // and is left out.
            MeshBuilder tower = Block(size, {}).Cut([&](Vec3 centre) { return centre.z > 0.49f * size.z; });
            if (size.y > 42)
                tower.Add(Block(size * Vec3(0.6f, 0.16f, 0.6f), {0, size.y, 0}));
            const Vec2 firstWindow(random.Range(0, windowsInTexture), random.Range(0, windowsInTexture));
            tower.MapUv([&](const gfx::Vertex& vertex) {
                const Vec3 at = vertex.position;
                // Along either wall one of x and z is constant, so their sum runs with the wall
                // and agrees at the corners; this needs the tower still unturned. Roofs get a
                // single point of the picture and so show no windows.
                const Vec2 wall = vertex.normal.y > 0.5f ? Vec2(0) : Vec2(at.x + at.z, -at.y);
                return (firstWindow + wall / windowMetres) / float(windowsInTexture);
            });
            tower = Placed(tower.Turn({0, random.Range(-35.0f, 35.0f), 0}), degrees, distance);
            const Color color = palette.town.Darker(random.Range(0.0f, 0.16f));
            town.Add(tower.Paint([&](const gfx::Vertex& vertex) {
                // Darker by 0 towards the sun, 0.09 side on and 0.18 away from it.
                return color.Darker(0.09f - 0.09f * glm::dot(vertex.normal, towardsSun));
            }));
        }
        return town;
    }

    MeshBuilder Land() const
    {
        constexpr float paving = 90;
        MeshBuilder land = Band(wholeTurn, {65, 0}, {paving, 0}, 15).Paint(stone * palette.ambient);
        // The far edge is four fifths horizon colour, which is also the background, and lies 10
        // beyond the sky dome, so no gap opens below the sky.
        return land.Add(Band(wholeTurn, {paving, 0}, {skyRadius + 10, 0}, 15).Paint([&](const gfx::Vertex& vertex) {
            return Lerp(palette.land, HorizonColor(venue), 0.8f * (1 - vertex.uv.y));
        }));
    }

    static MeshBuilder Sky()
    {
        const auto elevation = [](float v) { return Lerp(90.0f, 0.0f, v); };
        return gfx::Surface({18, 9},
                            [&](Vec2 uv) {
                                const float up = Radians(elevation(uv.y));
                                // The dome is sunk by 1, so that its rim hides below the land.
                                return At(Lerp(-180.0f, 180.0f, uv.x),
                                          Vec2(std::cos(up), std::sin(up)) * skyRadius - Vec2(0, 1));
                            })
            .MapUv([&](const gfx::Vertex& vertex) {
                return Vec2(vertex.uv.x, 1 - elevation(vertex.uv.y) / skyPictureDegrees);
            });
    }

    MeshBuilder Stars()
    {
        // Just inside the sky dome, which would otherwise hide them.
        constexpr float distance = skyRadius * 0.95f;
        MeshBuilder stars;
        const auto hang = [&](MeshBuilder shape, float up, float round) {
            stars.Add(shape.Move({0, 0, distance}).Turn({-up, round, 0}));
        };
        for (int i = 0; i < 240; ++i) {
            const float size = random.Range(0.35f, 0.7f);
            // An even spread of sines covers the dome evenly, where an even spread of angles would
            // crowd the top. The stars run from about 9 to 64 degrees up.
            const float up = Degrees(std::asin(random.Range(0.16f, 0.9f)));
            const Color color = Lerp(Color::Rgb(0x5870B0), Color::White(), random.Value() * InverseLerp(5, 25, up));
            hang(gfx::Polygon({{0, size, 0}, {size, -size / 2, 0}, {-size, -size / 2, 0}}).Paint(color), up,
                 random.Range(0.0f, 360.0f));
        }
        // Both edges meet at the tips, where the sine is 0. Halfway between them the inner edge is
        // 2.8 out and the outer 7.
        MeshBuilder crescent = gfx::Surface({1, 12}, [](Vec2 uv) {
            return 7.0f * Vec3(Lerp(0.4f, 1.0f, uv.x) * std::sin(pi * uv.y), std::cos(pi * uv.y), 0);
        });
        // High enough to stay out from behind the menus' titles.
        hang(crescent.Turn({0, 0, -30}).Paint(Color::Rgb(0xE4E9F2)), 28, -8);
        return stars;
    }

    Venue venue;
    const Palette& palette;
    Vec3 towardsSun;
    // Shared by all the parts, so one more draw anywhere changes everything drawn after it.
    RandomGenerator random;
    MeshBuilder concrete;
    MeshBuilder crowd;
    MeshBuilder boards;
    MeshBuilder glazing;
    MeshBuilder lamps;
    std::vector<Vec3> floodlights;
};

} // namespace

// Built on the first request for a venue and kept while the program runs. A map does not move its
// entries when others are added, so references handed out earlier stay good.
const StadiumModel& StadiumModel::Of(Venue venue)
{
    static std::map<Venue, StadiumModel> models;
    if (!models.contains(venue))
        models.emplace(venue, StadiumBuilder(venue).Build());
    return models.at(venue);
}

// 0 degrees is +z and 90 is +x, so 90 at radius 52 gives x = 52 and z = 0.
Vec3 AroundGround(float degrees, float radius, float height)
{
    return {radius * std::sin(Radians(degrees)), height, radius * std::cos(Radians(degrees))};
}

} // namespace luminars::art
