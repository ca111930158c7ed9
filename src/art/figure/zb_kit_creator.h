#pragma once

#include "art/figure/kit_design.h"

namespace luminars {

class Cricketer;
struct ZBKit;
struct ZBLogo;

// Decides what one figure's texture shows: pattern, colours, crest, sponsor, name, number and face. A change holds at
// once; the painting is done when the texture is first drawn, and figures that look alike share it.
class ZBKitCreator {
public:
    // Without a kit the colours, pattern and front stay as they were, and without a cricketer the face does. Without a
    // logo, the kit of a team that has the same id gets that team's.
    void SetKit(std::string name, int number, const ZBKit* kit, const ZBLogo* logoOverride, const Cricketer* c);
    // Keeps the name, number and face.
    void ChangeKit(const ZBKit* newKit, const ZBLogo* logo);
    void RefreshKit();

    // A negative index paints the first colour without making it the main one.
    void ChangeColor(int colorIndex, Color color);
    void ChangePattern(const ZBKit& patternKit);

    const art::KitDesign& Design() const { return design; }
    Color MainKitColor() const { return mainKitColor; }
    const gfx::TexturePtr& KitTexture();

private:
    art::KitDesign design;
    Color mainKitColor;
    const ZBKit* lastKit = nullptr;
    const ZBLogo* lastLogoOverride = nullptr;
    gfx::TexturePtr texKit;
    art::KitDesign painted;
};

} // namespace luminars
