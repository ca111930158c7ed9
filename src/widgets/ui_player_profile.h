#pragma once

#include "art/theme.h"

namespace luminars {

struct ZBMatchParticipant;

// A strip with a player's picture, name and trophies.
class UIPlayerProfile : public ui::Element {
public:
    UIPlayerProfile();

    void Set(const ZBMatchParticipant& participant);

    Handle<ui::Label> txtName;
    Handle<ui::Label> txtTrophies;
    Handle<ui::IconView> profilePicture;
};

} // namespace luminars
