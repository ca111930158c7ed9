#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/component.h"

#include <vector>

namespace luminars {

struct ZBKit;

// Photographs an anonymous figure in a kit, from the cap to the thighs, square and on a clear ground. The catalogue has
// the same picture of every built-in kit, under the name that ZBKit::LoadTextureFromResources gives.
class RenderKitIcon : public Component {
public:
    using OnRendered = std::function<void(gfx::TexturePtr icon, const ZBKit& kit)>;

    static constexpr int iconSize = 256;

    // The kits are rows of a table or of the backend's list. The callback runs on a later step, once for each, in
    // order.
    void RenderKit(const ZBKit& kit, OnRendered onComplete);
    void RenderKits(std::vector<const ZBKit*> kits, OnRendered onComplete);

private:
    Steps CreateSnapshot(const ZBKit* kit, OnRendered onComplete);
    Steps CreateSnapshots(std::vector<const ZBKit*> kits, OnRendered onComplete);
};

namespace art {

// Puts the kit patterns and the pictures of the built-in kits in the catalogue.
void AddKitPictures();

} // namespace art
} // namespace luminars
