/*
 * Fits the interface to the window, and starts layout, hit tests and drawing from the root. Scale
 * and size are worked out from the window on each call, so a resize needs no message. Hit tests
 * and draws lay out first, and raised elements are drawn in a second pass over the rest. Canvases
 * enter a shared list when enabled, and All picks the active ones from it.
 */
#include "engine/ui/canvas.h"

#include "engine/base/reset.h"
#include "engine/gfx/render_target.h"
#include "engine/host/screen.h"
#include "engine/ui/painter.h"

#include <algorithm>

namespace luminars::ui {
namespace {

// 1440 units, the height at which a width of 1920 is 4:3.
constexpr float tallest = Canvas::referenceSize.x * 3 / 4;

std::vector<Handle<Canvas>> known;
const ResetHook resetHook{[] { known.clear(); }};

Vec2 WindowSize()
{
    // At least one pixel each way, so that the scale is never zero when sizes are divided by it.
    return glm::max(Screen::Size(), 1);
}

float PixelsPerUnit()
{
    const Vec2 scale = WindowSize() / Canvas::referenceSize;
    return std::min(scale.x, scale.y);
}

} // namespace

Canvas::Canvas(std::string name, int order) : Element(std::move(name)), order(order) {}

Vec2 Canvas::CurrentSize()
{
    // A 2560 by 1080 window has a scale of 1 and gives 2560 by 1080 units. One of 1080 by 1920 has
    // a scale of 0.5625, and its height of 3413 units is cut to 1440.
    return glm::min(WindowSize() / PixelsPerUnit(), Vec2(unbounded, tallest));
}

Affine Canvas::ToPixels()
{
    return Affine::Scaled(PixelsPerUnit(), glm::round((WindowSize() - CurrentSize() * PixelsPerUnit()) / 2.0f));
}

void Canvas::OnEnable()
{
    // Enabling again moves a canvas to the end of the list. As the sort in All is stable, the one
    // enabled last lies on top among equal orders.
    std::erase_if(known, [&](const Handle<Canvas>& canvas) { return !canvas || canvas == this; });
    known.emplace_back(this);
}

std::vector<Canvas*> Canvas::All()
{
    std::vector<Canvas*> all;
    for (const Handle<Canvas>& canvas : known) {
        if (canvas && canvas->IsActiveInHierarchy())
            all.push_back(canvas.Get());
    }
    std::ranges::stable_sort(all, {}, &Canvas::order);
    return all;
}

void Canvas::LayOut()
{
    // Code that runs during arranging may ask for a size, which leads back here; without the flag
    // that would recurse.
    if (std::exchange(isLayingOut, true))
        return;
    Arrange({{0, 0}, CurrentSize()});
    isLayingOut = false;
}

Element* Canvas::ElementAt(Vec2 point)
{
    LayOut();
    return HitTest(point, false);
}

void Canvas::Draw(Painter& painter)
{
    LayOut();
    const Painter::State outer = painter.state;
    const Painter::State own{ToPixels(), PixelsPerUnit(), 1, ToPixels().Bounds(Bounds())};
    painter.state = own;
    PaintTree(painter);

    for (const Handle<Element>& element : raised) {
        if (!element || !element->IsActiveInHierarchy() || !element->parentElement)
            continue;
        painter.state = own;
        // PaintTree expects the parent's units. The ancestors are not being painted in this pass,
        // so their transforms, fit scales and alphas have to be gathered here.
        painter.state.transform = own.transform * element->parentElement->ToCanvas();
        for (const Element* above = element->parentElement; above; above = above->parentElement) {
            painter.state.restingScale *= above->fitScale;
            painter.state.alpha *= above->alpha;
        }
        element->PaintTree(painter);
    }
    painter.state = outer;
}

void RenderInto(gfx::RenderTarget& target, Element& element, Vec2 size)
{
    element.Arrange({{0, 0}, size});
    target.Draw([&] {
        Painter painter(target.Size());
        // The axes scale separately, so a size of another shape than the target is stretched to
        // fill it.
        const Vec2 scale = Vec2(target.Size()) / size;
        painter.state.transform = {{scale.x, 0}, {0, scale.y}};
        painter.state.restingScale = scale.y;
        element.PaintTree(painter);
    });
}

} // namespace luminars::ui
