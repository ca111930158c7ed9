/*
 * Announces the runs off a ball: a small plate for runs that were run, and a large celebration for
 * a four or a six. The constructors build the picture and its clip once; Popup then fills in what
 * belongs to the ball and hands over to ZBUIPopupPanel. The four and the six share one layout and
 * differ by the Look they pass and by the distance label of the six. A celebration slows the
 * shared multiplier of TimeManager, so Celebrate and OnDisable work as a pair: the first saves and
 * changes it, the second brings it back.
 */
#include "gameplay/ui/runs_panels.h"

#include "art/pictures/picture_names.h"
#include "engine/base/text.h"
#include "engine/scene/curve.h"
#include "engine/ui/painter.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"

namespace luminars {
namespace {

namespace color = theme::color;

constexpr float playerRunsSeconds = 1;
constexpr float computerRunsSeconds = 0.4f;
constexpr float timeScale = 0.2f;
constexpr float computerTimeFactor = 3;
constexpr float bandTilt = -5;
constexpr float bandHeight = 330;

// Without a control this is false, so the panels fall back to the timing for a human batter.
bool IsComputerBatting(const Handle<ZBGameControl>& control)
{
    return control && control->gameBatter->isAI;
}

// Measures from the origin of the world: a spot at (48, 0, 64) is 80 units out and reads 92
// metres.
float SixMetres(Vec3 landingSpot)
{
    return glm::length(landingSpot) * ZBUISixerPanel::convertToMetres;
}

// The same scatter every time, from 0 to 1.
float Scatter(int piece, int property)
{
    // Keeps only the fraction of a large multiple of a sine, so neighbouring pieces get unrelated
    // numbers. The confetti keeps no state and is worked out anew at each paint; a piece would
    // jump about if its numbers changed in between.
    return glm::fract(std::sin(piece * 12.9898f + property * 78.233f) * 43758.547f);
}

// Paper that bursts from the middle, slows in the air and flutters down.
void PaintConfetti(ui::Painter& painter, Vec2 centre, int count, float time)
{
    constexpr std::array colors{color::good, color::gold, color::info, color::danger, color::text, color::rare};
    // The time passed in starts below 0. Without this return the reach would be negative and the
    // paper would show on the opposite side.
    if (time <= 0)
        return;
    for (int piece = 0; piece < count; ++piece) {
        const float heading = 2 * pi * Scatter(piece, 0);
        // The exponential slows the flight: after 0.5 seconds a piece has covered about 86 percent
        // of its own reach.
        const float reach = Lerp(300.0f, 1150.0f, Scatter(piece, 1)) * (1 - std::exp(-4 * time));
        const Vec2 at = centre + Vec2(std::cos(heading), 0.62f * std::sin(heading)) * reach + Vec2(0, 70 * time * time);
        const float turn = heading + time * Lerp(-9.0f, 9.0f, Scatter(piece, 2));
        const Vec2 along = Vec2(std::cos(turn), std::sin(turn)) * 17.0f;
        // The width swings through 0 with the cosine, which looks like a flat sheet turning over.
        const Vec2 across = Vec2(-along.y, along.x) * 0.55f * std::cos(turn * 1.7f);
        const Color paper = colors[piece % colors.size()];
        painter.Triangle(at - along - across, at + along - across, at + along + across, paper);
        painter.Triangle(at - along - across, at + along + across, at - along + across, paper);
    }
}

} // namespace

ZBUIRunsSmallPanel::ZBUIRunsSmallPanel()
{
    auto& plate = Add(broadcast::Plate(theme::Hue::Blue)
                          .Add(broadcast::Numeral({}, 170).Tint(color::good).BIND(text), theme::Title().BIND(txtUnit))
                          .Padding({56, 4})
                          .At(ui::anchor::bottom, {0, -broadcast::footHeight - theme::gap}));
    AddTapSurface();
    AddClip(broadcast::Entrance({{plate, {0, 80}, 0, 0.4f}}));
}

void ZBUIRunsSmallPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    const auto& runs = std::get<popup::RunsSmall>(item.data);
    txtUnit->SetText(runs.text == "1" ? "Run" : "Runs");
    // An item without a control leaves the one from an earlier popup in place.
    if (runs.gameControl)
        gameControl = runs.gameControl;
    waitTime = IsComputerBatting(gameControl) ? computerRunsSeconds : playerRunsSeconds;
}

