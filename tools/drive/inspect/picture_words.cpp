#include "drive/inspect/picture_words.h"

#include "drive/inspect/survey.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pictures.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::drive {
namespace {

// As for text: capitals of 8 pixels on a window of 1024 by 768, and as much more or less as the canvas is scaled.
constexpr float smallestCapitals = 8;
constexpr float smallWindowScale = 1024.0f / 1920;

// In pixels, as the picture is fitted into the image and the image is scaled on the canvas.
float CapitalsOf(const ui::Image& image, float print, Vec2 natural)
{
    const Vec2 place = image.Items().empty() ? image.Size() - image.GetLayout().padding.Total() : image.Size();
    const Vec2 scales = place / natural;
    const float shown = image.fit == ui::Fit::Contain ? std::min(scales.x, scales.y)
                        : image.fit == ui::Fit::Cover ? std::max(scales.x, scales.y)
                                                      : scales.y;
    return print * shown * image.ToCanvas().Scale().y * ui::Canvas::ToPixels().Scale().y;
}

} // namespace

std::optional<std::string> SmallWordsIn(const ui::Image& image)
{
    if (image.printIsRepeat || image.nineSlice || image.GetColor().a <= 0)
        return std::nullopt;
    // A picture without words has nothing to measure, and one that is missing is told of otherwise.
    const float print = ui::Pictures::LeastPrint(image.GetPicture());
    if (print <= 0)
        return std::nullopt;
    const auto natural = ui::Pictures::NaturalSize(image.GetPicture());
    if (!natural)
        return std::nullopt;
    const float scale = ui::Canvas::ToPixels().Scale().y;
    const float capitals = CapitalsOf(image, print, *natural);
    if (capitals >= smallestCapitals * scale / smallWindowScale - 0.05f)
        return std::nullopt;
    return fmt::format("shows {} with words too small to read: their capitals are {:.1f} px tall here and would be "
                       "{:.1f} px at 1024x768, where {:.0f} px is the least",
                       image.GetPicture(), capitals, capitals / scale * smallWindowScale, smallestCapitals);
}

std::vector<std::string> SmallWordsInPictures()
{
    std::vector<std::string> faults;
    for (const Sighting& sighting : Survey()) {
        const auto* image = dynamic_cast<const ui::Image*>(sighting.element);
        if (!image || !sighting.IsVisible())
            continue;
        if (const auto fault = SmallWordsIn(*image)) {
            std::string line = fmt::format("{} {}", Describe(*image), *fault);
            if (std::ranges::find(faults, line) == faults.end())
                faults.push_back(std::move(line));
        }
    }
    return faults;
}

} // namespace luminars::drive
