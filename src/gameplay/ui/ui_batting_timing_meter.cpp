/*
 * Tells the player how well a shot was timed, in a bar with a word at the top of the screen and in
 * a ring that follows the ball. Both elements listen to the same events of ZBGameBatter: powering
 * up feeds them the live timing, a hit fixes the result, and a new ball clears them. GradeOf turns
 * a timing into a grade, and the grade picks the word, the colour and how far the circle may
 * stray. Each element counts down its own timer in Update and hides itself when that runs out.
 */
#include "gameplay/ui/ui_batting_timing_meter.h"

#include "art/figure/cricketer_creator.h"
#include "art/pictures/picture_names.h"
#include "engine/gfx/camera.h"
#include "engine/scene/curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_anchor.h"
#include "gameplay/match_cameras.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/zb_cutscene.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"

namespace luminars {
namespace {

namespace color = theme::color;

// The first is the big one, in spite of its name.
constexpr const char* powerfulClip = "Gameplay_Anim_TimingBad";
constexpr const char* ordinaryClip = "Gameplay_Anim_TimingGood";
constexpr float powerfulAbove = 0.9f;
// Both the meter and the ring treat a wrongShotMultiplier below this as a wrong shot, whatever the
// timing was.
constexpr float wrongShotBelow = 0.5f;
constexpr float wordSeconds = 2;

constexpr float barWidth = 300;
// Share of the remaining way that the circle covers per second: at 60 frames a second it closes a
// tenth of the gap in each frame.
constexpr float circleRate = 6;
// How far from the middle the circle may be, by grade.
constexpr std::array circleReach{0.8f, 0.25f, 0.17f, 0.1f, 0.0f};

// The ring promises a little more than the swing will give, since the player has yet to react.
constexpr float liveTimingFactor = 1.2f;
constexpr float scaleWhenPerfect = 2;
// Just longer than one frame at 60 a second, so the ring stays up only while powering-up events
// keep renewing it.
constexpr float liveSeconds = 0.02f;
// After the shot it flies off with the ball in the colour of the timing.
constexpr float keepCircleTimer = 1;

float ReachOf(TimingGrade grade)
{
    // Relies on the grades counting up from Bad at 0 to Perfect at 4; the colours in ColorOf are
    // indexed the same way.
    return circleReach[static_cast<int>(grade)];
}

const char* WordFor(TimingGrade grade, bool isLate)
{
    switch (grade) {
    case TimingGrade::Perfect:
        return "PERFECT";
    case TimingGrade::Great:
        return "GREAT";
    case TimingGrade::Good:
        return "GOOD";
    case TimingGrade::Okay:
        return isLate ? "LATE" : "EARLY";
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case TimingGrade::Bad:
        break;
    }
    return isLate ? "VERY LATE" : "VERY EARLY";
}

ui::Piece<ui::Element> Band(TimingGrade grade)
{
    constexpr float height = 20;
    // The extra height makes room for the round ends, so the circle's centre at full reach sits in
    // the middle of an end. For Okay that is 2 * 0.25 * 300 + 20 = 170 units.
    return ui::Box({.color = ColorOf(grade), .radius = broadcast::round})
        .Size(2 * ReachOf(grade) * barWidth + height, height)
        .CenterOn(ui::anchor::center);
}

} // namespace

// The sign is dropped, so early and late shots are graded alike. The tests go from the strictest
// threshold down, and the first one met decides.
TimingGrade GradeOf(float timing)
{
    const float size = std::abs(timing);
    if (size >= ZBGameBatter::TIMING_THRESHOLD_PERFECT)
        return TimingGrade::Perfect;
    if (size >= ZBGameBatter::TIMING_THRESHOLD_GREAT)
        return TimingGrade::Great;
    if (size >= ZBGameBatter::TIMING_THRESHOLD_GOOD)
        return TimingGrade::Good;
    return size >= ZBGameBatter::TIMING_THRESHOLD_OKAY ? TimingGrade::Okay : TimingGrade::Bad;
}

Color ColorOf(TimingGrade grade)
{
    constexpr std::array colors{color::danger, Lerp(color::gold, color::danger, 0.45f), color::gold, color::cash,
                                color::good};
    return colors[static_cast<int>(grade)];
}

UIBattingTimingMeter::UIBattingTimingMeter()
{
    const ui::BoxStyle backing{.color = color::background.WithAlpha(0.85f), .radius = broadcast::round};
    // The bands are stacked from the widest to the narrowest so that each leaves the ends of the
    // one before it in view. Perfect has no band, as its reach is 0 and the circle then sits dead
    // centre.
    ui::Edit(*this)
        .Size(800, 186)
        .At(ui::anchor::top, {0, theme::smallGap})
        // The flash spreads along the top of the picture, and never down over the striker and the ball he has met.
        .Add(ui::Stack(ui::Stack(ui::Picture(art::picture::rays).Size(520).CenterOn(ui::anchor::center).BIND(flash))
                           .Size(1700, 136)
                           .CenterOn(ui::anchor::center)
                           .Clip(),
                       theme::Display()
                           .TextSize(124)
                           .CenterText()
                           .Height(132)
                           .Box(backing)
                           .Padding({64, 0})
                           .At(ui::anchor::center)
                           .BIND(txtValue))
                 .Size(800, 136)
                 .At(ui::anchor::top)
                 .BIND(objectParentShow),
             ui::Stack(
                 Band(TimingGrade::Bad), Band(TimingGrade::Okay), Band(TimingGrade::Good), Band(TimingGrade::Great),
                 theme::Subheading("Early").TextSize(30).At(ui::anchor::left, {theme::gap, 0}),
                 theme::Subheading("Late").TextSize(30).At(ui::anchor::right, {-theme::gap, 0}),
                 ui::Box({.color = color::text, .radius = broadcast::round, .outline = color::deep, .outlineWidth = 5})
                     .Size(40)
                     .CenterOn(ui::anchor::center)
                     .BIND(circle))
                 .Box(backing)
                 .Size(700, 44)
                 .At(ui::anchor::bottom)
                 .BIND(bar));
    AddClips();
    // Comes last because it needs the bound bar and objectParentShow.
    Hide();
}

void UIBattingTimingMeter::AddClips()
{
    animations = AddComponent<Animation>();
    // Sets the angle and the flash too, though they stay still here, since the other clip may have
    // been cut short and left them turned or lit.
    animations->Add({ordinaryClip, 0.3f, [this](float time) {
                         static const Curve<float> size{{0, 0.4f}, {0.3f, 1, Ease::OutBack}};
                         txtValue->SetLocalScale(size(time));
                         txtValue->SetAngle(0);
                         flash->alpha = 0;
                     }});
    animations->Add(
        {powerfulClip, 0.7f, [this](float time) {
             static const Curve<float> size{{0, 1.9f}, {0.1f, 0.9f, Ease::InQuad}, {0.5f, 1, Ease::OutElastic}};
             static const Curve<float> glare{{0, 0}, {0.1f, 1}, {0.7f, 0}};
             txtValue->SetLocalScale(size(time));
             // The glare also damps the shake: it is strongest at 0.1 seconds and both are gone at
             // 0.7, when the word stands straight.
             txtValue->SetAngle(5 * std::sin(time * 40) * glare(time));
             flash->alpha = glare(time);
             flash->SetLocalScale(0.6f + 2 * time);
         }});
}

// Powering up only moves the circle. The bar is not shown until the hit, and then it shows where
// the circle had got to.
void UIBattingTimingMeter::OnEnable()
{
    ZBGameBatter::OnFinishPoweringUp.Subscribe(whileEnabled, [this](const PowerUp& powerup) { SetValue(powerup); });
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall&) { Hide(); });
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hitBall) { SwingBat(hitBall); });
    ZBGameControl::OnNewBall.Subscribe(whileEnabled, [this] { Hide(); });
    ZBCutscene::OnPlay.Subscribe(whileEnabled, [this] { Hide(); });
}

