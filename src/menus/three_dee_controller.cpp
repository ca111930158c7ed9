/*
 * Stands one or two cricketers before a night stadium and frames them in a chosen part of the
 * window. The controller hides the last scene and calls the new one's Show, which drops the old
 * area, so StandIn has to come after it. LateUpdate then does the framing in every step: it turns
 * the area into a field of view and a picture shift, passes the width to Arrange, and turns the
 * stadium and the light with the camera.
 */
#include "menus/three_dee_controller.h"

#include "art/figure/cricketer_creator.h"
#include "art/ground/stadium.h"
#include "core/master_cricketer_list.h"
#include "core/zb_team.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite.h"
#include "engine/host/screen.h"
#include "engine/scene/animation.h"
#include "engine/ui/canvas.h"

namespace luminars {
namespace {

using Trigger = CricketerCreator::eAnimationTrigger;

// The figures stand on the outfield, with the length of the ground behind them.
constexpr Vec3 stadiumPosition{-13, 0, 36};
constexpr const char* backdropName = "backdrop";
constexpr Color backdropTint{0.46f, 0.52f, 0.7f};
// What an area shows from top to bottom, from just under the feet, in metres.
constexpr float framedBottom = -0.08f;
constexpr float framedHeight = 2.1f;
constexpr Vec3 cameraPosition{0, 0.8f, -4.6f};
constexpr float swingSeconds = 1.1f;
// Where the figures are when no screen has said, in fractions of the window.
const ui::Rect middleOfWindow{{0.15f, 0.17f}, {0.7f, 0.7f}};

// A glow that keeps behind its node, from wherever it is seen.
class Haze : public gfx::Renderer {
    void Submit(gfx::DrawList& list) override
    {
        constexpr float radius = 1.55f;
        const gfx::View& view = list.view;
        const Vec3 centre = GetNode().Position();
        // The quad lies 0.8 metres beyond the node on the line from the viewer and spreads along
        // the view's own axes, so it faces the camera wherever that goes.
        list.AddQuad({.color = {0.1f, 0.24f, 0.4f},
                      .texture = gfx::Texture::SoftDot(),
                      .lit = false,
                      .blend = gfx::Blend::Additive},
                     centre + Normalized(centre - view.position) * 0.8f, view.right * radius, view.up * radius,
                     Color::White());
    }
};

// A figure that faces the camera, turned that many degrees, in a pool of light.
CricketerCreator& AddFigure(Node& parent, std::string name, float turn)
{
    CricketerCreator& figure = CricketerCreator::AddTo(parent, std::move(name));
    figure.GetNode().SetLocalRotation(Euler(0, 180 + turn, 0));
    auto& pool = figure.GetNode()
                     .CreateChild("spotlight")
                     .AddComponent<gfx::Sprite>(gfx::Texture::SoftDot(), Vec2(4.2f), gfx::Sprite::Facing::Ground);
    pool.material.blend = gfx::Blend::Additive;
    pool.material.color = {0.16f, 0.3f, 0.2f};
    // Under the shadow.
    pool.material.order = -10;

    // The haze lifts a dark kit off the night.
    Node& haze = figure.GetNode().CreateChild("haze");
    haze.SetLocalPosition({0, 1.25f, 0});
    haze.AddComponent<Haze>();
    return figure;
}

void Present(CricketerCreator& figure, const Cricketer* c, ThreeDeeBase::Team team, Trigger trigger)
{
    figure.GetNode().SetActive(true);
    figure.Create(c, std::move(team), Equipment::CapOnly());
    figure.PlayAnimation(CricketerCreator::eAnimation::SuperIdle);
    figure.SetAnimationTrigger(trigger);
}

} // namespace

const Cricketer* OpenerOf(const ZBTeam* team)
{
    return team && !team->players.empty() ? MasterCricketerList::GetCricketer(team->players.front()) : nullptr;
}

ThreeDeeBase::ThreeDeeBase(std::string name) : Node(std::move(name))
{
    SetActive(false);
    // The turn round the figure is kept on the pivot and the swing on the rig. The swing writes
    // its pose outright, so on a shared node it would wipe out the turn.
    cameraPivot = CreateChild("cameraPivot");
    cameraRig = cameraPivot->CreateChild("cameraRig");
    Node& eye = cameraRig->CreateChild("camera");
    eye.SetLocalPosition(cameraPosition);
    camera = eye.AddComponent<gfx::Camera>();
    camera->environment = art::Stadium::Lighting(art::Venue::Night);
}

void ThreeDeeBase::StandIn(ui::Element& newArea)
{
    area = Handle(newArea);
}

void ThreeDeeBase::Show()
{
    area.reset();
    SetActive(true);
}

void ThreeDeeBase::LateUpdate()
{
    // With no area named, the figures take the middle of the window. An area whose handle is empty
    // or whose element is inactive means no picture at all.
    const bool isWanted = !area || (*area && (*area)->IsActiveInHierarchy());
    // The node itself stays active, so this step goes on running and can switch the camera back
    // on.
    camera->SetEnabled(isWanted);
    if (!isWanted)
        return;

    const Vec2 window = Screen::Size();
    ui::Rect frame{middleOfWindow.position * window, middleOfWindow.size * window};
    // An area without height is passed over: it would make the scale below zero pixels a metre,
    // and the next lines divide by that.
    if (area && (*area)->Size().y > 0)
        frame = ui::Canvas::ToPixels().Bounds((*area)->RestingRect());

    // The camera stays level and the picture is slid, so that the floodlights stand straight.
    const float pixelsPerMetre = frame.size.y / framedHeight;
    // In a window 1080 pixels high the middle frame is 756 high, which is 360 pixels a metre. The
    // whole window then spans 3 metres at the figures, 4.6 metres off, so the angle is 2 *
    // atan(1.5 / 4.6), about 36 degrees.
    camera->fieldOfView = 2 * Degrees(std::atan(window.y / pixelsPerMetre / 2 / -cameraPosition.z));
    // The horizon lies at the camera's height, 0.88 metres above the framed bottom. In the same
    // window that is 939.6 - 316.8 = 622.8 pixels down, a vertical shift of about 0.077.
    const float horizon = frame.position.y + frame.size.y - (cameraPosition.y - framedBottom) * pixelsPerMetre;
    camera->shift = Vec2(frame.Center().x, horizon) / window - 0.5f;
    Arrange(frame.size.x / pixelsPerMetre);

    // The backdrop and the key light go round with the camera, so the picture keeps its composition.
    if (Node* backdrop = Parent()->Find(backdropName))
        backdrop->SetRotation(cameraPivot->Rotation());
    // Starts from the stock lighting every time, as turning the current value would add up from
    // step to step.
    camera->environment.towardsSun = cameraPivot->Rotation() * art::Stadium::Lighting(art::Venue::Night).towardsSun;
}

ThreeDeeCharacterOne::ThreeDeeCharacterOne() : ThreeDeeBase("ThreeDeeCharacterOne")
{
    cricketer = AddFigure(*this, "cricketer", -12);
    animat = cameraRig->AddComponent<Animation>();
    animat->Add({.name = "Swing", .length = swingSeconds, .pose = [this](float time) {
                     // The swing eases out by a cube: 16 degrees and 0.7 metres back at the start,
                     // an eighth of that halfway (2 degrees), and nothing at the end.
                     const float left = std::pow(1 - time / swingSeconds, 3.0f);
                     cameraRig->SetLocalRotation(Euler(0, 16 * left, 0));
                     cameraRig->SetLocalPosition({0, 0, -0.7f * left});
                 }});
}

void ThreeDeeCharacterOne::Show(const Cricketer* c, Team team, bool animate)
{
    ThreeDeeBase::Show();
    SetCricketer(c, std::move(team));
    // Whatever the last screen had the figure do is over.
    cricketer->PlayAnimation(CricketerCreator::eAnimation::SuperIdle);
    // Undoes any turn that CustomiseRotate left.
    cameraPivot->SetLocalRotation(noRotation);
    if (animate) {
        animat->Play();
    } else {
        animat->Stop();
        // Sampling the end clears what a swing stopped halfway left on the rig.
        animat->Sample("Swing", swingSeconds);
    }
}

void ThreeDeeCharacterOne::SetCricketer(const Cricketer* c, Team team)
{
    cricketer->Create(c, std::move(team), Equipment::CapOnly());
}

void ThreeDeeCharacterOne::SetCricketerBatter()
{
    cricketer->Create(cricketer->MyCricketer(), cricketer->MyTeam(), Equipment::Batter());
}

void ThreeDeeCharacterOne::ChangeKit(const ZBKit* kit, const ZBLogo* logo)
{
    cricketer->SetKitTexture(kit);
    cricketer->kitCreator.ChangeKit(kit, logo);
}

void ThreeDeeCharacterOne::CustomiseRotate(float degrees)
{
    // The pivot shares the figure's origin, so the camera circles the figure. Calls add up: 10
    // degrees twice makes 20.
    cameraPivot->SetRotation(AngleAxis(degrees, cricketer->GetNode().Up()) * cameraPivot->Rotation());
}

ThreeDeeCharacterTwo::ThreeDeeCharacterTwo() : ThreeDeeBase("ThreeDeeCharacterTwo")
{
    cricketer1 = AddFigure(*this, "cricketer1", -25);
    cricketer2 = AddFigure(*this, "cricketer2", 25);
}

void ThreeDeeCharacterTwo::Show(const Cricketer* c1, Team t1, const Cricketer* c2, Team t2)
{
    ThreeDeeBase::Show();
    cricketer1->GetNode().SetActive(false);
    cricketer2->GetNode().SetActive(false);
    if (c1 && t1)
        SetCricketer1(c1, std::move(t1));
    if (c2 && t2)
        SetCricketer2(c2, std::move(t2));
}

void ThreeDeeCharacterTwo::SetCricketer1(const Cricketer* c1, Team t1)
{
    Present(*cricketer1, c1, std::move(t1), Trigger::Idle);
}

void ThreeDeeCharacterTwo::SetCricketer2(const Cricketer* c2, Team t2)
{
    Present(*cricketer2, c2, std::move(t2), Trigger::Idle2);
}

void ThreeDeeCharacterTwo::Arrange(float width)
{
    // An area 4 metres wide puts them at -1 and 1. This is written again in every drawn step, so a
    // position set elsewhere does not last.
    cricketer1->GetNode().SetLocalPosition({-width / 4, 0, 0});
    cricketer2->GetNode().SetLocalPosition({width / 4, 0, 0});
}

ThreeDeeController& ThreeDeeController::AddTo(Node& parent)
{
    Node& node = parent.CreateChild("threeDee");
    // The backdrop lies beside the scenes under one node, where LateUpdate looks for it by name.
    art::Stadium& stadium = art::Stadium::AddTo(node.CreateChild(backdropName), art::Venue::Night);
    stadium.GetNode().SetLocalPosition(stadiumPosition);
    stadium.Dim(backdropTint);
    return node.AddComponent<ThreeDeeController>();
}

} // namespace luminars
