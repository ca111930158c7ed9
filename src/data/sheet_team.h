#pragma once

#include "core/zb_data.h"
#include "core/zb_team.h"

namespace luminars::ZBDataTypes {

using Team = ZBTeam;

// The sides of the first match, and the national and franchise sides of each edition.
class SheetTeam : public Sheet<Team> {
public:
    using Sheet::Sheet;

    const Team& TutorialPlayerTeam() const { return Get("TutorialPlayerTeam"); }
    const Team& Team_WC15_India() const { return Get("Team_WC15_India"); }
    const Team& Team_WC15_Pakistan() const { return Get("Team_WC15_Pakistan"); }
};

} // namespace luminars::ZBDataTypes
