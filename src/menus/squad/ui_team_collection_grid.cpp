/*
 * Draws one team collection as an icon and name beside a grid of cards, and one team as a plain
 * list row. The grid's Set rebuilds its cards on every call, in two passes: the shards given, in
 * their order, then the teams of the collection that none of those shards names.
 */
#include "menus/squad/ui_team_collection_grid.h"

#include "data/sheet_team.h"
#include "data/sheet_team_collections.h"
#include "meta/zb_team_shard.h"
#include "widgets/ui_player_card.h"

namespace luminars {

UITeamCollectionGrid::UITeamCollectionGrid()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Box(theme::PanelBox())
        .Padding(theme::gap)
        .Add(ui::Column(ui::Picture().Size(190).BIND(collectionIcon),
                        theme::Subheading().Wrap(2).CenterText().BIND(collectionName))
                 .Gap(0)
                 .Width(260)
                 .AlignSelf(ui::Align::Start),
             ui::Grid().Gap(18).Grow().BIND(grid));
}

void UITeamCollectionGrid::Set(const std::vector<std::shared_ptr<ZBTeamShard>>& shards,
                               const ZBDataTypes::TeamCollections& collection, OnShardPicked onClickCard)
{
    constexpr float cardWidth = 190;
    collectionIcon->SetPicture("Tournaments/logo/" + collection.logo);
    collectionName->SetText(collection.name);

    grid->DestroyChildren();
    const auto addCard = [this](std::shared_ptr<ZBTeamShard> shard, const char* name) -> UIPlayerCard& {
        UIPlayerCard& card = grid->Add(ui::Make<UIPlayerCard>().Width(cardWidth).Name(name));
        card.SetTeamShard(std::move(shard), true, true);
        card.SetInteractive(true);
        return card;
    };
    for (const auto& shard : shards) {
        const ZBTeam* team = ZBData::team.Find(shard->teamID);
        // A shard whose team is not in the data is skipped. The handler copies the shard and the
        // callback, as it runs long after Set has returned.
        if (team && team->collection == collection.id)
            addCard(shard, "teamCard").SetOnClick([=] { Invoke(onClickCard, shard); });
    }
    for (const ZBTeam& team : ZBData::team.All()) {
        // The reverse test, so no team shows as both owned and locked. A locked card gets a fresh
        // shard with the team ID alone, and no click handler.
        if (team.collection == collection.id && std::ranges::count(shards, team.id, &ZBTeamShard::teamID) == 0)
            addCard(std::make_shared<ZBTeamShard>(ZBTeamShard{team.id}), "lockedCard");
    }
}

UITeamCollectionItem::UITeamCollectionItem()
{
    Add(theme::ListRow(theme::Subheading().BIND(txtTeamName)));
}

void UITeamCollectionItem::Set(std::shared_ptr<ZBTeamShard> teamShard)
{
    shard = std::move(teamShard);
    // Reads the member, since the parameter has been moved from.
    const ZBTeam* team = shard ? ZBData::team.Find(shard->teamID) : nullptr;
    txtTeamName->SetText(team ? team->GetName() : "");
}

} // namespace luminars
