/*
 * Stages a throw in a stadium by day, with a slider for the target's distance and readouts for the
 * ball and its next bounce. BuildWorld makes the 3D nodes and hands them to a Debug_Throwing
 * component, which the buttons drive. MoveTarget places the target and the camera together, and
 * Update turns positions back into distances for the labels. The world has to be built first,
 * since the slider's handler and the first MoveTarget need the target and the camera.
 */
#include "art/figure/cricketer_creator.h"
#include "art/ground/props.h"
#include "art/ground/stadium.h"
#include "data/sheet_kits.h"
#include "debug/debug_sliders.h"
#include "debug/debug_throwing.h"
#include "debug/developer_page.h"
#include "debug/developer_scenes.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shapes.h"

#include <fmt/format.h>

namespace luminars {
namespace {

// The throw goes along +x, across the outfield.
const Vec3 throwingSpot{-25, 0, -20};
// Both the slider's first value and the first placing of the target, so that they agree.
constexpr float firstDistance = 20;

Node& AddMarker(Node& parent, std::string name, const gfx::MeshBuilder& shape, Color color)
{
    // Unlit, so that a marker keeps its colour whatever the stadium's lighting.
    const gfx::Material paint{.color = color, .lit = false, .blend = gfx::Blend::Alpha, .depth = gfx::Depth::Decal};
    return gfx::AddMesh(parent, std::move(name), shape, paint).GetNode();
}

std::string Metres(float distance)
{
    // Rounded to whole metres, so 19.6 reads "20 m".
    return fmt::format("{:.0f} m", distance);
}

// A throw seen from the side, with its target on a slider.
class ThrowingScene : public DeveloperPage {
public:
    explicit ThrowingScene(Node& world) : DeveloperPage("ThrowingScene", "Throwing", Background::ThreeDee)
    {
        BuildWorld(world);
        auto distance = ui::Make<SliderField>(SliderField::Options{
            .title = "Target", .min = 5, .max = 50, .step = 1, .value = firstDistance, .describe = Metres});
        distance->slider->onChanged.Add([this](float metres) { MoveTarget(metres); });
        ui::Edit(*body).Add(
            theme::Panel(distance.Name("distance").Grow(), TimeControl().Grow(),
                         ui::Column(theme::Fact("Ball", theme::Subheading().BIND(txtBall)),
                                    theme::Fact("Next bounce", theme::Subheading().BIND(txtBounce)))
                             .Gap(theme::smallGap)
                             .Width(300),
                         theme::SecondaryButton("Reset (Esc)").Name("btnReset").OnClick([this] { throwing->Reset(); }),
                         theme::PrimaryButton("Throw (Space)").Name("btnThrow").OnClick([this] { throwing->Throw(); }))
                .Flow(ui::Flow::Row)
                .Gap(theme::margin)
                .Grow()
                .AlignSelf(ui::Align::End));
        // Places the target and the camera even if the slider does not report its first value.
        MoveTarget(firstDistance);
    }

private:
    void BuildWorld(Node& world)
    {
        Node& stadium = art::Stadium::AddTo(world, art::Venue::Day).GetNode();
        camera = world.CreateChild("camera").AddComponent<gfx::Camera>();
        camera->environment = art::Stadium::Lighting(art::Venue::Day);

        auto& fielder = CricketerCreator::AddTo(world);
        fielder.CreateAnon(&ZBData::kits[0], Equipment::CapOnly());
        // The body stands 0.8 behind the throwing spot, at x = -25.8, and the hand below is one
        // unit above the spot itself, so the ball starts in front of the fielder.
        fielder.GetNode().SetLocalPosition(throwingSpot - 0.8f * worldRight);
        fielder.GetNode().SetLocalRotation(LookRotation(worldRight));

        Node& hand = world.CreateChild("thrower");
        hand.SetLocalPosition(throwingSpot + worldUp);
        throwing = hand.AddComponent<Debug_Throwing>();
        const ZBGameBall::Parts ball = ZBGameBall::AddTo(world);
        throwing->ball = ball.ball;
        throwing->shadowQuad = ball.shadow;
        throwing->groundPlane = stadium;
        throwing->predictQuad = AddMarker(world, "predictQuad", gfx::Ring(0.45f, 0.7f), theme::color::gold);
        throwing->target = AddMarker(world, "target", gfx::Ring(1.2f, 1.5f), theme::color::danger);
        // The stumps hang under the target's ring, so MoveTarget moves both.
        art::AddStumps(*throwing->target).GetNode().SetLocalRotation(Euler(0, 45, 0));
    }

    void MoveTarget(float metres)
    {
        throwing->target->SetPosition(throwingSpot + worldRight * metres);
        // Far enough back for the whole arc, and never outside the ground.
        const Vec3 middle = throwingSpot + worldRight * (metres / 2);
        Node& eye = camera->GetNode();
        // At 20 metres the middle is x = -15, and the eye is 5 up and 15.4 to the side, with a
        // field of view of 65. At 50 metres it is 8 up and 28 to the side, with 80.
        eye.SetPosition(middle + Vec3(0, 3 + 0.1f * metres, -7 - 0.42f * metres));
        eye.LookAt(middle + worldUp * (0.1f * metres));
        camera->fieldOfView = 55 + 0.5f * metres;
    }

    void Update() override
    {
        // Distances are measured along x only, the line of the throw, so height and sideways drift
        // do not count. The next bounce is read off its marker rather than worked out here.
        txtBall->SetText(Metres(throwing->ball->Position().x - throwingSpot.x));
        txtBounce->SetText(Metres(throwing->predictQuad->Position().x - throwingSpot.x));
    }

    Handle<Debug_Throwing> throwing;
    Handle<gfx::Camera> camera;
    Handle<ui::Label> txtBall, txtBounce;
};

} // namespace

void BuildThrowingScene(Node& root)
{
    // The root is both the parent of the canvas and the world that the stadium, fielder and ball
    // are put in.
    root.CreateChild<ThrowingScene>(root);
}

} // namespace luminars
