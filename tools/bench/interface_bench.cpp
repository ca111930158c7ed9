#include "engine/base/reset.h"
#include "engine/host/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "support/test_card.h"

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
        TestCard::AddPictures();
    }

    ~BusyScreen() { ResetGlobals(); }

    void Open()
    {
        Scenes::Root().DestroyChildren();
        auto& canvas = Scenes::Root().CreateChild<ui::Canvas>();
        canvas.Add(theme::Backdrop());
        canvas.Add(
            theme::Page("My squad", ui::Row(ui::ScrollDown(ui::Grid().Columns(6).BIND(grid)).Grow().BIND(list),
                                            theme::Panel(ui::Make<TestCard>().Grow(), theme::Heading().BIND(txtCount),
                                                         theme::ProgressBar(), theme::PrimaryButton("Upgrade"))
                                                .Width(460))));
        ui::PopulateUIList(*grid, cardCount, [this] { return ui::Make<TestCard>(grid->ChildCount()); });
        Input::PostPointerMove({400, 400});
    }

    void Step()
    {
        list->ScrollTo(std::fmod(list->Scroll() + 20, list->MaxScroll()));
        txtCount->SetText(std::to_string(++steps));
        engine.Step();
    }

    void Draw() { engine.DrawUnseen(Engine::Edges::Rough); }

private:
    ui::Interface interface;
    Engine engine{&interface};
    Handle<ui::ScrollView> list;
    Handle<ui::Element> grid;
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
    screen.Draw();
    for (auto _ : state) {
        screen.Open();
        screen.Step();
        screen.Draw();
    }
}
BENCHMARK(OpenBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace luminars
