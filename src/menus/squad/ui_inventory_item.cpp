/*
 * Shows a reward in two forms, as a row with a card, name and reason, or as a panel of words. The
 * constructors build the parts without content, and the setters fill them from a reward. The row
 * takes its action along with the reward, while the panel's listeners are added and cleared
 * separately.
 */
#include "menus/squad/ui_inventory_item.h"

#include "art/theme.h"
#include "meta/zb_reward.h"
#include "widgets/ui_player_card.h"

#include <fmt/core.h>

namespace luminars {

UIInventoryItem::UIInventoryItem()
{
    Add(theme::RowButton(
            ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Size(140, 196).BIND(playerCard),
            ui::Column(theme::Heading().Plain().BIND(txtDisplayName), theme::Caption().Plain().Wrap(2).BIND(txtReason))
                .Gap(0)
                .Justify(ui::Align::Center)
                .Grow(),
            theme::Pill("Open", theme::color::good).AlignSelf(ui::Align::Center))
            .BIND(btn));
}

void UIInventoryItem::SetInventoryItem(const ZBReward& reward, std::function<void(const ZBReward&)> onOpen)
{
    playerCard->SetReward(reward);
    // The name beside it says what it is.
    playerCard->MarkPictureAsNamed();
    txtDisplayName->SetText(reward.GetName());
    txtReason->SetText(reward.reason);
    // The click holds copies of the reward and the action, so neither has to outlive this call.
    btn->SetOnClick([reward, onOpen] { Invoke(onOpen, reward); });
}

UIRewardCard::UIRewardCard()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Box(theme::PanelBox(theme::Hue::Blue))
        .Padding(theme::gap)
        .Justify(ui::Align::Center)
        .Size(240, 336)
        .Add(theme::Title().CenterText().BIND(txtValue), theme::Body().Plain().CenterText().BIND(txtType));
}

void UIRewardCard::Set(const ZBReward& reward)
{
    // Written without grouping: 1500 reads "1500".
    txtValue->SetText(std::to_string(reward.value));
    txtType->SetText(fmt::format("{}\n{}", EnumName(reward.rewardType), reward.rewardSubtype));
}

} // namespace luminars
