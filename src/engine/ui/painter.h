#pragma once

#include "engine/gfx/texture.h"
#include "engine/ui/pictures.h"
#include "engine/ui/quad_batch.h"
#include "engine/ui/style.h"

#include <span>

namespace luminars::ui {

struct PlacedGlyph;

// Draws boxes, text and pictures, in the units of the element that is being painted.
class Painter {
public:
    // What an element hands down to its children. Copy it, change it, paint, and put it back.
    struct State {
        // To pixels.
        Affine transform;
        // Pixels to a unit when nothing is being tweened. Text and pictures are rasterised for this.
        float restingScale = 1;
        float alpha = 1;
        // In pixels.
        Rect clip;
    };

    struct PictureOptions {
        Color tint = Color::White();
        // The tint at the bottom.
        std::optional<Color> gradient;
        Rect uv{{0, 0}, {1, 1}};
        float radius = 0;
        Fill fill;
    };

    // Painting lasts from the constructor to the destructor, which sends it all to the bound surface.
    explicit Painter(glm::ivec2 surfaceSize);
    Painter(const Painter&) = delete;
    ~Painter();

    State state;

    void Box(const Rect& rect, const BoxStyle& style, Fill fill = {});
    // With round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void Text(std::span<const PlacedGlyph> glyphs, Vec2 origin, Color color, Color shadow = Color::Clear());
    void Picture(const Rect& rect, const gfx::TexturePtr& texture, const PictureOptions& options);

    // A picture from the catalogue, rasterised at `pixels`.
    gfx::TexturePtr CataloguePicture(std::string_view name, glm::ivec2 pixels);
    // Rasterising the pictures a frame lacks side by side is far quicker than one after the other. Until the frame
    // has been painted once, those pictures are noted and left out. Then, if there were any, they are drawn, what was
    // painted is forgotten, and the answer is true: the frame must be painted again.
    void StartNotingPictures();
    bool DrawNotedPictures();

    // How many pixels to rasterise for each unit. It moves in large steps, so a tween does not redraw its art.
    float RasterScale() const;

private:
    // A rectangle placed on the surface, which can give the vertex at any fraction of itself.
    struct Patch;
    struct Device;

    static Device& GetDevice();
    bool IsAtRest() const;
    Patch Place(const Rect& rect) const;
    gfx::Pixel Premultiplied(Color color) const;
    void Shape(const Rect& rect, const BoxStyle& style, Fill fill);
    void AddPart(const Patch& patch, const Rect& part, QuadBatch::Shader shader, unsigned texture);
    void AddFilled(const Patch& patch, Fill fill, QuadBatch::Shader shader, unsigned texture);
    void AddGlyph(const PlacedGlyph& placed, Vec2 origin, Color color, float rasterScale);

    Device& device;
    QuadBatch& batch;
    std::optional<Pictures::Wishlist> notedPictures;
};

} // namespace luminars::ui
