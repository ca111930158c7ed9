#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

#include <string>
#include <vector>

namespace luminars {

// Gives three images random pictures when it starts. The first and the third show the same one.
class UISetRandomImages : public Component {
public:
    void TriggerChange();

    Handle<ui::Image> image1;
    Handle<ui::Image> image2;
    Handle<ui::Image> image3;
    std::vector<std::string> textures;

private:
    void Start() override { TriggerChange(); }
};

} // namespace luminars
