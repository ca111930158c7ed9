// The small popups that any screen may open, and that nothing else needs to know.

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/social_widgets.h"
#include "services/mp_center.h"
#include "services/zb_version.h"
#include "widgets/scene_loader.h"

#include <fmt/core.h>

namespace luminars {
namespace {

void ClosePopup()
{
    Menus().menuSystem->ClosePopupMenu(false);
}

// Holds the player until LoadingEnd.
class Menu_PopupLoading : public MenuWith<LoadingParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        // The usual entrance is turned off because Open runs a delayed fade of its own.
        scaleIn = false;
        fadeIn = false;
        Add(theme::Dimmer());
        // On a panel of its own, so that the words never lie over the words of the screen beneath.
        Add(theme::Panel(theme::Spinner(128), theme::Heading().CenterText().BIND(txtHeading),
                         theme::Body().CenterText().BIND(txtText))
                .Flow(ui::Flow::Column)
                .AlignItems(ui::Align::Center)
                .Gap(12)
                .Padding({64, 48})
                .Width(880)
                .At(ui::anchor::center));
    }

    void Open() override
    {
        // The order matters: the base class opens the menu, KillTweens then stops whatever
        // animates it, and only after that does the new fade begin. Killing the tweens last would
        // stop the fade too.
        MenuGroup::Open();
        // A short wait passes unseen, rather than as a flicker.
        constexpr float unseenSeconds = 0.35f;
        KillTweens();
        // A wait that ends after 0.2 seconds is over before the fade begins at 0.35.
        ui::FadeIn(*this).SetDelay(unseenSeconds);
        // The heading falls back to a default, but the text may stay empty.
        txtHeading->SetText(parameters.heading.empty() ? "Loading.." : parameters.heading);
        txtText->SetText(parameters.text);
    }

private:
    Handle<ui::Label> txtHeading;
    Handle<ui::Label> txtText;
};

class Menu_PopupComingSoon : public MenuGroup {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(theme::PopupOptions{.title = "Coming soon", .width = 880},
                         ui::Stack(theme::Glow(theme::color::gold).Size(380).At(ui::anchor::center),
                                   ui::Picture(art::picture::goldCup).Size(260).At(ui::anchor::center))
                             .Height(280),
                         theme::Body("No event is on just now. The next one is not far off!").CenterText(),
                         theme::PrimaryButton("OK").Name("button").OnClick(ClosePopup)));
    }
};

// Asks what went wrong in the tutorial, and starts the menus afresh.
class Menu_Popup_Problem : public MenuWith<ProblemParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup("Something wrong?",
                         theme::Body("Tell us what happened, and the game will reload.").CenterText(),
                         ui::Column().Gap(16).BIND(issueList)));
        // The lambda keeps only the pointer, which is fine here because string literals live as
        // long as the program. Text built at run time would have to be copied into it.
        for (const char* issue :
             {"I can't tap the button", "I don't know what to do", "The screen looks wrong", "Something else"})
            issueList->Add(theme::SecondaryButton(issue).OnClick([this, issue] { Report(issue); }));
    }

    void Open() override
    {
        MenuGroup::Open();
        // Takes the tutorial off the screen so that it does not lie over the popup. The controller
        // is switched off rather than its prompts closed, so an open prompt keeps its action and
        // comes back in Close.
        Menus().ftue->SetActive(false);
    }

    void Close() override
    {
        MenuGroup::Close();
        Menus().ftue->SetActive(true);
    }

private:
    void Report(const std::string& issue)
    {
        // The issue is handed over before the reload starts, since the reload replaces the menus
        // that this popup belongs to.
        ClosePopup();
        Invoke(parameters.onCompleteIssue, issue);
        SceneLoader::ReloadGame();
    }

    Handle<ui::Element> issueList;
};

