/*
 * Shows a reward on a card for a moment and adds it to the save if it is a currency not yet
 * granted. Open does all of this and starts the timer whose end, in Complete, closes the popup.
 */
#include "art/ground/celebrations.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "widgets/ui_player_card.h"

namespace luminars {
namespace {

constexpr float showoffSeconds = 2.4f;

} // namespace

// Grants an amount of a currency and shows it off, then closes by itself.
class Menu_PopupReceiveGold : public MenuWith<ReceiveGoldParameters> {
    void Build() override
    {
        SetAsPopup();
        scaleIn = false;
        ui::Edit(*this).Add(theme::Dimmer(), ui::Make<art::Radiance>(theme::color::gold).Size(1080).BIND(radiance),
                            ui::Column(theme::Callout("You got", theme::color::gold),
                                       ui::Make<UIPlayerCard>().Width(440).BIND(playerCard))
                                .CenterItems());
    }

    void Open() override
    {
        MenuGroup::Open();
        // A timer left from an earlier opening would close this one too soon.
        showoff.Cancel();
        // Taken out, so that opening it again cannot grant it again.
        const std::optional<ZBReward> reward = std::exchange(parameters.reward, std::nullopt);
        // With no reward the delay is 0, so the popup still closes through Complete and not from
        // inside its own opening.
        showoff = scope.After(reward ? showoffSeconds : 0, [] { Complete(); });
        if (!reward) {
            playerCard->HideEverything();
            return;
        }

        playerCard->SetReward(*reward);
        playerCard->AnimateReveal();
        radiance->Flare();
        const auto currency =
            reward->rewardType == ZBReward::eRewardType::currency ? reward->CastCurrencyType() : std::nullopt;
        // Other kinds of reward are only shown, with no grant and no shower.
        if (!currency)
            return;
        // When isGranted is set the amount is in the save already, and adding it would count it
        // twice.
        if (!parameters.isGranted) {
            ZBMainData::file->userData.AddCurrency(*currency, reward->value);
            ZBMainData::SaveFile();
        }
        Menus().Shower(*currency, reward->value);
    }

    void Close() override
    {
        showoff.Cancel();
        MenuGroup::Close();
    }

    static void Complete()
    {
        MenuSystem& menus = *Menus().menuSystem;
        // Another screen may have become current, so the popup is then closed by its type and not
        // as the current one.
        if (menus.IsCurrent(ScreenType::Menu_PopupReceiveGold))
            menus.ClosePopupMenu(true);
        else
            menus.CloseMenu(ScreenType::Menu_PopupReceiveGold);
    }

    Handle<UIPlayerCard> playerCard;
    Handle<art::Radiance> radiance;
    Job showoff;
};

REGISTER_SCREEN(Menu_PopupReceiveGold);

} // namespace luminars
