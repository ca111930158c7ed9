#include "gameplay/ui/ball_clearance.h"

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"

namespace luminars {
namespace {

// Nearer the ball than this, in canvas units, an element begins to fade. It is wide enough that a ball crossing the
// picture at speed finds the element faint within a frame.
constexpr float clearance = 160;

} // namespace

float ShareClearOfBall(const ui::Element& element, const Node* ballModel)
{
    for (const Node* each = ballModel; each; each = each->Parent()) {
        if (!each->IsActive())
            return 1;
    }
    const gfx::Camera* camera = gfx::Camera::Main();
    const std::optional<Vec2> pixel = ballModel && camera ? camera->WorldToScreen(ballModel->Position()) : std::nullopt;
    if (!pixel)
        return 1;
    const Vec2 point = ui::Canvas::FromPixels(*pixel);
    const ui::Rect shown = element.CanvasRect();
    return InverseLerp(0, clearance, glm::distance(point, glm::clamp(point, shown.position, shown.End())));
}

} // namespace luminars
