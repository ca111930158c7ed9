#pragma once

#include "engine/base/color.h"

#include <string>
#include <vector>

namespace luminars {

// A colour, kit pattern or logo design in the club's customisation catalogue.
struct ZBCustomisationItem {
    enum class eCustomisationType { color, kitPattern, logoDesign };

    std::string id;
    int index = 0;
    std::string color;
    std::string name;
    // 0 when it is not sold for that currency.
    int cashPrice = 0;
    int goldPrice = 0;
    int levelReq = 0;
    std::string resourceURL;
    std::vector<std::string> textures;
    eCustomisationType customisationType = eCustomisationType::color;

    Color GetColor() const;
    std::string GetCostString() const;
    bool CanPurchaseAtLevel(int level) const { return level >= levelReq; }
    // A name in the picture catalogue; empty when there is no such texture.
    std::string GetTexture(int textureIndex) const;
};

} // namespace luminars
