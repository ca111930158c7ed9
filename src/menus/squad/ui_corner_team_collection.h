#pragma once

#include "art/theme.h"

namespace luminars {

class UIRunsPack;
class ZBUITeam;

// A strip for the corner of the team screens: the club's badge, and ways to the teams, the runs pack and friends.
class UICornerTeamCollection : public ui::Element {
public:
    UICornerTeamCollection();

    void Refresh();

    // The badge, which opens the teams.
    Handle<ui::Button> btnClick;
    Handle<ui::Button> btnRunsPack;
    Handle<ui::Button> btnFriends;

private:
    void OnEnable() override;

    Handle<ZBUITeam> team;
    Handle<UIRunsPack> runsPack;
    Handle<ui::Element> attentionTeam;
    Handle<ui::Element> attentionRunsPack;
};

} // namespace luminars
