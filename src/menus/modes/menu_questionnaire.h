#pragma once

#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIPlayerCard;

// Asks a new player for a favourite among the teams of a tournament. It stays open until its callback moves on.
class Menu_Questionnaire : public MenuWith<QuestionnaireParameters> {
public:
    void Build() override;
    void Open() override;
    std::optional<ScreenType> PreviousScreenFallback() const override { return ScreenType::Menu_TournamentSelect; }

private:
    void SetTeamShards();
    void OnClickTeamSelect(std::shared_ptr<ZBTeamShard> shard);
    void OnClickTournamentStart();

    Handle<ui::Element> group;
    std::vector<Handle<UIPlayerCard>> cards;
    Handle<UIPlayerCard> selectedTeamCard;
    Handle<ui::Element> light;
    Handle<ui::Label> txtPick;
    Handle<ui::Button> btnContinue;
    std::shared_ptr<ZBTeamShard> selectedTeam;
};

} // namespace luminars