ZBUIBoundaryPanel::ZBUIBoundaryPanel(const Look& look)
{
    // The clip sets the length of the popup, so no waitTime is given here as it is in the small
    // panel.
    automaticallyEndsWhenAnimationCompletes = true;

    ui::BoxStyle bandBox = theme::PanelBox(look.hue);
    bandBox.radius = 0;
    bandBox.outline = look.accent;
    bandBox.outlineWidth = 10;
    const ui::BoxStyle discBox{.color = look.accent.Lighter(0.3f),
                               .gradient = look.accent,
                               .radius = broadcast::round,
                               .outline = color::text,
                               .outlineWidth = 14,
                               .shadow = Color::Black().WithAlpha(0.35f),
                               .shadowDrop = 14};
    // The look is only borrowed for the constructor, while this runs at each paint, so the count
    // is copied. Taking off 0.2 seconds holds the paper back until the disc has nearly landed.
    const auto confetti = [this, count = look.confettiCount](ui::Painter& painter, Vec2 size) {
        PaintConfetti(painter, size / 2.0f, count, anim->Time() - 0.2f);
    };

    // Later children lie over earlier ones: the paper flies in front of the band but behind the
    // disc and the words.
    Add(ui::Stack(ui::Picture(art::picture::rays)
                      .Size(1100)
                      .Tint(look.accent.Lighter(0.4f))
                      .CenterOn(ui::anchor::center, {-330, 28})
                      .BIND(rays),
                  ui::Box(bandBox).Size(3000, bandHeight).CenterOn(ui::anchor::center).Angle(bandTilt).BIND(band),
                  ui::Drawing(confetti).Cover(),
                  ui::Stack(broadcast::Numeral(look.numeral, 400).Tint(color::onBright))
                      .Box(discBox)
                      .Size(480)
                      .CenterOn(ui::anchor::center, {-330, 28})
                      .BIND(disc),
                  ui::Stack(broadcast::Numeral(look.word, 280).TextShadow())
                      .Size(680, bandHeight)
                      .CenterOn(ui::anchor::center, {280, -24})
                      .Angle(bandTilt)
                      .BIND(words))
            .Cover()
            .Margin({0, 0, 0, 60})
            .BIND(stage));
    AddTapSurface();
    AddClip({"Celebrate", look.seconds, [this, length = look.seconds](float time) { Pose(time, length); }});
}

void ZBUIBoundaryPanel::Pose(float time, float length)
{
    static const Curve<float> bandOpens{{0, 0}, {0.22f, 1, Ease::OutBack}};
    static const Curve<float> discLands{{0.05f, 0}, {0.28f, 1.25f, Ease::OutQuad}, {0.7f, 1, Ease::OutElastic}};
    static const Curve<float> discTurns{{0.05f, -70}, {0.45f, bandTilt, Ease::OutBack}};
    static const Curve<float> wordsSlide{{0.12f, 1}, {0.42f, 0, Ease::OutBack}};
    constexpr float exitSeconds = 0.2f;

    // Runs from 0 to 1 over the last 0.2 seconds. For a clip of 1.6 seconds it starts at 1.4 and
    // is 0.5 at 1.5, when the stage is half faded.
    const float exit = InverseLerp(length - exitSeconds, length, time);
    stage->alpha = 1 - exit;
    band->SetLocalScale({1, bandOpens(time) * (1 - exit), 1});
    // Adding the exit swells the disc towards twice its size while the band closes to a line.
    disc->SetLocalScale(discLands(time) + exit);
    disc->SetAngle(discTurns(time));
    rays->SetLocalScale(Eased(Ease::OutCubic, time * 2.5f));
    rays->SetAngle(time * 35);
    // Ease::OutBack overshoots, so the slide dips below 0 before it settles; the clamp keeps alpha
    // from passing 1.
    words->alpha = 1 - Clamp01(wordsSlide(time));
    // 80 up for 900 across is a slope of about 5 degrees, so the words slide in along the tilted
    // band.
    words->SetOffset(Vec2(900, -80) * wordsSlide(time));
}

void ZBUIBoundaryPanel::Celebrate(const popup::Boundary& boundary, const PopupItem& item, Action uiControlClose)
{
    if (boundary.gameControl)
        gameControl = boundary.gameControl;
    disableClick = gameControl && gameControl->match->matchType == ZBMatch::Type::pvpHighestScore;
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));

    // Must be read before the multiplier is changed, or OnDisable would bring back the slowed
    // speed.
    initialTimeScale = TimeManager::timeMultiplier;
    // Gives 0.2 for a human batter and 0.6 when the computer bats.
    slowedTimeScale = IsComputerBatting(gameControl) ? timeScale * computerTimeFactor : timeScale;
    TimeManager::SetTimeMultiplier(*slowedTimeScale);
}

void ZBUIBoundaryPanel::OnDisable()
{
    ZBUIPopupPanel::OnDisable();
    // Restores the speed only if it is still the one set by Celebrate, so a change made elsewhere
    // in the meantime stands. The exchange empties the optional, which then equals no number, so a
    // second call, or one without a celebration, does nothing.
    if (std::exchange(slowedTimeScale, std::nullopt) == TimeManager::timeMultiplier)
        TimeManager::SetTimeMultiplier(initialTimeScale);
}

ZBUIFourPanel::ZBUIFourPanel() : ZBUIBoundaryPanel({"4", "Four!", theme::Hue::Blue, color::good, 1.6f, 50}) {}

void ZBUIFourPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    Celebrate(std::get<popup::Four>(item.data), item, std::move(uiControlClose));
}

ZBUISixerPanel::ZBUISixerPanel() : ZBUIBoundaryPanel({"6", "Six!", theme::Hue::Purple, color::gold, 2.2f, 140})
{
    // Hangs below the words as their child, so that it slides and fades with them.
    words->Add(broadcast::Tag({}, color::text)
                   .TextSize(theme::style::heading.size)
                   .With([](ui::Label& label) { label.EditStyle().face = ui::Face::Body; })
                   .CenterOn(ui::anchor::bottom, {0, 24})
                   .Hidden()
                   .BIND(txtSixDistance));
}

void ZBUISixerPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    const auto& six = std::get<popup::Sixer>(item.data);
    // A spot of exactly 0 leaves the label as it is, so no distance of 0 is announced.
    if (six.landingSpot != Vec3(0)) {
        txtSixDistance->SetText(FormatNumber(SixMetres(six.landingSpot), "###.0#") + "m");
        txtSixDistance->SetActive(true);
    }
    Celebrate(six, item, std::move(uiControlClose));
}

} // namespace luminars
