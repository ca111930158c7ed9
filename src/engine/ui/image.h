#pragma once

#include "engine/gfx/texture.h"
#include "engine/ui/element.h"

namespace luminars::ui {

// How a picture meets a rectangle of another shape.
enum class Fit { Contain, Cover, Stretch };

// A picture from the catalogue, rasterised at the size shown, or a texture, such as a camera's.
// Given only a width or a height, it takes the other from the picture's shape.
class Image : public Element {
public:
    explicit Image(std::string picture = {});

    // An empty name, or a null texture, shows nothing.
    void SetPicture(std::string_view name);
    void SetTexture(gfx::TexturePtr newTexture);
    const std::string& GetPicture() const { return picture; }
    bool IsMissing() const { return !picture.empty() && !naturalSize; }

    Color GetColor() const override { return tint; }
    void SetColor(Color color) override { tint = color; }
    void SetFillAmount(float amount) { fill.amount = amount; }

    Fit fit = Fit::Contain;
    // The tint at the bottom.
    std::optional<Color> gradient;
    float cornerRadius = 0;
    // Also cuts the box, so an image without a picture can be a pie or, with only an outline, a ring.
    Fill fill;
    // Its words only repeat a label beside it, which reads, so they may be too small to read.
    bool printIsRepeat = false;
    // Borders, in the picture's own units, that keep their size while the middle stretches.
    std::optional<Insets> nineSlice;

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    Vec2 MeasureContent(float width) override;
    void Paint(Painter& painter) override;

private:
    gfx::TexturePtr TextureFor(Painter& painter, Vec2 shownSize) const;
    void PaintSliced(Painter& painter);

    std::string picture;
    gfx::TexturePtr texture;
    std::optional<Vec2> naturalSize;
    Color tint;
};

// An element that a function paints, for maps and charts. The function is given the element's size.
class DrawingView : public Element {
public:
    using Draw = std::function<void(Painter& painter, Vec2 size)>;

    explicit DrawingView(Draw draw) : draw(std::move(draw)) {}

protected:
    void Paint(Painter& painter) override;

private:
    Draw draw;
};

} // namespace luminars::ui