// Returns the smallest rectangle around the parts that are showing, or nothing when both are
// hidden.
std::optional<ui::Rect> UIBattingTimingMeter::ShownRect() const
{
    std::optional<ui::Rect> shown;
    for (const Handle<ui::Element>& part : {bar, objectParentShow}) {
        if (part && part->IsActive()) {
            // The word is measured in place of its parent, which is a fixed 800 units wide however
            // short the word is.
            const ui::Rect rect = part == objectParentShow ? txtValue->CanvasRect() : part->CanvasRect();
            if (!shown) {
                shown = rect;
            } else {
                const Vec2 start = glm::min(shown->position, rect.position);
                // Corners, not sizes, are joined: (100, 0) to (300, 40) and (50, 30) to (200, 90)
                // give position (50, 0) and size (250, 90).
                shown = ui::Rect{start, glm::max(shown->End(), rect.End()) - start};
            }
        }
    }
    return shown;
}

void UIBattingTimingMeter::Show()
{
    bar->SetActive(true);
    timeTilHide = wordSeconds;
}

void UIBattingTimingMeter::Hide()
{
    bar->SetActive(false);
    objectParentShow->SetActive(false);
    // Puts the circle back beyond the early end, so that the next ball's approach starts from the
    // left.
    circlePosition = -1;
    timeTilHide.reset();
}

