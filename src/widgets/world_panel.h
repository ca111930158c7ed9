#pragma once

#include "engine/gfx/sprite.h"
#include "engine/ui/element.h"

namespace luminars {

// A piece of interface that stands in the 3D scene, on its node.
class WorldPanel : public gfx::Sprite {
public:
    // The content is laid out at `pixels` units, and shown `size` large.
    WorldPanel(std::unique_ptr<ui::Element> content, glm::ivec2 pixels, Vec2 size);

    // Call this when the content has changed. It is painted again when it is next seen.
    void Refresh();

private:
    std::unique_ptr<Component> CloneSelf() const override { return nullptr; }

    std::shared_ptr<ui::Element> content;
    glm::ivec2 pixels;
};

} // namespace luminars
