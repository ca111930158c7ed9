/*
 * Builds the menu canvas and what lies on it, starts the parts in order and offers effects that
 * span all the screens. The constructor creates and binds the parts, and Start then sets them up,
 * so their handles are ready by then. After that, Update presents packs and, once loading is done
 * and no match is starting, steps the rollovers.
 */
#include "menus/menu_system_controller.h"

#include "art/figure/render_kit_icon.h"
#include "core/zb_main_data.h"
#include "engine/base/reset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "menus/ftue_controller.h"
#include "menus/menu_top_bar.h"
#include "menus/shower_controller.h"
#include "menus/squad/ui_house_ad_card.h"
#include "menus/three_dee_controller.h"
#include "meta/rollovers.h"
#include "platform/platform.h"
#include "widgets/ui_currency_button.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

MenuSystemController* instance = nullptr;

// The flag is static and outlives a controller, so a reset has to clear it explicitly.
const ResetHook resetHook{[] { MenuSystemController::hasGameLoaded = false; }};

} // namespace

MenuSystemController::MenuSystemController() : Node("MenuSystemController")
{
    instance = this;
    GameFlow::Install(*this);
    threeDee = ThreeDeeController::AddTo(*this);
    renderKitIcon = AddComponent<RenderKitIcon>();

    auto& canvas = CreateChild<ui::Canvas>();
    canvas.Add(ui::Make<MenuSystem>().BIND(menuSystem));
    menuSystem->topBarLayer->Add(ui::Make<MenuTopBar>().BIND(topBar));
    canvas.Add(ui::Make<FTUEController>().BIND(ftue));
    using enum CurrencyType;
    for (const CurrencyType currency : {CR, GD, Trophies, MetaXP, QuestXP, RunsPoints})
        showers[currency] = canvas.Add(ui::Make<ShowerController>(currency));
    canvas.Add(ui::Make<UIHowMuchCurrency>().CenterOn(ui::anchor::center).Hidden().BIND(currencyHowMuch));
    // Added after the menus, so that it lies over them and catches touches meant for them.
    canvas.Add(ui::Stack().Cover().BlockPointer().Hidden().BIND(touchBlock));
    canvas.Add(ui::Make<UIHouseAdCard>());
}

MenuSystemController::~MenuSystemController()
{
    // A newer controller may have registered itself already, and its pointer must survive the end
    // of this one.
    if (instance == this)
        instance = nullptr;
}

MenuSystemController* MenuSystemController::Instance()
{
    return instance;
}

void MenuSystemController::Start()
{
    platform::GameServices& services = platform::Get().gameServices;
    services.OnShowAchievements.Subscribe(scope, [this] { menuSystem->GoToMenu(ScreenType::Menu_PopupAchievements); });
    services.OnShowLeaderboards.Subscribe(scope, [this] { menuSystem->GoToMenu(ScreenType::Menu_PopupLeaderboards); });

    ZBMenuAudio::AddTo(*this);
    // The top bar is ready before menuSystem->Setup opens the first screen.
    topBar->Setup();
    menuSystem->Setup();
    ftue->Setup();
    StartTheSystem();
}

void MenuSystemController::Update()
{
    PresentNextPack();
    // Until everything is loaded the start-up refreshes the records itself, and a starting match writes the save.
    if (hasGameLoaded && !IsStartingMatch())
        Rollovers::Step();
}

void MenuSystemController::SetMute()
{
    if (ZBMenuAudio* audio = ZBMenuAudio::Instance())
        audio->OnToggleMuteHappened(ZBMainData::file->userData.gameSettings.isMuteSFX);
}

void MenuSystemController::Shower(CurrencyType currency, int value, Vec2 start, Vec2 end,
                                  std::function<void(float)> onHitEnd)
{
    // Nothing is shown for zero or a loss, and onHitEnd is not called, so callers must not wait
    // for it.
    if (value <= 0)
        return;
    currencyHowMuch->SetActive(true);
    currencyHowMuch->SetCanvasPosition(start);
    currencyHowMuch->Set(currency, value);
    // Only the currencies listed in the constructor have a shower. For another one the amount is
    // displayed, but nothing flies and onHitEnd is not called.
    const auto shower = showers.find(currency);
    if (shower != showers.end())
        shower->second->StartShower(value, start, end, std::move(onHitEnd));
}

// Flies from the middle of the canvas to the currency's place in the top bar.
void MenuSystemController::Shower(CurrencyType currency, int value)
{
    Shower(currency, value, ui::Canvas::CurrentSize() / 2.0f, topBar->PositionOf(currency));
}

void MenuSystemController::DelayBlock(float delay, Action action)
{
    // Counts overlapping blocks, so that the longest one decides. With blocks of 1 and 3 seconds
    // started together, the count falls from 2 to 1 after the first and touches stay blocked until
    // the second ends.
    ++blocksRunning;
    touchBlock->SetActive(true);
    menuSystem->disableBackButton = true;
    scope.After(delay, [this, action = std::move(action)] {
        if (--blocksRunning == 0) {
            touchBlock->SetActive(false);
            menuSystem->disableBackButton = false;
        }
        // Runs after the block is lifted, so an action that starts a new DelayBlock keeps its own
        // block.
        Invoke(action);
    });
}

} // namespace luminars
