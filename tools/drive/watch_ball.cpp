#include "drive/command.h"
#include "drive/cricket/match_robot.h"
#include "drive/inspect/survey.h"
#include "engine/base/log.h"
#include "engine/gfx/camera.h"
#include "engine/host/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "gameplay/ui/match_popups.h"
#include "gameplay/ui/runs_panels.h"
#include "gameplay/zb_game_ball.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_control.h"

#include <fmt/format.h>

namespace luminars::drive {
namespace {

// Fainter than this, the ball shows through.
constexpr float leastOpacity = 0.5f;

enum class Watch { off, on, hide };
NAMED_ENUM(Watch, off, on, hide)

Watch watching = Watch::off;

bool IsShownOver(const Node& node)
{
    for (const Node* each = &node; each; each = each->Parent()) {
        if (!each->IsActive())
            return false;
    }
    return true;
}

// The panels that a boundary or a wicket brings up belong over the ball.
bool IsAllowedOverBall(ui::Element& element)
{
    for (ui::Element* each = &element; each; each = each->ParentElement()) {
        if (dynamic_cast<const ZBUIBoundaryPanel*>(each) || dynamic_cast<const ZBUIBatterOutPanel*>(each))
            return true;
    }
    return false;
}

float Opacity(const ui::Element& element)
{
    float alpha = 1;
    for (const ui::Element* each = &element; each; each = each->ParentElement())
        alpha *= each->alpha;
    const auto* image = dynamic_cast<const ui::Image*>(&element);
    const bool isSolidPicture = image && !image->GetPicture().empty();
    return alpha * std::max(element.box.color.a, isSolidPicture ? image->GetColor().a : 0.0f);
}

// Why the player cannot see the ball in this frame, or nothing if he can.
std::string WhyBallIsUnseen(const ZBGameControl& control)
{
    const ZBGameBall& ball = *control.gameBall;
    if (!IsShownOver(*ball.model))
        return "the ball is hidden";
    const gfx::Camera* camera = gfx::Camera::Main();
    const std::optional<Vec2> pixel = camera ? camera->WorldToScreen(ball.ShownPosition()) : std::nullopt;
    if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x >= Screen::Width() || pixel->y >= Screen::Height())
        return "the ball is outside the picture";
    const Vec2 point = ui::Canvas::FromPixels(*pixel);
    for (const Sighting& sighting : Survey()) {
        ui::Element& element = *sighting.element;
        if (sighting.VisiblePart().Contains(point) && Opacity(element) >= leastOpacity && !IsAllowedOverBall(element))
            return fmt::format("the ball at {:.0f},{:.0f} is covered by {}", point.x, point.y, Describe(element));
    }
    return {};
}

std::string CameraName()
{
    const gfx::Camera* camera = gfx::Camera::Main();
    if (!camera)
        return "no camera";
    const Node& node = camera->GetNode();
    return node.Parent() ? node.Parent()->name + "/" + node.name : node.name;
}

// Between the release and the dead ball.
bool IsBallLive(const ZBGameControl& control)
{
    using enum ZBGameControl::ThisBallState;
    const ZBGameControl::ThisBallState state = control.CurrentState();
    return (state == BallDelivery || state == Followthrough) && !control.IsBallDead() &&
           control.gameBall->ballStatus != ZBGameBall::BallStatus::Dead;
}

Status WatchBall(Session&, const Arguments& arguments)
{
    const std::optional<Watch> watch = ParseEnum<Watch>(arguments[0]);
    if (!watch)
        return Status::Failure("write it as: watch-ball on, off or hide");
    const bool wasOff = std::exchange(watching, *watch) == Watch::off;
    if (!wasOff || watching == Watch::off)
        return Status::Ok();

    // A failure is logged, so the step that drew the frame fails.
    Scope::Process().EveryStep([] {
        if (watching == Watch::off)
            return false;
        ZBGameControl* control = FindMatch();
        if (!control || !control->gameBall)
            return true;
        if (watching == Watch::hide)
            control->gameBall->model->SetActive(false);
        if (IsBallLive(*control)) {
            if (const std::string why = WhyBallIsUnseen(*control); !why.empty())
                Log::Error("watch-ball: {}, seen by {} in the angle \"{}\"", why, CameraName(),
                           control->gameCamera->CurrentAngle());
        }
        return true;
    });
    return Status::Ok();
}

const Command watchBall{"watch-ball on|off|hide",
                        "fails a step whose frame, between the release and the dead ball, does not show the ball; "
                        "hide hides it",
                        WatchBall};

} // namespace
} // namespace luminars::drive
