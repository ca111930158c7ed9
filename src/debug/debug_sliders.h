#pragma once

#include "art/theme.h"

namespace luminars {

// Hears the changes of the slider that it is added to. Nothing is applied until the slider first moves.
// This one is a spare, for an experiment: it ignores the value.
class DebugSlider : public Component {
public:
    virtual void Slide(float /*value*/) {}

private:
    void Start() override;
};

// Forces the difficulty of every match from now on. Only -1 clears it.
class DebugDifficultySlider : public DebugSlider {
public:
    void Slide(float value) override { DifficultyOverride(value); }
    static void DifficultyOverride(float difficultyValue);
};

// Sets the speed of the match's clock, until a match sets its own.
class DebugTimeSlider : public DebugSlider {
public:
    void Slide(float value) override;
};

// Loads the open scene again.
class DebugEditingStuff : public Component {
public:
    static void RestartScene();
};

// A place to hang the export of a match on. It exports nothing.
class DebugSerializeMatch : public Component {
public:
    static void CreateSerializeMatch() {}
};

// A slider under its title and its value.
class SliderField : public ui::Element {
public:
    struct Options {
        std::string title;
        float min = 0;
        float max = 1;
        float step = 0.1f;
        float value = 0;
        std::function<std::string(float)> describe;
    };

    explicit SliderField(const Options& options);

    // Shows a value that was set from elsewhere.
    void SetValue(float value);

    Handle<ui::Slider> slider;

private:
    Handle<ui::Label> txtValue;
    std::function<std::string(float)> describe;
};

// These start at the value that is in force.
ui::Piece<ui::Element> DifficultyControl();
ui::Piece<SliderField> TimeControl();

} // namespace luminars
