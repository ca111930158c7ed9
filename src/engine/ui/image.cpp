/*
 * Shows a picture named in the catalogue or a texture handed in directly; setting one drops the
 * other. Either way the natural size is stored, and it drives both measuring and painting, so a
 * change of source invalidates the layout. Painting draws the box first, then the picture either
 * fitted as a whole or cut into nine parts. DrawingView instead hands the painter to a callback.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"
#include "engine/ui/pictures.h"

namespace luminars::ui {

Image::Image(std::string picture)
{
    SetPicture(picture);
}

std::unique_ptr<Node> Image::CloneSelf() const
{
    return std::unique_ptr<Node>(new Image(*this));
}

void Image::SetPicture(std::string_view name)
{
    // The name is empty while a texture is shown, so without the second test an empty name could
    // not remove the texture.
    if (name == picture && !texture)
        return;
    picture = std::string(name);
    texture = nullptr;
    naturalSize = picture.empty() ? std::nullopt : Pictures::NaturalSize(picture);
    InvalidateLayout();
}

void Image::SetTexture(gfx::TexturePtr newTexture)
{
    picture.clear();
    texture = std::move(newTexture);
    // At least 1 each way, because measuring and painting divide by it.
    naturalSize = texture ? std::optional<Vec2>(glm::max(texture->Size(), 1)) : std::nullopt;
    InvalidateLayout();
}

Vec2 Image::MeasureContent(float width)
{
    // A picture with something on it is a background.
    const Vec2 children = Element::MeasureContent(width);
    if (!naturalSize || children != Vec2(0))
        return children;
    const Layout& layout = GetLayout();
    // A set height wins over the width. With a natural size of 200 by 100, a height of 60 and 10
    // of padding, the scale is 50 / 100 and the result 100 by 50.
    if (layout.height)
        return *naturalSize * ((*layout.height - layout.padding.Total().y) / naturalSize->y);
    // A set width scales the picture up or down to fill it; otherwise it only shrinks to fit the
    // width on offer.
    return *naturalSize * (layout.width ? width / naturalSize->x : std::min(1.0f, width / naturalSize->x));
}

gfx::TexturePtr Image::TextureFor(Painter& painter, Vec2 shownSize) const
{
    return texture ? texture : painter.CataloguePicture(picture, glm::round(shownSize * painter.RasterScale()));
}

void Image::Paint(Painter& painter)
{
    painter.Box(Bounds(), box, fill);
    if (!naturalSize || Bounds().IsEmpty())
        return;
    if (nineSlice) {
        PaintSliced(painter);
        return;
    }

    // With children the picture is a background and ignores the padding.
    Rect place = Items().empty() ? ContentRect() : Bounds();
    const Vec2 scales = place.size / *naturalSize;
    // The smaller scale fits the whole picture inside, and the larger covers the place. Covering
    // 100 by 100 with a 200 by 100 picture shows it at 200 by 100, and the uv below keeps the
    // middle half, from 0.25 to 0.75 across.
    const Vec2 shown =
        *naturalSize * (fit == Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y));
    Painter::PictureOptions options{.tint = tint, .gradient = gradient, .radius = cornerRadius, .fill = fill};
    if (fit == Fit::Contain)
        place = {place.Center() - shown / 2.0f, shown};
    else if (fit == Fit::Cover)
        options.uv = {0.5f - place.size / shown / 2.0f, place.size / shown};
    if (!place.IsEmpty())
        painter.Picture(place, TextureFor(painter, shown), options);
}

void Image::PaintSliced(Painter& painter)
{
    const gfx::TexturePtr sliced = TextureFor(painter, *naturalSize);
    const Vec2 size = Bounds().size;
    const Vec2 leading = nineSlice->Leading(), trailing = nineSlice->Total() - leading;
    // Borders that would meet are squeezed.
    const Vec2 squeeze = glm::min(size / glm::max(nineSlice->Total(), 1.0f), 1.0f);
    // `cuts` are lengths within the element and `uvs` fractions of the picture. Only the cuts are
    // squeezed: borders of 20 and 20 in a width of 30 become 15 each and leave no middle, yet
    // still show their full part of the picture.
    const std::array cuts{Vec2(0), leading * squeeze, size - trailing * squeeze, size};
    const std::array uvs{Vec2(0), leading / *naturalSize, 1.0f - trailing / *naturalSize, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            painter.Picture(cell(cuts, x, y), sliced, {.tint = tint, .uv = cell(uvs, x, y)});
    }
}

void DrawingView::Paint(Painter& painter)
{
    // The element's own painting comes first, so the callback draws on top of it.
    Element::Paint(painter);
    if (draw)
        draw(painter, Bounds().size);
}

} // namespace luminars::ui
