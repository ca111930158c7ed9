#pragma once

#include "engine/base/fields.h"

#include <memory>
#include <string>

namespace luminars {

struct ZBTeam;

// The owner of one side of a match: the player, the computer or a simulated rival.
struct ZBMatchParticipant {
    std::string id;
    std::string displayName;
    // Never null in a match.
    std::shared_ptr<ZBTeam> team;
    // Trophy-league points and level.
    int trophies = 0;
    int level = 0;

    FIELDS(ZBMatchParticipant, id, displayName, trophies, level, team)
};

} // namespace luminars
