/*
 * Checks the waveform of each sound effect, one stereo channel at a time. A sound must be neither
 * too loud nor silent and have no constant offset, and it must either join up smoothly where it
 * loops or begin and end at silence.
 */
#include "art/sound/sounds.h"
#include "engine/base/maths.h"

#include <gtest/gtest.h>

namespace luminars::art {
namespace {

TEST(Sounds, NoneClipsIsSilentOffCentreOrClicksAtItsEnds)
{
    for (const Sfx sfx : EnumValues<Sfx>()) {
        SCOPED_TRACE(EnumName(sfx));
        const std::vector<float>& samples = GetSound(sfx)->Samples();
        const int frames = Count(samples) / 2;
        for (const int channel : {0, 1}) {
            // The modulo makes the frame after the last one frame 0, so the roughness summed below
            // includes the step across the join.
            const auto at = [&](int frame) { return samples[2 * (frame % frames) + channel]; };
            double sum = 0, power = 0, roughness = 0, peak = 0;
            for (int i = 0; i < frames; ++i) {
                sum += at(i);
                power += at(i) * at(i);
                roughness += std::pow(at(i + 1) - at(i), 2);
                peak = std::max<double>(peak, std::abs(at(i)));
            }
            EXPECT_LT(peak, 0.9);
            EXPECT_GT(std::sqrt(power / frames), 0.01);
            EXPECT_LT(std::abs(sum / frames), 0.001);
            if (IsLoop(sfx)) {
                // The step across the join is like any other.
                EXPECT_LT(std::abs(at(frames - 1) - at(0)), 3 * std::sqrt(roughness / frames));
            } else {
                EXPECT_NEAR(at(0), 0, 0.001);
                EXPECT_NEAR(at(frames - 1), 0, 0.001);
            }
        }
    }
}

} // namespace
} // namespace luminars::art