// Tries again and again what has failed, until whoever opened it closes it.
class Menu_SignInFail : public MenuWith<SignInFailParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        // Only a press of the button clears the login flag first. The retries that the timer
        // starts leave it as it is.
        const auto retry = [this] {
            MPCenter::isLoggedIn = false;
            OnRetry();
        };
        Add(theme::Popup(
            "No connection", theme::IconDisc("cloud_off", theme::color::danger, 160),
            theme::Body().CenterText().Plain().BIND(errorDescription),
            ui::Row(theme::Spinner(48), theme::Caption().OneLine().BIND(statusText)).CenterItems(),
            theme::ButtonRow(theme::SecondaryButton("Restart").BIND(btnRestartApp).OnClick(SceneLoader::ReloadGame),
                             theme::PrimaryButton("Retry").BIND(btnRetry).OnClick(retry))
                .BIND(choices)));
    }

    void Open() override
    {
        MenuGroup::Open();
        // During the start there is nothing to go back to.
        backButton->SetActive(MenuSystemController::hasGameLoaded);
        errorDescription->SetText(parameters.error);
        // Set back to zero because the popup can be opened more than once. The call below then
        // counts as attempt 1 and runs at once, without the first wait.
        currentRetryNumber = 0;
        OnRetry();
    }

private:
    // Seconds from the start of one attempt to the start of the next. An attempt is not waited
    // for, so the action must cope with being called again before it has finished.
    static constexpr float retryWait = 4;
    // Attempts start at about 0, 4, 8 and 12 seconds, so the buttons appear with the fourth, some
    // 12 seconds after the popup opened.
    static constexpr int maxRetriesBeforeShowRestart = 4;

    void Update() override
    {
        MenuGroup::Update();
        currentTime += Clock::step;
        if (currentTime > retryWait)
            OnRetry();
    }

    // Shared by Open, the timer and the Retry button. Setting the time to zero here means that a
    // press of the button also restarts the wait, so no timed attempt follows right behind it.
    void OnRetry()
    {
        currentTime = 0;
        ++currentRetryNumber;
        statusText->SetText(fmt::format("Trying again (attempt {})", currentRetryNumber));
        choices->SetActive(currentRetryNumber >= maxRetriesBeforeShowRestart);
        // Comes last, so the popup is already up to date if the action closes it or opens
        // something else.
        Invoke(parameters.actionThatFailed);
    }

    Handle<ui::Label> errorDescription;
    Handle<ui::Label> statusText;
    Handle<ui::Element> choices;
    Handle<ui::Button> btnRetry;
    Handle<ui::Button> btnRestartApp;
    float currentTime = 0;
    int currentRetryNumber = 0;
};

class Menu_Popup_Settings : public MenuGroup {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(
            theme::PopupOptions{.title = "Settings", .width = 980}, ui::Picture(art::picture::wordmark).Size(560, 140),
            theme::SecondaryButton("SOUND ON", "volume_up").BIND(btnMute).OnClick([this] { ToggleMute(); }),
            ui::Make<UIFacebookLoginButtons>().BIND(btnFacebook), theme::Caption().CenterText().BIND(txtDesc)));
    }

    void Open() override
    {
        MenuGroup::Open();
        // Read at each opening rather than in Build, because the player id may only be known after
        // signing in.
        txtDesc->SetPlainText(fmt::format("Version {} - userid: {}", ZBVersion::version, MPCenter::PlayerID));
        btnFacebook->Setup(UIFacebookLoginButtons::ReportSuccess,
                           [](const auto& error) { UIFacebookLoginButtons::ReportFailure(error, false); });
        // Brings the button in line with the save, which Build does not look at.
        SetMute();
    }

private:
    // Returns a reference into the loaded save, so assigning to it changes the setting itself. The
    // save must be set up before this is called.
    static bool& IsMuted() { return ZBMainData::file->userData.gameSettings.isMuteSFX; }

    void ToggleMute()
    {
        // The setting is flipped and written out first, since SetMute takes the button's text and
        // icon from it.
        IsMuted() = !IsMuted();
        ZBMainData::SaveFile();
        SetMute();
    }

    // Applies the setting to the menus and refreshes the button. The button names the present
    // state, not what a press would do: while muted it reads "SOUND OFF".
    void SetMute()
    {
        Menus().SetMute();
        btnMute->SetText(IsMuted() ? "SOUND OFF" : "SOUND ON");
        btnMute->GetIcon()->SetIcon(IsMuted() ? "volume_off" : "volume_up");
    }

    Handle<UIFacebookLoginButtons> btnFacebook;
    Handle<ui::Button> btnMute;
    Handle<ui::Label> txtDesc;
};

REGISTER_SCREEN(Menu_PopupLoading);
REGISTER_SCREEN(Menu_PopupComingSoon);
REGISTER_SCREEN(Menu_Popup_Problem);
REGISTER_SCREEN(Menu_SignInFail);
REGISTER_SCREEN(Menu_Popup_Settings);

} // namespace
} // namespace luminars
