#pragma once

#include "art/theme.h"

namespace luminars {

class CricketerModified;

// A bar that fills from an earlier amount to the present one, with "120/2,500" at its right.
class UIProgressbar : public ui::Element {
public:
    explicit UIProgressbar(Color fill = theme::color::good);

    void SetProgress(int current, int max, int prev);

    Handle<ui::Label> txtProgress;
    Handle<ui::Bar> imgProgressBar;
    float fillTime = 1.4f;
};

// A thick bar with "3/10" on it, which lights up once it is full.
class UILevelProgress : public ui::Element {
public:
    explicit UILevelProgress(Color fill = theme::color::info, float height = 40);

    // A negative `perc` stands for current / max.
    void SetDiscreteProgress(int current, int max, bool resetBar = false, float perc = -1);
    // The way to the next confidence level, as if `add` more points had been earned.
    void SetDiscreteProgress(const CricketerModified& cricketer, bool resetBar, int add = 0);
    // A bar never looks empty.
    static float GetPercentageClamped(float perc);

    Handle<ui::Label> txtDiscreteProgress;
    Handle<ui::Bar> imgFillBar;
    Handle<ui::Element> discreteProgressReadyFill;

    // Whether the fill takes one of the three colours by how full it is.
    bool progressColorChange = false;
    Color progressGood = theme::color::cash;
    Color progressOkay = theme::color::gold;
    Color progressLow = theme::color::danger;
};

} // namespace luminars
