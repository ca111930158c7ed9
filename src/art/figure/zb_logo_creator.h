#pragma once

#include "engine/ui/image.h"

namespace luminars {

struct ZBTeam;

// An image that shows a team's logo: `ui::Make<ZBLogoCreator>()`.
class ZBLogoCreator : public ui::Image {
public:
    // These leave the picture as it is for no team, and for an id that the built-in table does not hold, even when the
    // backend lists it.
    void SetLogo(std::string_view logoTexture);
    void SetLogo(const ZBTeam* myTeam);
    void SetLogo(const ZBTeam& myTeam) { SetLogo(&myTeam); }

    void SetOpacity(float opacity) { SetColor(GetColor().WithAlpha(opacity)); }

private:
    std::unique_ptr<Node> CloneSelf() const override { return std::make_unique<ZBLogoCreator>(*this); }
};

} // namespace luminars
