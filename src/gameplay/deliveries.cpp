/*
 * Holds the tables of what can be bowled and of how each aiming zone answers it. The three lists
 * give the place and spin of each delivery, and a separate table pairs deliveries with zones.
 * Outcome looks a pair up, turns its rating into a timing factor and returns a copy of the edge
 * that goes with it. A caller that gets nothing back can use PlayOntoStumps instead.
 */
#include "gameplay/deliveries.h"

namespace luminars {
namespace {

using enum BallPitchPoint;
using enum ShotPlaces;

// The spin is left out here, so it stays at 0. The lists below give it as a third value.
const BallPitchData listBallsFast[] = {
    {WideYorker, {-1, 0, 6}},
    {Bouncer, {-0.75f, 0, -1}},
    {Yorker, {0, 0, 6}},
    {FullTossOnStumps, {-0.2f, 0, 9}},
    {WideHalfVolley, {-1, 0, 4}},
    {CorridorOfUncertainty, {-0.85f, 0, 1.4f}},
    {PullableHalfTracker, {-0.49f, 0, 1}},
};

const BallPitchData listBallsOffie[] = {
    {SpinFull, {-1.1f, 0, 4.5f}, 1},
    {SpinHalfway, {-1.3f, 0, 2.8f}, 1},
    {SpinYorkerOff, {-0.2f, 0, 4.9f}, 1},
};

const BallPitchData listBallsLeggie[] = {
    {SpinLeggie, {0.5f, 0, 2.5f}, -1},
    {SpinLeggieFull, {0.25f, 0, 4.11f}, -1},
    {SpinYorkerLeg, {-0.2f, 0, 4.9f}, -1},
};

// Its direction stays zero, which marks a shot that cannot be edged.
const TimingAndDirectionAndPower goodTiming{.name = "goodTiming"};
// The leading 0 in this and the other edges is only a placeholder for the timing, which WithTiming
// fills in on a copy.
const TimingAndDirectionAndPower edgeKeeper{0, {-0.1f, 0.2f, 0.7f}, 12, "edge keeper"};
const TimingAndDirectionAndPower edgeSlips{0, {-0.35f, 0.2f, 0.7f}, 12, "edge slips"};
const TimingAndDirectionAndPower playOntoStumps{0, {0.1f, -0.05f, 0.2f}, 8, "play onto stumps"};
const TimingAndDirectionAndPower edgePoint{0, {-0.5f, 1.5f, -0.2f}, 8, "edge to point"};
const TimingAndDirectionAndPower topEdgeForwards{0, {-0.1f, 0.85f, -0.4f}, 7, "top edge forwards"};
const TimingAndDirectionAndPower topEdgeBackwards{0, {0.1f, 0.85f, 0.1f}, 8, "top edge backwards"};
const TimingAndDirectionAndPower topEdgeBowler{0, {0.5f, 0.3f, -0.7f}, 8, "back to bowler"};

// Outcome uses these values as indices into its factors, so the two must keep the same order.
enum Rating { ideal, good, bad, horrendous };
// Unlike the good and bad factors, this one is fixed here and not chosen by the caller.
constexpr float horrendousShot = 0.025f;

// A row with only a delivery and a zone is an ideal shot without an edge.
struct Cell {
    BallPitchPoint delivery;
    ShotPlaces zone;
    Rating rating = ideal;
    const TimingAndDirectionAndPower* edge = &goodTiming;
};

// Each pair should appear once, since the first match wins. A pair left out has no outcome: Yorker
// with LeftTop, for one, gives nothing. Every row that is less than ideal names an edge.
constexpr Cell outcomes[] = {
    {Yorker, RightTop, bad, &topEdgeBowler},
    {Yorker, RightBottom},
    {Yorker, LeftBottom},

    {Bouncer, RightTop},
    {Bouncer, RightMiddle, horrendous, &topEdgeForwards},
    {Bouncer, LeftTop, bad, &edgeKeeper},

    {WideHalfVolley, LeftTop},
    {WideHalfVolley, LeftMiddle},
    {WideHalfVolley, LeftBottom, bad, &edgeSlips},

    {WideYorker, LeftTop},
    {WideYorker, LeftMiddle, good, &edgeKeeper},
    {WideYorker, LeftBottom, bad, &edgeSlips},

    {CorridorOfUncertainty, RightBottom, bad, &edgeKeeper},
    {CorridorOfUncertainty, LeftTop, good, &playOntoStumps},
    {CorridorOfUncertainty, LeftMiddle, bad, &edgeSlips},
    {CorridorOfUncertainty, LeftBottom},

    {FullTossOnStumps, RightTop, bad, &topEdgeForwards},
    {FullTossOnStumps, RightBottom},
    {FullTossOnStumps, LeftMiddle, horrendous, &edgePoint},
    {FullTossOnStumps, LeftBottom},

    {PullableHalfTracker, RightTop},
    {PullableHalfTracker, RightMiddle},
    {PullableHalfTracker, RightBottom, bad, &topEdgeBackwards},

    {SpinHalfway, LeftTop},
    {SpinHalfway, LeftMiddle, good, &edgePoint},
    {SpinHalfway, LeftBottom},

    {SpinFull, LeftTop},
    {SpinFull, LeftMiddle, good, &topEdgeBackwards},
    {SpinFull, LeftBottom},

    {SpinYorkerOff, RightBottom, good, &playOntoStumps},
    {SpinYorkerOff, LeftTop, horrendous, &edgePoint},
    {SpinYorkerOff, LeftMiddle, good, &edgeKeeper},
    {SpinYorkerOff, LeftBottom},

    {SpinYorkerLeg, RightMiddle, good, &edgePoint},
    {SpinYorkerLeg, RightBottom},
    {SpinYorkerLeg, LeftTop, horrendous, &edgePoint},
    {SpinYorkerLeg, LeftMiddle, good, &edgeKeeper},
    {SpinYorkerLeg, LeftBottom, good, &playOntoStumps},

    {SpinLeggie, RightTop},
    {SpinLeggie, RightMiddle, good, &topEdgeBowler},
    {SpinLeggie, RightBottom, good, &topEdgeForwards},

    {SpinLeggieFull, RightTop},
    {SpinLeggieFull, RightMiddle, good, &topEdgeForwards},
    {SpinLeggieFull, RightBottom},
};

// The entry is taken by value, so the shared constants keep their own timing.
TimingAndDirectionAndPower WithTiming(TimingAndDirectionAndPower entry, float timing)
{
    entry.timing = timing;
    return entry;
}

} // namespace

std::span<const BallPitchData> Deliveries::Fast()
{
    return listBallsFast;
}

std::span<const BallPitchData> Deliveries::OffSpin()
{
    return listBallsOffie;
}

std::span<const BallPitchData> Deliveries::LegSpin()
{
    return listBallsLeggie;
}

std::optional<TimingAndDirectionAndPower> Deliveries::Outcome(BallPitchPoint delivery, ShotPlaces zone, float goodShot,
                                                              float badShot)
{
    // With a `badShot` of 0.3, WideHalfVolley to LeftBottom is rated bad, so index 2 gives the
    // slips edge with a timing of 0.3. Yorker to RightBottom is ideal and gets 1, with no edge.
    const float factors[] = {1, goodShot, badShot, horrendousShot};
    for (const Cell& cell : outcomes) {
        if (cell.delivery == delivery && cell.zone == zone)
            return WithTiming(*cell.edge, factors[cell.rating]);
    }
    return std::nullopt;
}

TimingAndDirectionAndPower Deliveries::PlayOntoStumps(float timing)
{
    return WithTiming(playOntoStumps, timing);
}

} // namespace luminars
