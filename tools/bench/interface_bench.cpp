/*
 * Measures a crowded page of cards in four ways: stepping it, drawing it, opening it again and
 * opening it for the first time. BusyScreen makes the save and the cards once, and Open builds the
 * page from them as often as it is called. Step and Draw work through the handles that Open fills,
 * so Open has to come before Step. Draw alone also works on an empty scene.
 */
#include "art/pictures/picture_names.h"
#include "core/master_cricketer_list.h"
#include "core/save_file.h"
#include "core/zb_main_data.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/reset.h"
#include "engine/host/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "services/zb_backend.h"
#include "support/built_in_roster.h"
#include "widgets/debug_ui_player_list.h"

#include <benchmark/benchmark.h>

namespace luminars {
namespace {

constexpr int cardCount = 300;

// A page of 300 cards beside a panel, on which the list scrolls and a number changes in every step.
class BusyScreen {
public:
    BusyScreen()
    {
        ResetGlobals();
        art::AddPictures();
        ZBMainData::file = std::make_unique<SaveFile>();
        LoadBuiltInRoster();

        // From all over the roster, so that every tier is among them.
        const auto& roster = MasterCricketerList::All();
        for (int i = 0; i < cardCount; ++i) {
            // Multiplying before dividing spreads the picks evenly over the roster: with 600
            // cricketers, card 1 takes number 2 and card 299 number 598. A roster of fewer than
            // 300 would give some cricketers twice.
            owned.push_back(std::make_shared<CricketerModified>(*roster[i * roster.size() / cardCount]));
            // Matches left run from 1 to 20 and confidence levels from 1 to 8, so that the cards
            // differ: card 25 gets 6 matches and level 2.
            owned.back()->contractMatchesLeft = 1 + i % 20;
            owned.back()->upgradeConfidenceLevel = 1 + i % 8;
        }
    }

    // The body runs before the members are destroyed, so the globals are reset while the engine,
    // the interface and the cards still exist.
    ~BusyScreen() { ResetGlobals(); }

    void Open()
    {
        // Clears the page of an earlier call, so that pages do not pile up when this is repeated.
        Scenes::Root().DestroyChildren();
        auto& canvas = Scenes::Root().CreateChild<ui::Canvas>();
        canvas.Add(theme::Backdrop());
        const CardListLayout layout{.cardWidth = 0, .columns = 6, .scroll = CardListLayout::Scroll::Down};
        canvas.Add(theme::Page("My squad", ui::Row(ui::Make<DebugUIPlayerList>(layout).Grow().BIND(squad),
                                                   theme::Panel(ui::Make<UIPlayerCard>().Grow().BIND(card),
                                                                theme::Heading().BIND(txtCount), theme::ProgressBar(),
                                                                theme::PrimaryButton("Upgrade"))
                                                       .Width(460))));
        // The handles named in BIND are filled while the page is built, so they can be used only
        // from here on.
        squad->autoSortByOverall = true;
        squad->SetDraggable(true);
        squad->SetFilter(owned);
        card->SetCharacter(owned.front());
        list = squad->scrollRect;
        Input::PostPointerMove({400, 400});
    }

    void Step()
    {
        // Scrolls on by 20 and starts again from the top at the end: with a MaxScroll of 1000, 990
        // becomes 10.
        list->ScrollTo(std::fmod(list->Scroll() + 20, list->MaxScroll()));
        txtCount->SetText(std::to_string(++steps));
        engine.Step();
    }

    void Draw() { engine.DrawUnseen(Engine::Edges::Rough); }

private:
    ui::Interface interface;
    // Takes the address of the interface, so it is declared after it and destroyed before it.
    Engine engine{&interface};
    Handle<ui::ScrollView> list;
    Handle<DebugUIPlayerList> squad;
    Handle<UIPlayerCard> card;
    CricketerList owned;
    Handle<ui::Label> txtCount;
    int steps = 0;
};

void StepBusyScreen(benchmark::State& state)
{
    BusyScreen screen;
    screen.Open();
    screen.Step();
    for (auto _ : state)
        screen.Step();
}
BENCHMARK(StepBusyScreen)->Unit(benchmark::kMicrosecond);

void DrawBusyScreen(benchmark::State& state)
{
    BusyScreen screen;
    screen.Open();
    // The first frame compiles the shaders.
    screen.Draw();
    for (auto _ : state) {
        screen.Step();
        screen.Draw();
    }
}
BENCHMARK(DrawBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenBusyScreen(benchmark::State& state)
{
    BusyScreen screen;
    screen.Open();
    // One untimed frame of the page comes first, so the passes measure opening it again.
    screen.Draw();
    for (auto _ : state) {
        screen.Open();
        screen.Step();
        screen.Draw();
    }
}
BENCHMARK(OpenBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// When none of the frames, portraits and flags in view has been drawn yet.
void OpenBusyScreenFirstTime(benchmark::State& state)
{
    std::optional<BusyScreen> screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.reset();
        // The new engine draws an empty scene here, untimed, so that its very first frame is not
        // charged to the page.
        screen.emplace().Draw();
        state.ResumeTiming();
        screen->Open();
        screen->Step();
        screen->Draw();
    }
}
BENCHMARK(OpenBusyScreenFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace luminars
