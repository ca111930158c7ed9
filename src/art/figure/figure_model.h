#pragma once

#include "art/figure/kit_design.h"
#include "engine/gfx/shapes.h"

// The meshes that a cricketer is made of, all bound to FigureSkeleton().

namespace luminars::art {

enum class Detail { Far, Middle, Close };

// Where things lie on the kit's texture, in pixels. The layout is its own mirror image, so flipping the texture is all
// that it takes for a mirrored figure's lettering to read the right way. The right limbs are on the left.
namespace atlas {
// The shirt runs all the way across, with the middle of the chest in the middle.
inline constexpr int shirtBottom = 256;
inline constexpr int limbWidth = 128;
inline constexpr int sleeveBottom = 336;
// The face is seen from the front, with this height on the figure at the top edge.
inline constexpr float faceTop = 1.86f;
inline constexpr float facePixelsPerMetre = 900;
// Plain patches.
inline const Vec2 skin{134, 500};
inline const Vec2 trim{64, 332};
inline const Vec2 trousers{100, 400};
} // namespace atlas

// A smooth solid through level sections, listed from the top down. It closes where a section has no size.
class Loft {
public:
    struct Section {
        float y = 0;
        float halfWidth = 0;
        float front = halfWidth;
        float back = front;
        // Of its middle.
        float z = 0;
        float x = 0;
    };

    // A squareness of 0 gives ellipses, and 1 nearly rectangles.
    Loft(std::vector<Section> sections, float squareness = 0);

    // `share` runs from 0 at the first section to 1 at the last, and `angle` from +z towards +x.
    Section At(float share) const;
    float ShareAt(float y) const;
    Vec3 Point(float share, float angle) const;
    // With u running evenly round, 0.5 at the front, and v evenly down.
    gfx::MeshBuilder Skin(glm::ivec2 cells, gfx::Arc arc = {}) const;

private:
    std::vector<Section> sections;
    float exponent;
};

// The grid for a level of detail, given the one for a close-up.
glm::ivec2 Cells(Detail detail, int round, int down);
// Gives the whole shape the colour of one pixel of the kit's texture.
gfx::MeshBuilder& UsePatch(gfx::MeshBuilder& shape, Vec2 pixel);
// A shape on the right side together with its mirror image, which follows the left side's bones.
gfx::MeshBuilder Pair(const gfx::MeshBuilder& right);

// These three take the kit's texture.
gfx::MeshBuilder ModelBody(Detail detail, bool isFemale);
gfx::MeshBuilder ModelHead(Detail detail, bool isFemale);
gfx::MeshBuilder ModelHands(Detail detail);

// These are shades of white, to be tinted.
gfx::MeshBuilder ModelHair(Detail detail, HairStyle style, bool isUnderHat);
gfx::MeshBuilder ModelCap(Detail detail);
gfx::MeshBuilder ModelHelmet(Detail detail);
gfx::MeshBuilder ModelBadge(bool isOnHelmet);
gfx::MeshBuilder ModelPads(Detail detail);

// These have their own colours.
gfx::MeshBuilder ModelGrille(Detail detail);
gfx::MeshBuilder ModelShoes(Detail detail);
gfx::MeshBuilder ModelBattingGloves(Detail detail);
gfx::MeshBuilder ModelKeepingGloves(Detail detail);
gfx::MeshBuilder ModelBat(Detail detail);

} // namespace luminars::art