void UIBattingTimingMeter::SetValue(const PowerUp& powerup)
{
    // Early lies left of the middle and late lies right. A timing of 0.9 gives 0.918 - 1 = -0.082,
    // while -0.9 with a raw timing below 0 gives 1.1 - 1 = 0.1.
    const float target = (powerup.timingRaw < 0 ? powerup.timing + 2 : powerup.timing * 1.02f) - 1;
    const float reach = ReachOf(GradeOf(powerup.timing));
    // The circle trails its target, so the clamp holds it inside the band of the current grade; at
    // Great it stays within 0.1, or 30 units, of the middle.
    circlePosition = Clamp(Lerp(circlePosition, target, circleRate * TimeManager::DeltaTime()), -reach, reach);
    circle->SetOffset({circlePosition * barWidth, 0});
}

void UIBattingTimingMeter::SwingBat(const StructHitBall& hitBall)
{
    Show();
    objectParentShow->SetActive(true);

    const bool isWrongShot = hitBall.wrongShotMultiplier < wrongShotBelow;
    const TimingGrade grade = GradeOf(hitBall.timing);
    txtValue->SetText(isWrongShot ? "WRONG SHOT" : WordFor(grade, hitBall.rawTiming < 0));
    txtValue->SetColor(isWrongShot ? color::danger : ColorOf(grade));
    flash->SetColor(txtValue->GetColor());
    // Overrides Show, which has just turned the bar on: a wrong shot gets the word alone, without
    // a place on the scale.
    bar->SetActive(!isWrongShot);
    const bool isPowerful = grade >= TimingGrade::Good && hitBall.power > powerfulAbove;
    // A wrong shot gets the big clip as well, whatever its power.
    animations->Play(isWrongShot || isPowerful ? powerfulClip : ordinaryClip);
}

void UIBattingTimingMeter::Update()
{
    // An empty timer means that nothing is counting down. Hide empties it again, so it runs once
    // per showing.
    if (timeTilHide && (*timeTilHide -= TimeManager::DeltaTime()) < 0)
        Hide();
}

namespace {

constexpr float ringSize = 52;
constexpr float ringWidth = 6;

// How near the ring may come to the striker in the picture, in canvas units, and how small it may close in on the ball;
// it fades as it comes down to the second, and is gone there.
constexpr float ringRoom = 4;
// Shares of the ring's full size, not canvas units.
constexpr float smallestRing = 0.45f;
constexpr float fadingRing = 0.6f;

// The distance in canvas units from a point of the picture to the nearest of the striker's body as it is drawn there,
// less than 0 inside him; nothing when none of him is in front of the camera.
std::optional<float> CanvasGap(const gfx::Camera& camera, Vec2 point, const std::vector<Capsule>& shapes)
{
    // A step of one radius along the camera's right lies across the view, so its length on the
    // canvas is the radius as drawn.
    const Vec3 right = camera.GetNode().Right();
    const auto onCanvas = [&](Vec3 world) -> std::optional<Vec2> {
        const std::optional<Vec2> pixel = camera.WorldToScreen(world);
        return pixel ? std::optional(ui::Canvas::FromPixels(*pixel)) : std::nullopt;
    };
    std::optional<float> nearest;
    for (const Capsule& shape : shapes) {
        const auto from = onCanvas(shape.from), to = onCanvas(shape.to),
                   side = onCanvas(shape.from + right * shape.radius);
        // A shape with any of its three points off the projection is left out instead of being
        // measured from a false place.
        if (!from || !to || !side)
            continue;
        const Vec2 along = *to - *from;
        const float length = glm::dot(along, along);
        // Finds the nearest point on the shape's axis, held between its ends. A shape seen end on
        // has almost no length there, so its start is used and nothing is divided by 0.
        const float share = length > 1e-6f ? Clamp01(glm::dot(point - *from, along) / length) : 0;
        const float gap = glm::distance(point, *from + along * share) - glm::distance(*from, *side);
        // With an axis from (0, 0) to (10, 0), a drawn radius of 5 and a point at (4, 13), the gap
        // is 13 - 5 = 8.
        nearest = std::min(nearest.value_or(gap), gap);
    }
    return nearest;
}

} // namespace

