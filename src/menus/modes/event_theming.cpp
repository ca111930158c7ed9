/*
 * Puts an event's texts, pictures and colours on the widgets that a screen has bound. An unbound
 * handle or an empty list is passed over, so one Load serves screens with different parts.
 */
#include "menus/modes/event_theming.h"

#include "core/zb_util.h"
#include "data/sheet_star_requirements.h"
#include "engine/ui/pictures.h"
#include "meta/zb_special_event.h"

namespace luminars {
namespace {

void Write(const Handle<ui::Label>& label, std::string_view text)
{
    if (label)
        label->SetPlainText(text);
}

void ShowPicture(const Handle<ui::Image>& image, std::string_view picture)
{
    if (image && ui::Pictures::Has(picture))
        image->SetPicture(picture);
}

void Tint(const std::vector<Handle<ui::Element>>& elements, std::string_view hex)
{
    for (const auto& element : elements)
        element->SetColor(ZBUtil::GetColorFromHex(hex));
}

} // namespace

void EventTheming::Load(const ZBSpecialEvent& evt) const
{
    // The leaderboard may have no entry in the sheet. The short text is then written as empty, so
    // that nothing stays from an event loaded before.
    const auto* objective = ZBData::starRequirements.Find(evt.leaderboard);
    Write(txtTitle, evt.name);
    Write(txtSubtitle, evt.subtitle);
    Write(txtHowToPlay, evt.howToPlay);
    Write(txtHowToShort, objective ? objective->howToShort : "");
    ShowPicture(logo, evt.logoId);
    ShowPicture(logo2, evt.logoId);
    ShowPicture(logoBg, evt.bgId);
    Tint(backgrounds, evt.bgPanelColor);
    Tint(backgrounds2, evt.bgPanelColor2);
    Tint(backgrounds3, evt.bgPanelColor3);
    Tint(textColor1, evt.textColor1);
    Tint(textColor2, evt.textColor2);
}

} // namespace luminars
