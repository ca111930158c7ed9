/*
 * Paints interface elements into a texture that a sprite shows; later changes to the content need
 * a Refresh.
 */
#include "widgets/world_panel.h"

#include "engine/gfx/render_target.h"
#include "engine/ui/canvas.h"

namespace luminars {

WorldPanel::WorldPanel(std::unique_ptr<ui::Element> content, glm::ivec2 pixels, Vec2 size)
    : Sprite(gfx::Texture::Painted(pixels, {}, {.mipmaps = true}), size), content(std::move(content)), pixels(pixels)
{
    Refresh();
}

void WorldPanel::Refresh()
{
    // Captures copies and not the panel itself, so the painter does not depend on its lifetime.
    material.texture->Repaint(pixels, [content = content, pixels = pixels] {
        gfx::RenderTarget target(pixels, gfx::RenderTarget::Kind::Flat);
        ui::RenderInto(target, *content, pixels);
        return target.Read();
    });
}

} // namespace luminars
