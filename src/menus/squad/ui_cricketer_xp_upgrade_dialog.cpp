/*
 * Lets the player spend experience cards and spare bench players on one cricketer. Set fills the
 * lower list with what can be used, a tap moves a card to the upper list and raises a running
 * total, and Train spends the whole choice at once. Nothing in the player's data changes before
 * Train, so Clear only has to rebuild both lists from it. The total, the chosen rewards and the
 * chosen players describe one choice and must change together. Set has to come first, since Clear
 * and Train dereference the cricketer.
 */
#include "menus/squad/ui_cricketer_xp_upgrade_dialog.h"

#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menus/menu_system_controller.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_progressbar.h"

namespace luminars {
namespace {

using RewardType = ZBReward::eRewardType;
using Scroll = CardListLayout::Scroll;
namespace color = theme::color;

std::vector<ZBReward> FodderFor(const CricketerModified& target)
{
    // A copy, so that the filter below leaves the player's inventory as it is.
    std::vector<ZBReward> fodder = ZBMainData::file->userData.inventory.itemsOwned;
    std::erase_if(fodder, [](const ZBReward& item) { return item.rewardType != RewardType::xp; });
    // Each spare is wrapped as a reward that carries the player in valueObject. One card list can
    // then show both kinds, and GetXPFromReward can get the player back.
    for (const CricketerPtr& spare : ZBMainData::file->mySquad.cricketersBenchList) {
        // The contract screen also shows bench players.
        if (spare.get() != &target && spare->CanBeUsedForXpFarming(target))
            fodder.emplace_back(RewardType::cricketerModified, spare->id, "").valueObject = spare;
    }
    return fodder;
}

} // namespace

UICricketerXPUpgradeDialog::UICricketerXPUpgradeDialog()
{
    constexpr auto plain = UIPlayerCard::Detail::Plain;
    // Small enough for nearly two lines of them to show in a wide window, and no smaller, for their print. The chosen
    // ones are as small as that print allows.
    const CardListLayout offered{.cardWidth = 150, .scroll = Scroll::Down, .gap = 12, .detail = plain};
    const CardListLayout chosen{
        .cardWidth = 132, .scroll = Scroll::Across, .gap = 8, .justify = ui::Align::Start, .detail = plain};
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(theme::smallGap)
        .Add(ui::Row(theme::Heading().Grow().BIND(txtTitle), theme::Heading().Tint(color::good).BIND(txtXPAdded),
                     theme::IconButton("close").Size(theme::tapSize).Name("btnCloseXP").OnClick([this] {
                         Invoke(onClose, false);
                     })),
             ui::Make<UILevelProgress>().BIND(xpUpgradeProgress),
             theme::Well(theme::Caption("Tap the cards to use up. They leave the club for good.")
                             .CenterText()
                             .Grow()
                             .Margin({theme::margin, 0})
                             .BIND(txtHint),
                         ui::Make<UICardsList>(chosen).Grow().BIND(selected))
                 .Padding(0)
                 .Height(190),
             ui::Make<UICardsList>(offered).Grow().BIND(inventory),
             ui::Column(ui::Picture().Size(120).Tint(color::quiet).BIND(requiredPlayerTypeIcon),
                        theme::Body().CenterText().BIND(txtRequired),
                        theme::SecondaryButton("Get packs", "storefront")
                            .AlignSelf(ui::Align::Center)
                            .Name("btnGoShop")
                            .OnClick([] { Menus().GoToGoldBuy(StoreTab::Packs); }))
                 .Justify(ui::Align::Center)
                 .Grow()
                 .BIND(empty),
             theme::ButtonRow(
                 theme::SecondaryButton("Clear").BIND(btnClear).OnClick([this] { OnClickClear(); }),
                 theme::PrimaryButton("Train").BIND(btnXPUpgradeComplete).OnClick([this] { OnClickComplete(); })));
    // A chosen card cannot be put back alone; Clear empties the whole choice.
    selected->isInteractive = false;
}

void UICricketerXPUpgradeDialog::Set(CricketerPtr cricketer, std::function<void(bool)> onDone)
{
    cricketerModified = std::move(cricketer);
    onClose = std::move(onDone);
    // This needs the cricketer stored above, and it fills the inventory whose cards are counted
    // below.
    OnClickClear();

    const Cricketer& target = *cricketerModified->GetCricketer();
    txtTitle->SetPlainText("Train " + target.PrefName());
    empty->SetActive(inventory->cards.empty());
    inventory->SetActive(!inventory->cards.empty());
    inventory->scrollRect->ScrollTo(0);
    requiredPlayerTypeIcon->SetPicture(target.GetBatBowlSprite());
    txtRequired->SetText(
        fmt::format("You need XP cards, or a spare {} on the bench.", ToLower(target.GetBatBowlText())));
}

void UICricketerXPUpgradeDialog::OnClickClear()
{
    xpAdded = 0;
    xpItemsUsed.clear();
    playersUsed.clear();
    inventory->SetCards(FodderFor(*cricketerModified), [this](UIPlayerCard& card) { OnSelectedCard(card); });
    selected->SetCards({});
    ShowChoice(true);
}

void UICricketerXPUpgradeDialog::OnSelectedCard(UIPlayerCard& card)
{
    // A copy, because the card leaves its list below while its reward is still needed.
    const ZBReward reward = *card.reward;
    xpItemsUsed.push_back(reward);
    const int gain = GetXPFromReward(reward);
    // The sum stops at the limit of an int instead of wrapping: 2,147,483,000 plus 1,000 gives
    // 2,147,483,647.
    xpAdded = SaturatingAdd(xpAdded, gain);
    Log::Info("ADD XP {} , total {}", gain, xpAdded);
    inventory->Remove(card);
    ShowChoice(false);
    selected->Add(reward);
    selected->scrollRect->ScrollTo(selected->scrollRect->MaxScroll());
    ui::Punch(*txtXPAdded);
}

// Not a plain lookup: a spare player is also noted in playersUsed, so call it once for each chosen
// card. An XP item of value 200 gives 200 and notes nobody; a reward of another type, or one
// without its player, gives 0.
int UICricketerXPUpgradeDialog::GetXPFromReward(const ZBReward& reward)
{
    if (reward.rewardType == RewardType::xp)
        return reward.value;
    if (reward.rewardType != RewardType::cricketerModified || !reward.valueObject)
        return 0;
    playersUsed.push_back(reward.valueObject);
    return reward.valueObject->GetXPValue();
}

void UICricketerXPUpgradeDialog::ShowChoice(bool resetBar)
{
    // It goes by the cards and not by the total, so a chosen card worth 0 still allows Train and
    // Clear.
    const bool hasChoice = !xpItemsUsed.empty();
    xpUpgradeProgress->SetDiscreteProgress(*cricketerModified, resetBar, xpAdded);
    txtXPAdded->SetText(hasChoice ? "+" + FormatNumber(xpAdded, "N0") : "");
    txtHint->SetActive(!hasChoice);
    selected->SetActive(hasChoice);
    btnClear->SetActive(hasChoice);
    btnXPUpgradeComplete->SetInteractable(hasChoice);
}

void UICricketerXPUpgradeDialog::OnClickComplete()
{
    // One entry goes for each card used: with two equal cards owned and one chosen, the other
    // stays.
    for (const ZBReward& item : xpItemsUsed)
        RemoveFirst(ZBMainData::file->userData.inventory.itemsOwned, item);
    // The points come first, since a change to the bench may save.
    cricketerModified->AddConfidencePoints(xpAdded);
    ZBMainData::file->mySquad.RemoveCricketersFromBench(playersUsed);
    // True reports that something was used up, while the close button passes false.
    Invoke(onClose, !xpItemsUsed.empty());
}

} // namespace luminars
