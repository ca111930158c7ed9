/*
 * Two bars that show an amount against a maximum, as a fill and as text. Both turn the amounts
 * into a share and animate the fill towards it; the thicker one can also recolour itself and show
 * an outline when the maximum is reached.
 */
#include "widgets/ui_progressbar.h"

#include "core/cricketer_modified.h"
#include "engine/base/text.h"

namespace luminars {
namespace {

constexpr float leastFill = 0.13f;
constexpr float levelFillSeconds = 0.7f;
constexpr float goodAbove = 0.5f;
constexpr float okayAbove = 0.2f;

// Nothing to reach counts as reached.
float Share(int part, int whole)
{
    // The cast comes before the division, since whole numbers would make 3 of 10 come out as 0 and
    // not 0.3.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

std::string OutOf(int current, int max, std::string_view format)
{
    return FormatNumber(current, format) + "/" + FormatNumber(max, format);
}

} // namespace

UIProgressbar::UIProgressbar(Color fill)
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(16)
        .Add(theme::ProgressBar(fill).Grow().BIND(imgProgressBar), theme::Subheading().TextSize(36).BIND(txtProgress));
}

void UIProgressbar::SetProgress(int current, int max, int prev)
{
    txtProgress->SetText(OutOf(current, max, "##,#"));
    // A fill still running from an earlier call would fight with the new starting point.
    imgProgressBar->KillTweens();
    imgProgressBar->SetFillAmount(Share(prev, max));
    ui::FillTo(*imgProgressBar, Share(current, max), fillTime);
}

UILevelProgress::UILevelProgress(Color fill, float height)
{
    ui::Edit(*this)
        .Height(height)
        .MinWidth(theme::tapSize)
        .Add(theme::ProgressBar(fill).AutoSize().Cover().BIND(imgFillBar),
             ui::Box({.radius = height, .outline = theme::color::good, .outlineWidth = height / 10})
                 .Cover()
                 .Hidden()
                 .BIND(discreteProgressReadyFill),
             theme::Subheading()
                 .TextSize(height * 0.8f, height / 2)
                 .CenterText()
                 .TextShadow(theme::color::deep)
                 .Cover()
                 .BIND(txtDiscreteProgress));
    // Darker below, so that the white figures read on any colour.
    imgFillBar->fillStyle.gradient = fill.Darker(0.4f);
}

void UILevelProgress::SetDiscreteProgress(int current, int max, bool resetBar, float perc)
{
    // Share never gives less than 0 for amounts that are not negative, which leaves negative
    // values free to mean "not given".
    if (perc < 0)
        perc = Share(current, max);
    imgFillBar->KillTweens();
    if (resetBar)
        imgFillBar->SetFillAmount(0);
    ui::FillTo(*imgFillBar, GetPercentageClamped(perc), levelFillSeconds);
    txtDiscreteProgress->SetText(OutOf(current, max, "N0"));
    // Goes by the counts and not by `perc`, which a caller may have worked out differently.
    discreteProgressReadyFill->SetActive(current >= max);
    if (progressColorChange) {
        // Judged on the true share, not the drawn one: 1 of 10 is drawn at 0.13 but coloured for
        // 0.1, the low colour. Exactly 0.5 still counts as okay.
        const Color fill = perc > goodAbove ? progressGood : perc > okayAbove ? progressOkay : progressLow;
        imgFillBar->SetColor(fill);
        // The gradient was derived from the old colour, so it has to follow the new one.
        imgFillBar->fillStyle.gradient = fill.Darker(0.4f);
    }
}

void UILevelProgress::SetDiscreteProgress(const CricketerModified& cricketer, bool resetBar, int add)
{
    // `add` goes into both the count and the share, so that the text and the fill tell of the same
    // points.
    SetDiscreteProgress(cricketer.GetConfidenceUpgradePointsTotal() + add,
                        cricketer.GetNextConfidenceUpgradePointsTotal(), resetBar,
                        cricketer.GetConfidenceUpgradePerc(add));
}

float UILevelProgress::GetPercentageClamped(float perc)
{
    return std::max(leastFill, perc);
}

} // namespace luminars
