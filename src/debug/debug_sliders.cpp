/*
 * Joins sliders to the settings they govern and builds the labelled fields that hold them. A
 * DebugSlider on the slider's node passes each change to its virtual Slide, which sets the
 * difficulty or the game speed. SliderField listens to the same slider on its own account, just to
 * keep the text beside the title current.
 */
#include "debug/debug_sliders.h"

#include "core/zb_util.h"
#include "debug/developer_operations.h"
#include "gameplay/time_manager.h"
#include "widgets/scene_loader.h"

#include <fmt/format.h>

namespace luminars {

void DebugSlider::Start()
{
    // On a node without a slider the component stays idle. Slide is virtual, so this one
    // subscription serves the derived classes too.
    if (auto* slider = GetNode().Get<ui::Slider>())
        slider->onChanged.Subscribe(scope, [this](float value) { Slide(value); });
}

void DebugDifficultySlider::DifficultyOverride(float difficultyValue)
{
    ZBUtil::overrideDifficulty = difficultyValue;
}

void DebugTimeSlider::Slide(float value)
{
    DeveloperOperations::SetTimeMultiplierOverride(value);
}

void DebugEditingStuff::RestartScene()
{
    SceneLoader::ReloadGame();
}

SliderField::SliderField(const Options& options) : describe(options.describe)
{
    // The bindings in this chain set slider and txtValue, which the lines below use at once.
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(0)
        .Add(theme::Fact(options.title, theme::Subheading().BIND(txtValue)),
             theme::Slider(options.min, options.max).BIND(slider));
    slider->stepSize = options.step;
    slider->onChanged.Add([this](float value) { txtValue->SetText(describe(value)); });
    SetValue(options.value);
}

void SliderField::SetValue(float value)
{
    slider->SetValue(value);
    // The text comes from the value passed in, not from the slider, whose range may not hold it.
    // The cleared difficulty, -1, lies outside 0 to 1 and still reads "Off".
    txtValue->SetText(describe(value));
}

ui::Piece<ui::Element> DifficultyControl()
{
    auto field = ui::Make<SliderField>(SliderField::Options{
        .title = "Forced difficulty",
        .step = 0.05f,
        .value = ZBUtil::overrideDifficulty,
        .describe =
            [](float value) { return value == ZBUtil::noDifficultyOverride ? "Off" : fmt::format("{:.2f}", value); },
    });
    field->slider->AddComponent<DebugDifficultySlider>();
    // The cleared value is off the slider's scale, so it is applied directly and then shown. The
    // handle lets the click reach the field after this function has returned.
    const Action clear = [shown = Handle<SliderField>(*field)] {
        DebugDifficultySlider::DifficultyOverride(ZBUtil::noDifficultyOverride);
        shown->SetValue(ZBUtil::noDifficultyOverride);
    };
    return ui::Row(field.Grow(), theme::IconButton("undo").Name("btnClear").AlignSelf(ui::Align::End).OnClick(clear))
        .Name("difficulty");
}

ui::Piece<SliderField> TimeControl()
{
    // The scale runs from 0 to 2, with normal speed at its middle: 1 reads "100%" and 0.5 reads
    // "50%".
    auto field = ui::Make<SliderField>(SliderField::Options{
        .title = "Game speed",
        .max = 2,
        .value = TimeManager::UserMultiplier(),
        .describe = [](float value) { return fmt::format("{:.0f}%", 100 * value); },
    });
    field->slider->AddComponent<DebugTimeSlider>();
    return field.Name("gameSpeed");
}

} // namespace luminars
