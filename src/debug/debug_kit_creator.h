#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace luminars {

// Paints a flat preview of a kit onto labels and pictures.
class Debug_KitCreator : public Component {
public:
    void SetKit(std::string_view name, int number, Color color, Color color2);

    std::vector<Handle<ui::Label>> nameText;
    std::vector<Handle<ui::Label>> numberText;
    std::vector<Handle<ui::Image>> imageColorized;
    std::vector<Handle<ui::Image>> imageColorized2;
};

// Asks for the live roster at every step until it has cricketers.
class DebugKitTester : public Component {
private:
    void Update() override;
};

} // namespace luminars
