#pragma once

#include "engine/base/enums.h"
#include "engine/base/vector.h"

#include <optional>
#include <span>
#include <string_view>

namespace luminars {

enum class BallPitchPoint {
    Yorker,
    Bouncer,
    WideHalfVolley,
    WideYorker,
    CorridorOfUncertainty,
    FullTossOnStumps,
    PullableHalfTracker,
    SpinHalfway,
    SpinFull,
    SpinYorkerOff,
    SpinYorkerLeg,
    SpinLeggie,
    SpinLeggieFull,
};

// A kind of delivery, as it is bowled to a right-hander.
struct BallPitchData {
    BallPitchPoint id = BallPitchPoint::Yorker;
    // Where it pitches.
    Vec3 positioning{};
    // 1 for off spin and -1 for leg spin.
    float spinAmount = 0;
    float swingAmount = 0;
};

// The zones of the aiming hexagon. Right is +x, and Top is behind the striker.
enum class ShotPlaces { RightTop, RightMiddle, RightBottom, LeftTop, LeftMiddle, LeftBottom, Illegal };
NAMED_ENUM(ShotPlaces, RightTop, RightMiddle, RightBottom, LeftTop, LeftMiddle, LeftBottom, Illegal)

// How well a zone suits a delivery, and where the ball goes if the shot is edged.
struct TimingAndDirectionAndPower {
    // Multiplies the timing of the swing. It is 1 only for an ideal zone.
    float timing = 0;
    // Zero for a shot that cannot be edged.
    Vec3 direction{};
    float power = 0;
    std::string_view name;
};

// What bowlers can bowl, and how each zone answers it.
class Deliveries {
public:
    static std::span<const BallPitchData> Fast();
    static std::span<const BallPitchData> OffSpin();
    static std::span<const BallPitchData> LegSpin();

    // For a right-hander's zone, with those factors for the good and the bad shots. Nothing for one that is not listed.
    static std::optional<TimingAndDirectionAndPower> Outcome(BallPitchPoint delivery, ShotPlaces zone, float goodShot,
                                                             float badShot);
    // What becomes of an edge from a zone that is not listed.
    static TimingAndDirectionAndPower PlayOntoStumps(float timing);
};

} // namespace luminars
