#pragma once

#include "engine/ui/ui.h"
#include "menus/screen_parameters.h"

namespace luminars {

namespace ZBDataTypes {
struct TeamCollections;
}

// One collection: the teams that the player has shards of, then the others, locked.
class UITeamCollectionGrid : public ui::Element {
public:
    UITeamCollectionGrid();

    // Shards of other collections are left out.
    void Set(const std::vector<std::shared_ptr<ZBTeamShard>>& shards, const ZBDataTypes::TeamCollections& collection,
             OnShardPicked onClickCard);

private:
    Handle<ui::Image> collectionIcon;
    Handle<ui::Label> collectionName;
    Handle<ui::Element> grid;
};

// A team as a row of a list.
class UITeamCollectionItem : public ui::Element {
public:
    UITeamCollectionItem();

    void Set(std::shared_ptr<ZBTeamShard> teamShard);

    std::shared_ptr<ZBTeamShard> shard;

private:
    Handle<ui::Label> txtTeamName;
};

} // namespace luminars
