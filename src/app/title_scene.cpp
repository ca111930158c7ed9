/*
 * Builds a small scene in code: a camera, flat ground, a wicket and a canvas with the game's name.
 * Once it is built, the wicket's Update carries the interaction, reading the input and turning the
 * stumps between upright and fallen.
 */
#include "app/title_scene.h"

#include "art/theme.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/host/engine.h"
#include "engine/host/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"

namespace luminars {
namespace {

constexpr Color grass = Color::Rgb(0x3FA446);
constexpr Color pitch = Color::Rgb(0xD8C18A);
constexpr Color ash = Color::Rgb(0xF6EBD0);

class Wicket : public Node {
public:
    Wicket() : Node("wicket")
    {
        // The three stumps share this one mesh and differ only in the position of their nodes.
        const gfx::MeshPtr stump = gfx::Limb({0, 0, 0}, {0, 0.71f, 0}, 0.02f, 0.02f, 12).Paint(ash).Build();
        for (const float x : {-0.11f, 0.0f, 0.11f}) {
            Node& node = gfx::AddMesh(*this, "stump", stump).GetNode();
            node.SetLocalPosition({x, 0, 0});
            node.AddComponent<gfx::BlobShadow>(0.07f);
        }
    }

private:
    void Update() override
    {
        if (Input::WasKeyPressed(Key::Escape))
            Engine::Quit();
        if (!Input::WasPointerReleased())
            return;
        isDown = !isDown;
        Log::Info("The wicket is {}", isDown ? "down" : "up");
        // Every child is taken for a stump, so anything else added under this node would topple
        // too.
        for (Node* stump : Children()) {
            // The sideways lean comes from the stump's place: x = -0.11 gives 33 degrees, the
            // middle one 0 and x = 0.11 gives -33, so they fall apart like a fan.
            const Quat leaning = Euler(40, 0, -300 * stump->LocalPosition().x);
            Tween::Rotate(*stump, isDown ? leaning : noRotation, 0.25f).SetEase(Ease::OutBack);
        }
    }

    bool isDown = false;
};

} // namespace

void BuildTitleScene(Node& root)
{
    Node& eye = root.CreateChild("camera");
    eye.SetPosition({0.5f, 0.6f, -2.2f});
    eye.LookAt({0, 0.5f, 0});
    auto& camera = eye.AddComponent<gfx::Camera>();
    camera.fieldOfView = 40;
    camera.environment.sky = gfx::Sky{};

    gfx::AddMesh(root, "outfield", gfx::Disc(70), {.color = grass, .lit = false});
    // The pitch is not raised above the outfield, so it is drawn as a decal on top of it.
    gfx::AddMesh(root, "pitch", gfx::Plane({3, 23}).Move({0, 0, -10}),
                 {.color = pitch, .lit = false, .depth = gfx::Depth::Decal});
    root.CreateChild<Wicket>();

    root.CreateChild<ui::Canvas>().Add(ui::Column(theme::Callout("Luminars")).Padding(theme::margin));
}

} // namespace luminars
