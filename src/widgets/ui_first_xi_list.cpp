/*
 * Keeps the ids of a first eleven in three groups and shows each group on its own row of cards.
 * The constructor makes the cards, and their number is what limits a group. Adding an id redraws
 * its group at once, while removal changes only the ids and leaves the drawing to
 * RefreshPlayerList.
 */
#include "widgets/ui_first_xi_list.h"

#include "core/master_cricketer_list.h"
#include "engine/base/log.h"

namespace luminars {
namespace {

constexpr int battersInEleven = 5;
constexpr int bowlersInEleven = 5;

} // namespace

UIFirstXIList::UIFirstXIList()
{
    constexpr float cardWidth = 150;
    const auto makeGroup = [](std::string title, Group& group, int size) {
        auto row = ui::Row().Gap(theme::smallGap);
        // Binding to a vector adds one handle for each card, in the order in which they stand in
        // the row.
        for (int i = 0; i < size; ++i)
            row->Add(ui::Make<UIPlayerCard>().Width(cardWidth).BIND(group.cards));
        return ui::Column(theme::Subheading(std::move(title)), row).Gap(theme::smallGap);
    };
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Add(
            ui::Row(makeGroup("Batters", batters, battersInEleven), makeGroup("Keeper", keepers, 1)).Gap(theme::margin),
            makeGroup("Bowlers", bowlers, bowlersInEleven));
}

bool UIFirstXIList::AddCricketerBatter(int id)
{
    return AddTo(batters, id);
}

bool UIFirstXIList::AddCricketerBowler(int id)
{
    Log::Info("CHECK BOW COUNT AGAINST : {}", bowlers.ids.size());
    return AddTo(bowlers, id);
}

bool UIFirstXIList::AddCricketerKeeper(int id)
{
    return AddTo(keepers, id);
}

bool UIFirstXIList::AddTo(Group& group, int id)
{
    // This keeps ids no longer than cards, which FillCards relies on when it uses one index for
    // both. A sixth batter is refused.
    if (group.ids.size() >= group.cards.size())
        return false;
    group.ids.push_back(id);
    FillCards(group);
    return true;
}

void UIFirstXIList::RemoveCricketer(int id)
{
    for (Group* group : {&keepers, &bowlers, &batters})
        RemoveFirst(group->ids, id);
}

void UIFirstXIList::RefreshPlayerList()
{
    for (const Group* group : {&batters, &bowlers, &keepers})
        FillCards(*group);
}

void UIFirstXIList::FillCards(const Group& group)
{
    for (int i = 0; i < Count(group.ids); ++i) {
        const int id = group.ids[i];
        const Cricketer* cricketer = MasterCricketerList::GetCricketer(id);
        if (!cricketer)
            continue;
        UIPlayerCard& card = *group.cards[i];
        card.SetCharacter(*cricketer);
        // Filling a card makes it inactive to taps, so this has to follow SetCharacter.
        card.SetInteractive(true);
        card.SetOnClick([this, id] { OnPlayerClicked.Raise(id); });
    }
}

} // namespace luminars
