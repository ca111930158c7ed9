#pragma once

#include "core/zb_progress_data.h"
#include "core/zb_squad.h"
#include "core/zb_user_data.h"
#include "engine/base/fields.h"

namespace luminars {

// All of the player's state.
struct SaveFile {
    int version = 0;
    ZBUserData userData;
    ZBProgressData progressData;
    ZBSquad mySquad;

    bool HasASquad() const { return mySquad.HasCricketers(); }
    // Run after every load.
    void DoChecks();
    // The caller saves afterwards. Packs, tournaments and owned cards are the caller's to hand over.
    void GiveReward(const ZBReward& reward);
    bool DoesSquadNeedAttention() const;

    FIELDS(SaveFile, version, userData, progressData, mySquad)
};

} // namespace luminars
