#pragma once

#include "engine/base/event.h"
#include "widgets/ui_player_card.h"

#include <vector>

namespace luminars {

// A first eleven in three groups: five batters, five bowlers and a keeper.
class UIFirstXIList : public ui::Element {
public:
    UIFirstXIList();

    // These refuse a cricketer whose group is full.
    bool AddCricketerBatter(int id);
    bool AddCricketerBowler(int id);
    bool AddCricketerKeeper(int id);
    // The cards stay as they are until the next refresh.
    void RemoveCricketer(int id);
    void RefreshPlayerList();

    // With the cricketer's id.
    Event<int> OnPlayerClicked;

private:
    struct Group {
        std::vector<int> ids;
        std::vector<Handle<UIPlayerCard>> cards;
    };

    bool AddTo(Group& group, int id);
    void FillCards(const Group& group);

    Group batters;
    Group bowlers;
    Group keepers;
};

} // namespace luminars
