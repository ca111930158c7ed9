/*
 * Keeps elements over points of the world by setting their offsets afresh on each PlaceAll.
 * Enabled anchors join a shared list, and PlaceAll drops the destroyed and inactive ones before it
 * places the rest. Follow only stores what to follow, so a change shows at the next placing.
 */
#include "engine/ui/world_anchor.h"

#include "engine/base/reset.h"
#include "engine/gfx/camera.h"
#include "engine/ui/canvas.h"

namespace luminars::ui {
namespace {

const Vec2 outOfSight{-20000, -20000};

std::vector<Handle<WorldAnchor>> anchors;
const ResetHook resetHook{[] { anchors.clear(); }};

} // namespace

void WorldAnchor::OnAttach()
{
    if (auto* element = dynamic_cast<Element*>(&GetNode()); element && !element->GetLayout().pin)
        element->EditLayout().pin = Pin{};
}

void WorldAnchor::OnEnable()
{
    // An anchor switched off and on again between two calls of PlaceAll is still listed, and must
    // not be added twice.
    if (!Contains(anchors, this))
        anchors.emplace_back(this);
}

void WorldAnchor::PlaceAll()
{
    std::erase_if(anchors, [](const Handle<WorldAnchor>& anchor) { return !anchor || !anchor->IsActiveInHierarchy(); });
    for (const Handle<WorldAnchor>& anchor : anchors)
        anchor->Place();
}

void WorldAnchor::Place()
{
    auto* element = dynamic_cast<Element*>(&GetNode());
    if (!element)
        return;
    const gfx::Camera* eye = camera ? camera.Get() : gfx::Camera::Main();
    const auto pixel = eye ? eye->WorldToScreen(target ? target->Position() + offset : offset) : std::nullopt;
    Vec2 point = pixel ? Canvas::FromPixels(*pixel) + screenOffset : outOfSight;
    if (const Element* parent = element->ParentElement())
        point = parent->ToCanvas().Inverse().Apply(point);
    // With the point at (500, 300) and the pivot laid out at (450, 320), the offset becomes (50,
    // -20).
    element->SetOffset(point - element->LayoutRect().At(element->pivot));
    if (whenPlaced)
        whenPlaced();
}

WorldAnchor& Follow(Element& element, Vec3 point)
{
    WorldAnchor* existing = element.Get<WorldAnchor>();
    WorldAnchor& anchor = existing ? *existing : element.AddComponent<WorldAnchor>();
    // A reused anchor may still follow a node, which would turn the point into an offset from it.
    anchor.target = nullptr;
    anchor.offset = point;
    return anchor;
}

WorldAnchor& Follow(Element& element, Node& target, Vec3 offset)
{
    WorldAnchor& anchor = Follow(element, offset);
    anchor.target = target;
    return anchor;
}

} // namespace luminars::ui
