/*
 * Strikes a match's rewards off as given, or pays a list of them card by card, in a popup that
 * leaves by going back. Open does the first, saves and continues at once, while SetData starts
 * StaggerRewards, which saves after the last card and lingers before it continues.
 */
#include "menus/modes/menu_rewards.h"

#include "art/theme.h"
#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "widgets/ui_player_card.h"

namespace luminars {

REGISTER_SCREEN(Menu_Rewards);

namespace {

constexpr float timeBetweenRewards = 0.3f;
constexpr float lingerSeconds = 2;

} // namespace

void Menu_Rewards::Build()
{
    SetAsPopup();
    Add(theme::Popup(theme::PopupOptions{.title = "Rewards", .width = 1200, .hasCloseButton = false},
                     ui::Grid().Justify(ui::Align::Center).MinHeight(336).BIND(cardsParent),
                     theme::PrimaryButton("Continue").Name("btnContinue").OnClick([this] {
                         Continue();
                         PackButtonClicked();
                     })));
}

void Menu_Rewards::Open()
{
    MenuGroup::Open();
    // The list is taken out of the parameters, so opening again without new ones gives nothing
    // twice.
    for (const ZBReward& reward : std::exchange(parameters.rewards, {}))
        ZBMainData::file->userData.RewardGiven(reward);
    ZBMainData::SaveFile();
    Continue();
}

void Menu_Rewards::SetData(std::vector<ZBReward> rewards)
{
    cardsParent->DestroyChildren();
    whileEnabled.Run(StaggerRewards(std::move(rewards)));
}

Steps Menu_Rewards::StaggerRewards(std::vector<ZBReward> rewards)
{
    for (const ZBReward& reward : rewards) {
        co_await Seconds(timeBetweenRewards);
        // A pack gets no card but is still marked as given below. Only currency goes through
        // GiveReward.
        if (reward.rewardType != ZBReward::eRewardType::pack) {
            UIPlayerCard& card = cardsParent->Add(ui::Make<UIPlayerCard>().Size(240, 336));
            card.SetReward(reward);
            card.AnimateEnter();
        }
        ZBMainData::file->userData.RewardGiven(reward);
        if (reward.rewardType == ZBReward::eRewardType::currency)
            ZBMainData::file->GiveReward(reward);
    }
    ZBMainData::SaveFile();
    co_await Seconds(lingerSeconds);
    Continue();
}

void Menu_Rewards::Continue()
{
    Menus().GoBack();
}

void Menu_Rewards::PackButtonClicked()
{
    // Cleared as it is read, so a second press cannot award the same pack again.
    if (const ZBPack* pack = std::exchange(packReward, nullptr))
        Menus().AwardPack(*pack, {}, wasPackLastItemInRewards);
}

} // namespace luminars
