#pragma once

#include "art/figure/figure_rig.h"

// What the batter's clips and the fielder's are both made from.

namespace luminars::art {

// Upright, with the weight shifted to the right by `sway` and the chest filled by `breath`, each from -1 to 1.
Posture Standing(float sway = 0, float breath = 0);
Posture& HandOnHip(Posture& posture, Side side);
// Stands the bat on the ground, under the left hand.
Posture& LeanOnBat(Posture& posture);
void ShoulderBat(Posture& posture);

// Two strides on the spot, from the left foot's landing. `effort` is 1 for a sprint, and `carry` has the last word on
// the arms.
Motion Run(float length, float effort, const std::function<void(Posture&)>& carry = {});
// Jumps with both arms up.
gfx::Clip Cheer();

// "Standing", the menu idles, and the clips for the end of a match.
void AddSharedClips(gfx::ClipSet& clips, bool hasBat);

} // namespace luminars::art
