/*
 * Draws the scene as cameras see it, and converts between surface pixels and world positions.
 * OnEnable and OnDisable maintain a shared registry, which InOrder splits into cameras with a
 * target and cameras for the screen. Draw fills a DrawList from the active renderers and sets up
 * the viewport. Picking and drawing both build their View in ViewOn, so a picked point agrees with
 * the picture.
 */
#include "engine/gfx/camera.h"

#include "engine/gfx/gl.h"
#include "engine/gfx/renderer.h"
#include "engine/host/screen.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace luminars::gfx {
namespace {

// Never destroyed, since the scene may outlast it at exit.
std::vector<Camera*>& EnabledCameras()
{
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

// Sorts a copy, so the registry keeps its enabling order, which also settles ties between cameras
// of equal `order`.
std::vector<Camera*> InOrder(bool withTarget)
{
    std::vector<Camera*> cameras = EnabledCameras();
    std::erase_if(cameras, [&](const Camera* camera) { return (camera->target != nullptr) != withTarget; });
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

} // namespace

std::optional<Vec3> Ray::HitGround(float height) const
{
    const float drop = height - origin.y;
    // Rejects a level ray, one heading away from the plane and one starting on it. From height 10
    // to 0 with direction.y -0.5, drop is -10 and the distance 20.
    if (drop * direction.y <= 0)
        return std::nullopt;
    const Vec3 hit = origin + direction * (drop / direction.y);
    return Vec3(hit.x, height, hit.z);
}

Camera::~Camera()
{
    std::erase(EnabledCameras(), this);
}

Camera* Camera::Main()
{
    const std::vector<Camera*> cameras = InOrder(false);
    return cameras.empty() ? nullptr : cameras.front();
}

Ray Camera::ScreenToRay(Vec2 point) const
{
    const View view = GetView();
    // Undoes the viewport, then the shift. On a surface 1000 wide with corner.x and size.x both
    // 0.5 and no shift, x = 750 gives 0, the viewport's centre.
    const Vec2 fromCentre = (point / SurfaceSize() - viewport.corner) / viewport.size - shift - 0.5f;
    const Vec3 direction = view.forward + view.right * (2 * fromCentre.x / view.projection[0][0]) -
                           view.up * (2 * fromCentre.y / view.projection[1][1]);
    return {view.position, glm::normalize(direction)};
}

std::optional<Vec3> Camera::ScreenToGround(Vec2 point, float height) const
{
    return ScreenToRay(point).HitGround(height);
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const
{
    const Vec4 clip = GetView().worldToClip * Vec4(point, 1);
    // Here w is the depth along the view, so dividing by zero or less would give a meaningless or
    // mirrored point.
    if (clip.w <= 0)
        return std::nullopt;
    const Vec2 inViewport = 0.5f + Vec2(clip.x, -clip.y) / (2 * clip.w);
    return (viewport.corner + inViewport * viewport.size) * SurfaceSize();
}

View Camera::GetView() const
{
    return ViewOn(SurfaceSize());
}

void Camera::RenderNow()
{
    if (target)
        target->Draw([this] { Draw(target->Size()); });
}

Bitmap Camera::Photograph(glm::ivec2 size)
{
    RenderTarget film(size, RenderTarget::Kind::Scene);
    film.Draw([&] { Draw(size); });
    return film.Read();
}

DrawStats Camera::DrawTargets()
{
    DrawStats stats;
    for (const Camera* camera : InOrder(true))
        camera->target->Draw([&] { stats += camera->Draw(camera->target->Size()); });
    return stats;
}

DrawStats Camera::DrawOnScreen(glm::ivec2 size)
{
    DrawStats stats;
    for (const Camera* camera : InOrder(false))
        stats += camera->Draw(size);
    return stats;
}

void Camera::OnEnable()
{
    EnabledCameras().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(EnabledCameras(), this);
}

Vec2 Camera::SurfaceSize() const
{
    return target ? target->Size() : Screen::Size();
}

View Camera::ViewOn(Vec2 surfaceSize) const
{
    // At least one pixel each way keeps the aspect ratio from dividing by zero.
    const Vec2 pixels = glm::max(surfaceSize * viewport.size, 1.0f);
    // This is the one place where the world's left-handedness meets GL.
    Mat4 projection =
        glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 1, 179)), pixels.x / pixels.y, nearPlane, farPlane);
    // This column is multiplied by depth, which the perspective divide cancels, so everything
    // slides equally: 0.25 becomes 0.5 of GL's -1 to 1 range, a quarter of the viewport.
    projection[2][0] = 2 * shift.x;
    projection[2][1] = -2 * shift.y;
    return {GetNode().Position(), GetNode().Rotation(), projection};
}

DrawStats Camera::Draw(glm::ivec2 surfaceSize) const
{
    DrawList list(ViewOn(surfaceSize));
    for (Renderer* renderer : Renderer::Active()) {
        if (layers & Layer::Mask(renderer->LayerIndex()))
            renderer->Submit(list);
    }

    const glm::ivec2 corner = glm::round(viewport.corner * Vec2(surfaceSize));
    const glm::ivec2 size = glm::max(glm::round(viewport.size * Vec2(surfaceSize)), 0.0f);
    // GL counts rows from the bottom: the top 540 rows of 1080 start at 540.
    const int fromBottom = surfaceSize.y - corner.y - size.y;
    glViewport(corner.x, fromBottom, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor, which protects the rest of the surface.
    if (size != surfaceSize) {
        glScissor(corner.x, fromBottom, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    if (const std::optional<Color>& color = environment.background) {
        // Premultiplied, to match the blending in DrawList.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Cleared even without a background, so earlier cameras' depths cannot hide this one's
    // picture.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const DrawStats stats = list.Draw(environment);
    glViewport(0, 0, surfaceSize.x, surfaceSize.y);
    return stats;
}

} // namespace luminars::gfx
