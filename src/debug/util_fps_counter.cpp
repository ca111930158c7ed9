/*
 * Averages frame rates over half-second spans and writes them to a label. Update finds the frames
 * and the time since its last count and gives each frame an equal share, and CountFrame sums these
 * in the shared measurement until the span runs out.
 */
#include "debug/util_fps_counter.h"

#include "art/theme.h"
#include "core/zb_util.h"
#include "engine/base/clock.h"
#include "engine/base/reset.h"
#include "engine/host/engine.h"

#include <fmt/format.h>

namespace luminars {
namespace {

struct Measurement {
    float fps = 0;
    // Starts at zero, so the first frame counted already gives a reading.
    float timeleft = 0;
    // Since the last refresh.
    int frames = 0;
    float sumOfRates = 0;
    float sumOfSeconds = 0;
} measurement;

const ResetHook resetHook{[] { measurement = {}; }};

} // namespace

float Util_FPSCounter::FPS()
{
    return measurement.fps;
}

std::string Util_FPSCounter::FpsToIntString()
{
    return fmt::format("{:.0f} <sub>FPS</sub>", FPS());
}

std::string Util_FPSCounter::FpsToFloatString()
{
    return fmt::format("{:.2f} <sub>FPS</sub>", FPS());
}

float Util_FPSCounter::AverageFrameTime()
{
    return measurement.sumOfSeconds / static_cast<float>(measurement.frames);
}

void Util_FPSCounter::OnAttach()
{
    t = GetNode().Get<ui::Label>();
    if (!t || !ZBUtil::IsDebugMode()) {
        SetEnabled(false);
        GetNode().SetActive(false);
    }
}

void Util_FPSCounter::OnEnable()
{
    // Counting starts afresh, so time spent disabled does not pass for one very slow frame.
    framesThen = Engine::FrameCount();
    timeThen = Clock::RealTime();
}

void Util_FPSCounter::Update()
{
    // Steps always come sixty to the second, so they stand for frames only where there is no window.
    const int64_t frames = Engine::FrameCount() == 0 ? 1 : Engine::FrameCount() - framesThen;
    const double seconds = Clock::RealTime() - timeThen;
    // The marks stay as they are, so this time goes into the next count.
    if (frames <= 0 || seconds <= 0)
        return;
    framesThen = Engine::FrameCount();
    timeThen += seconds;
    // Three frames in 0.05 seconds count as three of a sixtieth each.
    for (int64_t frame = 0; frame < frames; ++frame)
        CountFrame(static_cast<float>(seconds / frames));
}

void Util_FPSCounter::CountFrame(float seconds)
{
    measurement.timeleft -= seconds;
    measurement.sumOfRates += 1 / seconds;
    measurement.sumOfSeconds += seconds;
    ++measurement.frames;
    if (measurement.timeleft > 0)
        return;
    // The fields not named return to zero, which starts the next span. One frame at 50 and one at
    // 100 give 75.
    measurement = {.fps = measurement.sumOfRates / measurement.frames, .timeleft = updateInterval};
    if (t)
        t->SetText(FpsToIntString());
}

ui::Piece<ui::Label> FrameRateLabel()
{
    auto label = theme::Subheading(Util_FPSCounter::FpsToIntString()).Tint(theme::color::good).Name("fpsCounter");
    label->AddComponent<Util_FPSCounter>();
    return label;
}

} // namespace luminars
