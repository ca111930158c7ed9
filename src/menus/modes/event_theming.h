#pragma once

#include "engine/ui/ui.h"

namespace luminars {

struct ZBSpecialEvent;

// The parts of a screen that take an event's texts, pictures and colours. Bind those that the screen has.
struct EventTheming {
    // A picture that is not one of ours leaves its image as it was.
    void Load(const ZBSpecialEvent& evt) const;

    Handle<ui::Label> txtTitle;
    Handle<ui::Label> txtSubtitle;
    Handle<ui::Label> txtHowToPlay;
    Handle<ui::Label> txtHowToShort;
    Handle<ui::Image> logo;
    Handle<ui::Image> logo2;
    Handle<ui::Image> logoBg;
    std::vector<Handle<ui::Element>> backgrounds;
    std::vector<Handle<ui::Element>> backgrounds2;
    std::vector<Handle<ui::Element>> backgrounds3;
    std::vector<Handle<ui::Element>> textColor1;
    std::vector<Handle<ui::Element>> textColor2;
};

} // namespace luminars
