/*
 * Builds a row of picture disc, name, gold cup and trophy count, whose two labels are then filled
 * from a match participant.
 */
#include "widgets/ui_player_profile.h"

#include "art/pictures/picture_names.h"
#include "engine/base/text.h"
#include "match/zb_match_participant.h"

namespace luminars {

UIPlayerProfile::UIPlayerProfile()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::smallGap)
        .Add(theme::IconDisc("person").BIND(profilePicture), theme::Subheading().Plain().BIND(txtName),
             ui::Picture(art::picture::goldCup).Size(48).Margin({theme::smallGap, 0, 0, 0}),
             theme::Subheading().BIND(txtTrophies));
}

void UIPlayerProfile::Set(const ZBMatchParticipant& participant)
{
    // Only the labels change here; the disc keeps the icon that the constructor gave it.
    txtName->SetText(participant.displayName);
    txtTrophies->SetText(FormatNumber(participant.trophies, "N0"));
}

} // namespace luminars
