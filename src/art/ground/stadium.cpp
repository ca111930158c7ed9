/*
 * Puts a venue's ground on screen and keeps it lively. When the component is first enabled, Build
 * hangs the shared meshes of StadiumModel on child nodes, and from then on Update steps the
 * crowd's picture. Dim and Cheer store values that Build and Update pick up, so they can be called
 * before the ground is built. FireFountains and LaunchFireworks work through lists that Build
 * fills, so until then they have nothing to play.
 */
#include "art/ground/stadium.h"

#include "art/ground/effects.h"
#include "art/ground/ground_layout.h"
#include "art/ground/scenery_motion.h"
#include "art/ground/stadium_model.h"
#include "art/ground/stadium_pictures.h"
#include "engine/base/random.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite.h"

namespace luminars::art {
namespace {

constexpr float idleBeatsPerSecond = 2;
constexpr float cheerBeatsPerSecond = 6;
constexpr float advertSeconds = 12;
constexpr float cloudDegreesPerSecond = 0.08f;
constexpr int fountainCount = 16;
constexpr float fountainSeconds = 1.4f;
constexpr float secondsBetweenRockets = 0.11f;
constexpr int rocketCount = 14;
// The pitch and its lines lie under every other mark on the ground.
constexpr int pitchOrder = -20;

} // namespace

// The node is switched on or off before the component joins it, so that a stadium added inactive
// is not built on the way.
Stadium& Stadium::AddTo(Node& parent, Venue venue, bool isActive)
{
    Node& node = parent.CreateChild("stadium");
    node.SetActive(isActive);
    return node.AddComponent<Stadium>(venue);
}

gfx::Environment Stadium::Lighting(Venue venue)
{
    gfx::Environment light;
    if (venue == Venue::Dusk) {
        light = {.towardsSun = {0.5f, 0.55f, -0.6f},
                 .sunlight = {0.62f, 0.49f, 0.34f},
                 .skylight = {0.58f, 0.55f, 0.66f},
                 .groundlight = {0.42f, 0.40f, 0.40f},
                 .rimlight = {0.42f, 0.26f, 0.18f}};
    } else if (venue == Venue::Night) {
        light = {.towardsSun = {-0.4f, 0.65f, -0.65f},
                 .sunlight = {0.58f, 0.57f, 0.53f},
                 .skylight = {0.54f, 0.58f, 0.68f},
                 .groundlight = {0.36f, 0.42f, 0.42f},
                 .rimlight = {0.28f, 0.36f, 0.50f}};
    }
    light.background = HorizonColor(venue);
    return light;
}

void Stadium::Dim(Color newTint)
{
    // Kept as well as applied, because the list is empty until Build, which then dims with the
    // stored tint. A later call replaces the colour and does not build on the last one.
    tint = newTint;
    for (const auto& renderer : dimmable)
        renderer->material.color = tint;
}

void Stadium::Cheer(float seconds)
{
    // The longer cheer wins and they do not add up: asking for 2 seconds with 5 left leaves 5.
    cheerTime = std::max(cheerTime, seconds);
}

void Stadium::FireFountains()
{
    for (const auto& fountain : fountains) {
        fountain->Play();
        scope.After(fountainSeconds, [fountain] { fountain->Stop(); });
    }
}

void Stadium::LaunchFireworks()
{
    // The handles themselves are put in a new order, and rocket i goes after i times 0.11 seconds,
    // so the last of 14 goes at 1.43.
    Random::Cosmetic().Shuffle(fireworks);
    for (int i = 0; i < Count(fireworks); ++i)
        scope.After(i * secondsBetweenRockets, [rocket = fireworks[i]] { rocket->Play(); });
}

void Stadium::OnEnable()
{
    // The crowd's handle also tells whether Build has run, so later enablings add nothing twice.
    if (!crowd)
        Build();
}

void Stadium::Update()
{
    cheerTime = std::max(0.0f, cheerTime - Clock::step);
    const bool isCheering = cheerTime > 0;
    // Beats wrap at 2, so their floor is 0 or 1 and the picture swaps between two frames, each
    // held for half a second when idle. Cheering uses another pair that starts halfway down the
    // frames.
    crowdBeats = std::fmod(crowdBeats + Clock::step * (isCheering ? cheerBeatsPerSecond : idleBeatsPerSecond), 2.0f);
    const int frame = (isCheering ? crowdFrames / 2 : 0) + FloorToInt(crowdBeats);
    crowd->material.uvOffset.y = static_cast<float>(frame) / crowdFrames;
}

void Stadium::Build()
{
    Node& node = GetNode();
    const StadiumModel& model = StadiumModel::Of(venue);
    const auto add = [&](const char* name, const gfx::MeshPtr& mesh, gfx::Material material = {}) {
        // The model bakes its light into vertex colours, so lighting it here would count the light
        // twice.
        material.lit = false;
        return Handle(gfx::AddMesh(node, name, mesh, std::move(material)));
    };

    crowd = add("crowd", model.crowd, {.texture = CrowdTexture()});
    const auto boards = add("boards", model.boards, {.texture = BoardsTexture()});
    auto& changeover = boards->GetNode().AddComponent<UVAnimation>();
    changeover.textureMatrix = {boardsInTexture, 1};
    changeover.timeBetweenFramesX = changeover.timeBetweenFramesY = advertSeconds;

    dimmable = {
        crowd,
        add("turf", model.turf, {.texture = GrassTexture()}),
        add("pitch", model.pitch,
            {.texture = PitchTexture(), .blend = gfx::Blend::Alpha, .depth = gfx::Depth::Decal, .order = pitchOrder}),
        add("markings", model.markings, {.depth = gfx::Depth::Decal, .order = pitchOrder + 1}),
        add("concrete", model.concrete),
        boards,
        add("glazing", model.glazing, {.texture = WindowsTexture(venue)}),
        add("skyline", model.skyline, {.texture = WindowsTexture(venue)}),
    };
    Dim(tint);
    add("lamps", model.lamps, {.texture = LampsTexture()});
    add("land", model.land);
    add("sky", model.sky, {.texture = SkyTexture(venue)})->GetNode().AddComponent<KeepRotating>().speed =
        cloudDegreesPerSecond;
    if (model.stars)
        add("stars", model.stars);

    if (venue != Venue::Day) {
        const bool isNight = venue == Venue::Night;
        for (const Vec3 place : model.floodlights) {
            Node& lamp = node.CreateChild("glare");
            lamp.SetLocalPosition(place);
            auto& glare =
                lamp.AddComponent<gfx::Sprite>(GlareTexture(), Vec2(isNight ? 36 : 26), gfx::Sprite::Facing::Camera);
            glare.material.blend = gfx::Blend::Additive;
            glare.material.color = Color::Rgb(isNight ? 0xC4DCFF : 0xFFE6C0);
        }
    }

    const auto addEffect = [&](const char* name, Vec3 place, gfx::ParticleStyle style) {
        Node& effect = node.CreateChild(name);
        effect.SetLocalPosition(place);
        return Handle(effect.AddComponent<gfx::Particles>(std::move(style), false));
    };
    for (int i = 0; i < fountainCount; ++i) {
        // The half step puts the first fountain at 11.25 degrees and leaves 0 and 180, where the
        // sight screens stand, clear.
        const Vec3 place = AroundGround((i + 0.5f) * 360 / fountainCount, (ground::ropeRadius + boardsRadius) / 2);
        fountains.push_back(addEffect("fountain", place, effect::Fountain()));
    }
    static constexpr uint32_t colors[] = {0xFFC53D, 0xFF5468, 0x3FB9FF, 0xB6F23C, 0xD68CFF};
    for (int i = 0; i < rocketCount; ++i) {
        // Heights go 13, 18, 23 and colours repeat after five, so no two of the 14 rockets share
        // both.
        const Vec3 place = AroundGround(i * 360.0f / rocketCount, ground::ropeRadius, 13 + i % 3 * 5);
        fireworks.push_back(addEffect("firework", place, effect::Firework(Color::Rgb(colors[i % Count(colors)]))));
    }
}

} // namespace luminars::art
