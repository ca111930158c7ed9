#pragma once

#include "engine/ui/element.h"

namespace luminars::gfx {
class RenderTarget;
}

namespace luminars::ui {

// The root of an interface, which covers the window while it is active. It is never smaller than 1920 by 1080 units:
// a wide window adds width, a tall one adds height, and one narrower than 4:3 is letterboxed.
class Canvas : public Element {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    // A canvas with a higher order lies over those with a lower one.
    explicit Canvas(std::string name = "Canvas", int order = 0);

    // Of every canvas, for the window as it is now.
    static Vec2 CurrentSize();
    static Affine ToPixels();
    static Vec2 FromPixels(Vec2 pixel) { return ToPixels().Inverse().Apply(pixel); }

    // The active ones, from back to front.
    static std::vector<Canvas*> All();

    void LayOut();
    // The topmost element there that blocks the pointer.
    Element* ElementAt(Vec2 point);
    void Draw(Painter& painter);

protected:
    void OnEnable() override;
    void OnParentChanged() override {}

private:
    friend class Element;

    int order;
    bool isLayingOut = false;
    std::vector<Handle<Element>> raised;
};

// Lays an element that is on no canvas out at `size` units and draws it over the whole of a target, whose texture
// can then be put on something in the world.
void RenderInto(gfx::RenderTarget& target, Element& element, Vec2 size);

} // namespace luminars::ui
