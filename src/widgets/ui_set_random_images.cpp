/*
 * Picks one random picture for the first and third images and draws separately for the second,
 * which may match them; without textures nothing changes.
 */
#include "widgets/ui_set_random_images.h"

#include "engine/base/random.h"

namespace luminars {

void UISetRandomImages::TriggerChange()
{
    if (textures.empty())
        return;
    const auto show = [](const Handle<ui::Image>& image, const std::string& picture) {
        if (image)
            image->SetPicture(picture);
    };
    const std::string& outer = Random::Pick(textures);
    show(image1, outer);
    show(image3, outer);
    show(image2, Random::Pick(textures));
}

} // namespace luminars
