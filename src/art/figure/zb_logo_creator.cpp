#include "art/figure/zb_logo_creator.h"

#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "services/zb_backend.h"

namespace luminars {

void ZBLogoCreator::SetLogo(std::string_view logoTexture)
{
    if (const ZBLogo* logo = ZBBackend::GetLogo(logoTexture)) {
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