UIBallTrackingTimingIndicator::UIBallTrackingTimingIndicator()
{
    constexpr float size = ringSize;
    constexpr float width = ringWidth;
    // A dark rim either side, so that the green of a good moment stands out from the green of the zones and the
    // grass, and the red of a bad one from the pitch.
    const ui::BoxStyle rim{.radius = broadcast::round, .outline = color::deep.WithAlpha(0.8f), .outlineWidth = width};
    // The element itself stays active and only indicatorImage is hidden, so Update and the
    // following go on. Their scales are separate too: the image's tells the grade, the element's
    // keeps clear of the striker.
    ui::Edit(*this).Size(size).Add(
        ui::Stack(
            ui::Box(rim).Size(size + width).CenterOn(ui::anchor::center),
            ui::Box(rim).Size(size - width).CenterOn(ui::anchor::center),
            ui::Box({.radius = broadcast::round, .outline = color::text, .outlineWidth = width}).Cover().BIND(ring))
            .Cover()
            .Hidden()
            .BIND(indicatorImage));
}

void UIBallTrackingTimingIndicator::Follow(Node& ball, CricketerCreator& batter)
{
    striker = batter;
    // Runs from whenPlaced because the gap is measured from the place the ring has been given.
    ui::Follow(*this, ball).whenPlaced = [this] { KeepClearOfStriker(); };
}

void UIBallTrackingTimingIndicator::KeepClearOfStriker()
{
    // A full share is the default, so the ring regains its size and strength whenever the
    // conditions below fail or no gap is found.
    float share = 1;
    const gfx::Camera* camera = gfx::Camera::Main();
    if (isAfterShot && striker && striker->IsActiveInHierarchy() && camera && indicatorImage->IsActive()) {
        // Half of 52 + 6 is 29 units, or 58 when the image is doubled for a perfect moment.
        const float outerRadius = (ringSize + ringWidth) / 2 * indicatorImage->LocalScale().x;
        // At normal scale a gap of 18.5 leaves 14.5 of the 29 units, a share of 0.5. Inside the
        // striker the gap is negative and the share 0.
        if (const auto gap = CanvasGap(*camera, CanvasRect().Center(), FigureShapes(*striker, false)))
            share = std::clamp((*gap - ringRoom) / outerRadius, 0.0f, 1.0f);
    }
    // The size stops at 0.45 but alpha goes by the share itself: 0.5 gives a third of full
    // strength, and 0.45 or less gives none.
    SetLocalScale(std::max(share, smallestRing));
    alpha = InverseLerp(smallestRing, fadingRing, share);
}

void UIBallTrackingTimingIndicator::OnEnable()
{
    ZBGameBatter::OnFinishPoweringUp.Subscribe(whileEnabled, [this](const PowerUp& powerup) { SetValue(powerup); });
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall&) {
        indicatorImage->SetActive(false);
        // Until the next hit the ring keeps its full size even where it overlaps the striker.
        isAfterShot = false;
    });
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hitBall) { SwingBat(hitBall); });
}

void UIBallTrackingTimingIndicator::SetValue(const PowerUp& powerup)
{
    // Returns before the timer is renewed, so a ring already up runs out by itself.
    if (!powerup.showBallTiming)
        return;
    // A timing of 0.8 is graded here as 0.96, while SwingBat grades the plain value, so the colour
    // may drop a grade at the hit.
    const TimingGrade grade = GradeOf(powerup.timing * liveTimingFactor);
    ring->box.outline = ColorOf(grade);
    indicatorImage->SetLocalScale(grade == TimingGrade::Perfect ? scaleWhenPerfect : 1);
    indicatorImage->SetActive(true);
    hideTimer = liveSeconds;
}

void UIBallTrackingTimingIndicator::SwingBat(const StructHitBall& hitBall)
{
    if (hitBall.wrongShotMultiplier < wrongShotBelow)
        indicatorImage->SetActive(false);
    else
        ring->box.outline = ColorOf(GradeOf(hitBall.timing));
    // Replaces the short live timer, which would otherwise take the ring away almost at once.
    hideTimer = keepCircleTimer;
    isAfterShot = true;
}

void UIBallTrackingTimingIndicator::Update()
{
    // The first test stops the countdown once it has run out, so the image is hidden once and not
    // in each later frame.
    if (hideTimer > 0 && (hideTimer -= TimeManager::DeltaTime()) <= 0)
        indicatorImage->SetActive(false);
}

} // namespace luminars
