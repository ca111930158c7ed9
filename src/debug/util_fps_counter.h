#pragma once

#include "engine/ui/label.h"

namespace luminars {

// Shows the frame rate on the label that it is added to. Outside debug mode it hides that label for good.
// All counters share one measurement.
class Util_FPSCounter : public Component {
public:
    static constexpr float updateInterval = 0.5f;

    // The mean of the rates of single frames, so a few slow frames weigh less than the time they take.
    static float FPS();
    static std::string FpsToIntString();
    static std::string FpsToFloatString();
    // Of the frames since the last refresh; not a number while there are none.
    static float AverageFrameTime();

    // Update calls this for each frame that the window has shown.
    void CountFrame(float seconds);

private:
    void OnAttach() override;
    void OnEnable() override;
    void Update() override;

    Handle<ui::Label> t;
    int64_t framesThen = 0;
    double timeThen = 0;
};

// A small label with a counter on it.
ui::Piece<ui::Label> FrameRateLabel();

} // namespace luminars
