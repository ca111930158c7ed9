#pragma once

#include "art/theme.h"
#include "core/currency_type.h"

namespace luminars {

class UICurrencyButton;
class UIRunsPack;
class ZBUITeam;

// A strip for the corner of a screen: the club, the player's level, and ways to the teams, friends and runs pack.
// A screen hides what it has no room for.
class UISquadCorner : public ui::Element {
public:
    explicit UISquadCorner(bool attentionForSquadUpgrade = true);

    void Refresh();

    // The club, which opens the squad.
    Handle<ui::Button> btnClick;
    Handle<ZBUITeam> team;
    Handle<ui::Element> attention;
    Handle<ui::Button> btnLevel;
    Handle<UICurrencyButton> currencyLevel;
    Handle<UICurrencyButton> currencyXP;
    Handle<ui::Button> btnTeamCollection;
    Handle<ui::Button> btnFriends;
    Handle<UIRunsPack> runsPack;

private:
    void OnEnable() override;
    void SetCurrencyLevel();
    void SetCurrencyXP();
    void OnCurrencyChanged(CurrencyType type);

    bool attentionForSquadUpgrade;
};

} // namespace luminars
