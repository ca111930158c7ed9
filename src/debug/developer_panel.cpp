/*
 * Hooks the developer tools to the menu's top bar: one button creates a canvas of operations,
 * another calls an operation directly. Switch and Operation build the canvas's buttons and pass
 * them through Closing, which destroys the panel and then runs the action. The states of the
 * switches and the clock are read once, while the panel is built, so it is the next opening that
 * shows what a press has changed.
 */
#include "debug/developer_panel.h"

#include "core/zb_util.h"
#include "debug/debug_sliders.h"
#include "debug/developer_operations.h"
#include "debug/util_fps_counter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "menus/menu_system_controller.h"
#include "menus/menu_top_bar.h"
#include "widgets/scene_loader.h"

namespace luminars {
namespace {

using Operations = DeveloperOperations;

// Closing runs this when the panel is already on its way out, so it uses nothing of the panel. The
// save is replaced only in the callback, once the question is answered.
void AskToResetSave()
{
    Menus().Question("Reset save", "Replace this club with a new save?", [] {
        Operations::ResetSave();
        // The open screens still show the old club.
        SceneLoader::LoadLevelLobby();
    });
}

// The buttons of the developer operations. It lies over the menus, so it closes before an operation reports back.
class DeveloperPanel : public ui::Canvas {
public:
    DeveloperPanel() : Canvas("DeveloperPanel", 1)
    {
        auto groups =
            ui::Row(Group("Switches", Switch("Debug mode", ZBUtil::IsDebugMode(), Operations::ToggleDebugMode),
                          Switch("Automatch", ZBUtil::IsAutomatch(), Operations::ToggleAutomatch),
                          Switch("Any quick match", ZBUtil::IsPlayAnyQuickMatch(), Operations::ToggleQuickmatchPlay),
                          Operation("Test scenes", "developer_mode", SceneLoader::LoadLevelModeSelect)),
                    Group("Time and gifts", Operation("5 days on", "fast_forward", Operations::TimeFastForward),
                          Operation("Reset time", "restore", Operations::TimeReset),
                          Operation("Team pack", "card_giftcard", Operations::DebugGimmePack),
                          Operation("Season XP", "star",
                                    [] {
                                        // The XP comes first, so that the refreshed screen can
                                        // show it.
                                        Operations::DebugAddXp();
                                        Menus().RefreshScreen();
                                    })),
                    Group("Advertisements", Operation("Load ads", "file_download", Operations::DebugLoadAds),
                          Operation("Interstitial", "fullscreen", Operations::DebugShowAdInterstitial),
                          Operation("Rewarded", "ondemand_video", Operations::DebugShowAdRewarded),
                          Operation("Banner", "call_to_action", Operations::DebugShowBanner)),
                    Group("Save file", Operation("Save", "save", Operations::SaveFile),
                          Operation("Load", "folder_open", Operations::LoadFile),
                          Closing(theme::DangerButton("Reset save", "delete"), AskToResetSave)));
        // Read once, so the clock stands still while the panel is open. The time operations close
        // the panel, and reopening it reads the moved time.
        const DateTime now = ZBUtil::GetUtcTimeAdjusted();
        auto clock =
            theme::Fact("Game time (UTC)", theme::Subheading(ZBUtil::CreateDateTimeString(now)).Name("txtTime"));

        auto& popup = Add(theme::Popup(
            theme::PopupOptions{.title = "Developer tools", .width = 1800}, groups,
            ui::Row(theme::Well(clock).Justify(ui::Align::Center).Grow(), theme::Well(DifficultyControl()).Grow())));
        // The same way out as the back key in Update.
        popup.btnBack->onClick.Add([this] { Destroy(); });
    }

private:
    void Update() override
    {
        if (ui::Interface::TakeBackKey())
            Destroy();
    }

    template <class... Buttons>
    static ui::Piece<ui::Element> Group(std::string title, Buttons&&... buttons)
    {
        return ui::Column(theme::Caption(std::move(title)), buttons...).Gap(theme::smallGap).Grow();
    }

    ui::Piece<ui::Button> Closing(ui::Piece<ui::Button> button, Action action)
    {
        // The handler still reads its own captured action after Destroy, so it relies on Destroy
        // leaving the button alive until the handler returns.
        return button.Height(theme::tapSize).OnClick([this, action] {
            Destroy();
            action();
        });
    }

    ui::Piece<ui::Button> Operation(std::string title, std::string_view icon, Action action)
    {
        return Closing(theme::SecondaryButton(std::move(title), icon), std::move(action));
    }

    ui::Piece<ui::Button> Switch(std::string title, bool isOn, Action toggle)
    {
        // The state only picks the icon and the highlight. The toggle is given no value, so it has
        // to flip the setting by itself.
        return Closing(theme::Tab(std::move(title), isOn ? "check_box" : "check_box_outline_blank").Selected(isOn),
                       std::move(toggle));
    }
};

} // namespace

void AddDeveloperTools(Node& lobbyRoot)
{
    constexpr float counterWidth = 130;
    // The top bar must already be under the root, since the result of the search is used at once.
    // The root is captured by reference below and has to outlive the button's handler.
    const MenuTopBar& bar = *lobbyRoot.GetInChildren<MenuTopBar>();
    bar.btnDebug->onClick.Add([&lobbyRoot] { lobbyRoot.CreateChild<DeveloperPanel>(); });
    bar.btnDebugTrigg->onClick.Add(Operations::AttemptDDE);
    // On the button, so that it goes with it when debug mode is switched off.
    bar.btnDebug->Add(FrameRateLabel().RightText().Width(counterWidth).At(ui::anchor::left, {-counterWidth, 0}));
}

} // namespace luminars
