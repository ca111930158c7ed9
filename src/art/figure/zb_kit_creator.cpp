/*
 * Collects a person's name, number, looks and kit in one KitDesign and turns it into a texture on
 * demand. The setters edit `design` without painting anything; KitTexture compares it with
 * `painted`, the design behind the current texture, and asks for a new one when they differ. The
 * last kit and logo override are held as plain pointers for RefreshKit, so both must still be
 * alive when it is called.
 */
#include "art/figure/zb_kit_creator.h"

#include "core/cricketer.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "data/sheet_character_customisation.h"
#include "services/zb_backend.h"

#include <algorithm>

namespace luminars {
namespace {

using art::HairStyle;

// The same for every card of one person, on every machine.
unsigned FeaturesOf(const Cricketer& cricketer)
{
    // 32-bit FNV-1a, which gives the same number on every platform, as std::hash need not. The
    // letters are read as unsigned so that bytes above 127 do not depend on the sign of `char`.
    uint32_t hash = 2166136261u;
    for (const unsigned char letter : cricketer.FullName())
        hash = (hash ^ letter) * 16777619u;
    return hash >> 8;
}

void TakeLooks(art::Looks& looks, const Cricketer& cricketer)
{
    const auto colorOf = [&](CricketerInfoType key, Color otherwise) {
        const auto* row = ZBData::characterCustomisation.Find(cricketer.GetInfo(key));
        return row ? row->GetColor() : otherwise;
    };
    looks.skin = colorOf(CricketerInfoType::CosmeticFace, looks.skin);
    looks.hair = colorOf(CricketerInfoType::CosmeticHair, looks.hair);
    // An unknown beard id falls back to clear and not to the current colour, so the beard of the
    // person shown before does not linger.
    looks.beard = colorOf(CricketerInfoType::CosmeticBeard, Color::Clear());
    looks.isFemale = cricketer.GetInfoBool(CricketerInfoType::Female);

    // The roster has no hair styles.
    using enum HairStyle;
    // Repeats weight the choice: Crop comes up for two remainders out of seven, None for one.
    constexpr std::array men{Crop, Swept, Fauxhawk, Crop, Curls, Swept, None};
    constexpr std::array women{Ponytail, Bun, Ponytail, Bob};
    const unsigned features = FeaturesOf(cricketer);
    looks.hairStyle = looks.isFemale ? women[features % women.size()] : men[features % men.size()];
    looks.features = features >> 4;
}

const ZBLogo* LogoOfTeamNamedAs(const ZBKit& kit)
{
    const bool isTeam =
        std::ranges::any_of(ZBBackend::GetTeams(), [&](const ZBTeam* team) { return team->id == kit.id; });
    return isTeam ? ZBBackend::GetLogo(kit.id) : nullptr;
}

} // namespace

void ZBKitCreator::SetKit(std::string name, int number, const ZBKit* kit, const ZBLogo* logoOverride,
                          const Cricketer* c)
{
    design.name = std::move(name);
    design.number = std::to_string(number);
    if (c)
        TakeLooks(design.looks, *c);
    ChangeKit(kit, logoOverride);
}

void ZBKitCreator::ChangeKit(const ZBKit* newKit, const ZBLogo* logo)
{
    // Stored before the team's logo is looked up, so an absent override stays null and RefreshKit
    // looks the logo up again.
    lastKit = newKit;
    lastLogoOverride = logo;
    if (newKit) {
        // Goes through ChangeColor so that index 0 also updates mainKitColor.
        for (int index = 0; index < Count(design.colors); ++index)
            ChangeColor(index, newKit->GetColor(index));
        ChangePattern(*newKit);
        design.nameColor = ZBKit::GetColor(newKit->nameColor);
        design.teamNameColor = ZBKit::GetColor(newKit->teamNameColor);
        design.teamName = newKit->showTeamNameOnKit ? newKit->name : "";
        design.sponsor = newKit->showTeamNameOnKit ? "" : newKit->GetLogoFrontSprite();
        if (!logo)
            logo = LogoOfTeamNamedAs(*newKit);
    }
    // No logo clears the crest, while a logo with an empty texture name leaves the earlier crest
    // in place.
    if (!logo)
        design.logo.clear();
    else if (std::string picture = logo->GetTexture(); !picture.empty())
        design.logo = std::move(picture);
}

void ZBKitCreator::RefreshKit()
{
    ChangeKit(lastKit, lastLogoOverride);
}

void ZBKitCreator::ChangeColor(int colorIndex, Color color)
{
    if (colorIndex == 0)
        mainKitColor = color;
    if (colorIndex < Count(design.colors))
        design.colors[std::max(colorIndex, 0)] = color;
}

void ZBKitCreator::ChangePattern(const ZBKit& patternKit)
{
    design.pattern = patternKit.kitPattern;
}

const gfx::TexturePtr& ZBKitCreator::KitTexture()
{
    // The null test matters on the first call: an untouched design equals `painted`, and the
    // comparison alone would return no texture.
    if (!texKit || painted != design) {
        texKit = art::KitTextureOf(design);
        painted = design;
    }
    return texKit;
}

} // namespace luminars
