/*
 * Takes the player from the start of the game to the lobby behind one title picture. MainOpenGame
 * sets up the save, then loads the lobby scene and signs in side by side. The loaded scene is held
 * back until hasSignedIn is set, and only then allowed to activate. Failed sign-ins are repeated
 * for as long as the boot scene lives. In the lobby, Menu_Intro shows the same TitleCard with a
 * full bar, so the change of scene is not noticeable.
 */
#include "menus/main_open_game.h"

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "services/mp_center.h"
#include "services/mp_controller.h"
#include "services/zb_analytics.h"
#include "widgets/scene_loader.h"

namespace luminars {
namespace {

constexpr float secondsBetweenAttempts = 4;
// The bar needs 50 steps to run from empty to full.
constexpr float fillPerStep = 0.02f;

// Waits for the menus to load. It has nothing to do but to be seen.
class Menu_Intro : public MenuWith<CompletionParameters> {
public:
    void Build() override
    {
        // Keeps the intro out of the menu history, as it is a waiting screen and not a place to go
        // back to.
        isRememberedInHistory = false;
        hideTopBar = true;
        // It takes over from the boot scene's picture unnoticed.
        distanceOfTravel = 0;
        fadeIn = false;
        Add(ui::Make<TitleCard>().BIND(card));
        // The boot scene fills its bar just before it lets the lobby in, so this one starts full
        // to match.
        card->imgProgressBar->SetFillAmount(1);
    }

    void Open() override
    {
        MenuGroup::Open();
        ZBAnalytics::TrackEvent("Menu_Intro");
        card->txtStatus->SetText(MenuSystemController::hasGameLoaded ? "Loading..." : "Downloading data...");
        // The callback is taken out before it runs, so opening the screen again does not repeat it
        // unless new parameters bring another. It runs last because it may lead on to another
        // menu.
        Invoke(std::exchange(parameters.onComplete, {}));
    }

    void Focus() override
    {
        MenuGroup::Focus();
        // A player who keeps coming back to it would be stranded here.
        if (++timesShown >= focusesBeforeStartingAgain)
            Menus().StartMenuClick();
    }

private:
    // The third focus starts the menus again. The count is not reset, so each focus after that
    // does so too.
    static constexpr int focusesBeforeStartingAgain = 3;

    void OnEnable() override
    {
        MPController::onLoadingStatusChanged.Subscribe(
            whileEnabled, [this](const std::string& status) { card->txtStatus->SetText(status); });
    }

    void Update() override
    {
        MenuGroup::Update();
        // Under the popups of the first run it is only a picture.
        card->imgProgressBar->ParentElement()->SetActive(IsCurrent() && !Menus().ftue->IsShown());
    }

    Handle<TitleCard> card;
    int timesShown = 0;
};

REGISTER_SCREEN(Menu_Intro);

} // namespace

TitleCard::TitleCard()
{
    // The offline note is built hidden, and the sign-in failure handler of the boot scene reveals
    // it.
    ui::Edit(*this).Cover().Add(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Cover(),
                                ui::Picture(art::picture::wordmark).Size(1360, 340).At(ui::anchor::center, {0, -90}),
                                ui::Column(theme::Capsule()
                                               .Add(theme::IconDisc("cloud_off", theme::color::danger),
                                                    theme::Body("Can't reach the server. Trying again...").OneLine())
                                               .AlignSelf(ui::Align::Center)
                                               .Hidden()
                                               .BIND(offlineNote),
                                           theme::ProgressBar().Width(760).BIND(imgProgressBar),
                                           theme::Body().CenterText().Plain().OneLine().TextShadow().BIND(txtStatus))
                                    .Width(1600)
                                    .At(ui::anchor::bottom)
                                    .Margin(2 * theme::margin));
}

MainOpenGame::MainOpenGame() : Node("MainOpenGame")
{
    card = CreateChild<ui::Canvas>().CreateChild<TitleCard>();
    card->imgProgressBar->SetFillAmount(0);
}

void MainOpenGame::Start()
{
    ZBMainData::Setup();
    MPController::onLoadingStatusChanged.Subscribe(
        scope, [this](const std::string& status) { card->txtStatus->SetText(status); });
    // The second callback gets the loaded scene and starts the wait for the sign-in. Progress
    // moves the bar only below readyProgress, because from then on OpenLobbyOnceSignedIn drives
    // it.
    scope.Run(SceneLoader::LoadScene(
        SceneLoader::lobbyScene, [this](const auto& load) { scope.Run(OpenLobbyOnceSignedIn(load)); },
        [this](float progress) {
            if (progress < SceneLoad::readyProgress)
                card->imgProgressBar->SetFillAmount(progress);
        }));
    // Does not wait for the scene. Either may finish first, and hasSignedIn carries the result
    // over to the waiting coroutine.
    SignIn();
    card->txtStatus->SetText(fmt::format("Version {} : {}", ZBVersion::version, ZBVersion::androidCode));
}

void MainOpenGame::SignIn()
{
    const auto onSignedIn = [this] {
        Log::Info("FinishedSignIn");
        hasSignedIn = true;
    };
    const auto onFail = [this](const platform::BackendError& error) {
        Log::Info("Couldn't sign in: {}", error.message);
        ZBAnalytics::TrackEvent("Intro_Signin_Failed", {{"reason", error.httpCode}});
        card->offlineNote->SetActive(true);
        // Each failure schedules one more attempt, with no upper limit. The offline note stays up
        // in the meantime.
        scope.After(secondsBetweenAttempts, [this] { SignIn(); });
    };
    // The guards tie both callbacks to this node's scope, because they use `this` and an answer
    // could arrive after the boot scene is gone.
    MPCenter::Setup(scope.Guard(onSignedIn), scope.Guard(onFail));
}

// The handle is taken by value, so the coroutine keeps the load alive while it is suspended
// between steps.
Steps MainOpenGame::OpenLobbyOnceSignedIn(std::shared_ptr<SceneLoad> load)
{
    Log::Info("OnLoad waiting for signin");
    // The filling only shows that something is going on and measures nothing. It stops at 1 if the
    // sign-in takes longer, and is skipped altogether if the player is already signed in.
    for (float fill = 0; !hasSignedIn; fill = std::min(1.0f, fill + fillPerStep)) {
        card->imgProgressBar->SetFillAmount(fill);
        co_await NextStep();
    }
    Log::Info("OnLoad SignIn is complete!");
    card->imgProgressBar->SetFillAmount(1);
    // Comes last, as it lets the lobby replace this scene.
    load->allowActivation = true;
}

void BuildMainScene(Node& root)
{
    root.CreateChild<MainOpenGame>();
}

void BuildLobbyScene(Node& root)
{
    root.CreateChild<MenuSystemController>();
}

} // namespace luminars
