#include "art/figure/zb_logo_creator.h"

#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "data/sheet_logos.h"

namespace luminars {

void ZBLogoCreator::SetLogo(std::string_view logoTexture)
{
    // The built-in table only: a logo that only the backend lists has no picture of its own here.
    if (const ZBLogo* logo = logoTexture.empty() ? nullptr : ZBData::logos.Find(logoTexture)) {
        SetPicture(logo->GetTexture());
        SetColor(Color::White());
    }
}

void ZBLogoCreator::SetLogo(const ZBTeam* myTeam)
{
    if (myTeam)
        SetLogo(myTeam->logoTexture);
}

} // namespace luminars
