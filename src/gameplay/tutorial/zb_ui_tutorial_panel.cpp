#include "gameplay/tutorial/zb_ui_tutorial_panel.h"

#include "art/pictures/picture_names.h"
#include "engine/ui/painter.h"
#include "engine/ui/world_anchor.h"
#include "gameplay/time_manager.h"
#include "gameplay/tutorial/zb_game_tutorial.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/ui/ui_batting_timing_meter.h"
#include "gameplay/ui/ui_gameplay_batting_hexagon.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"

#include <algorithm>

namespace luminars {
namespace {

using Hexagon = UIGameplayBattingHexagon;
using Step = popup::Tutorial::Step;
using ui::Align;
namespace color = theme::color;

constexpr float fadeSeconds = 0.5f;
constexpr float inputDelay = 0.4f;

enum class Kind {
    // These three are closed by what the player does in the match.
    TapShot,
    HoldShot,
    Hint,
    // These wait for a tap, the second with game time stopped.
    Read,
    ReadFrozen,
};

enum class Diagram { Emblem, Zones, Rings, Stamina, Confidence };

struct Lesson {
    Step step;
    const char* name;
    Kind kind;
    const char* title;
    const char* body;
    const char* emblem = "bat";
    Diagram diagram = Diagram::Emblem;
    // How full the diagram's gauge is.
    float amount = 0;
};

constexpr Lesson lessons[] = {
    {Step::Intro, "Intro", Kind::Read, "Time to bat!",
     "Tap the ground where you want the ball to go. For your first four shots, the ball will stop and wait for you.",
     "crossed-bats"},
    {Step::FirstBall, "FirstBall", Kind::TapShot, "Play your shot",
     "Tap the ground where the hand points. The bat swings as you let go."},
    {Step::SecondBall, "SecondBall", Kind::HoldShot, "Go for six",
     "Press where the hand points, hold for a moment, then let go to loft the ball.", "rocket"},
    {Step::ThirdBall, "ThirdBall", Kind::TapShot, "Read the colours",
     "A green zone is the best shot for this ball. Tap where the hand points.", "target"},
    {Step::FourthBall, "FourthBall", Kind::TapShot, "Drive it straight",
     "A quick tap keeps the ball on the ground. Hit it back past the bowler."},
    {Step::Run, "Run", Kind::Hint, "Run!", "Press Run to set off. Be home before the ball is, or you are run out.",
     "stopwatch"},
    {Step::Smash, "Smash", Kind::HoldShot, "Smash it", "Hold, then let go, to hit the ball over the fielders.",
     "rocket"},
    {Step::SwipeExplain, "SwipeExplain", Kind::ReadFrozen, "Tap or hold",
     "Tap to hit along the ground. Hold to loft. While you hold, drag to change your aim.", "target"},
    {Step::Complete, "Complete", Kind::ReadFrozen, "Now win the match",
     "The ball will not wait any more. Let go just as it reaches your batter, and chase down the target.", "trophy"},
    {Step::Timing, "Timing", Kind::ReadFrozen, "Timing is everything",
     "Watch the ring round the ball. Let go as it turns green and grows, for the cleanest hit.", "", Diagram::Rings},
    {Step::Hexagon, "Hexagon", Kind::ReadFrozen, "Pick the right shot",
     "The zones change with every ball. Green is best, yellow will do, and red may cost you your wicket.", "",
     Diagram::Zones},
    {Step::Stamina_Intro, "Stamina_Intro", Kind::Read, "Stamina",
     "The bar beside your batter is stamina. The fuller it is, the easier the ball is to time.", "bolt",
     Diagram::Stamina, 1},
    {Step::Stamina_Down, "Stamina_Down", Kind::Read, "Big hits are tiring",
     "Lofted shots use the most stamina. Shots along the ground save it for later.", "bolt", Diagram::Stamina, 0.55f},
    {Step::Stamina_NoSlog, "Stamina_NoSlog", Kind::Read, "Tired batters lose power",
     "A tired batter cannot clear the rope. Take a single, and let your partner have the strike.", "bolt",
     Diagram::Stamina, 0.18f},
    {Step::Stamina_Complete, "Stamina_Complete", Kind::Read, "Drinks break",
     "At the end of each over you can buy an energy drink, to win some stamina back.", "bolt", Diagram::Stamina, 0.8f},
    {Step::Confidence_Intro, "Confidence_Intro", Kind::Read, "Confidence",
     "The blue gauge beside your batter is confidence. A nervous batter finds the ball harder to time.", "flame",
     Diagram::Confidence, 0.2f},
    {Step::Confidence_GoUp, "Confidence_GoUp", Kind::Read, "Play yourself in",
     "Boundaries, and well-timed shots into a green zone, build confidence. Mistimed lofts knock it back.", "flame",
     Diagram::Confidence, 0.6f},
    {Step::Confidence_Higher, "Confidence_Higher", Kind::Read, "See it like a football",
     "Once confidence is high, you have more time to find the middle of the bat.", "flame", Diagram::Confidence, 1},
    {Step::Confidence_Complete, "Confidence_Complete", Kind::Read, "Over to you",
     "Start along the ground, settle in, and then go for the big shots.", "helmet"},
    {Step::PVP_Intro, "PVP_Intro", Kind::Read, "Head to head",
     "You and your rival bat at the same time, ball for ball. The higher score wins, and each wicket costs 10 runs.",
     "crossed-bats"},
};

const Lesson& LessonOf(Step step)
{
    return *std::ranges::find(lessons, step, &Lesson::step);
}

void PaintZones(ui::Painter& painter, Vec2 size)
{
    constexpr std::array colors{Hexagon::bad, Hexagon::okay, Hexagon::good, Hexagon::good, Hexagon::okay, Hexagon::bad};
    const auto corner = [&](int index) {
        return size / 2.0f + Vec2(std::sin(index * pi / 3), -std::cos(index * pi / 3)) * (size.y / 2);
    };
    for (int zone = 0; zone < Count(colors); ++zone)
        painter.Triangle(size / 2.0f, corner(zone), corner(zone + 1), colors[zone].WithAlpha(1));
    for (int zone = 0; zone < Count(colors); ++zone) {
        painter.Line(size / 2.0f, corner(zone), 5, color::text);
        painter.Line(corner(zone), corner(zone + 1), 5, color::text);
    }
}

ui::Piece<ui::Element> RingedBall(TimingGrade grade, float size)
{
    return ui::Stack(ui::Box({.color = color::text, .radius = broadcast::round}).Size(26))
        .Box({.radius = broadcast::round, .outline = ColorOf(grade), .outlineWidth = size / 9})
        .Size(size);
}

ui::Piece<ui::Element> Gauge(const Lesson& lesson)
{
    constexpr int blobs = 5;
    if (lesson.diagram == Diagram::Stamina) {
        const Color level = lesson.amount > 0.7f ? color::good : lesson.amount > 0.3f ? color::gold : color::danger;
        return theme::ProgressBar(level).FillAmount(lesson.amount).Size(240, 36).As<ui::Element>();
    }
    auto row = ui::Row().Gap(6).Size(240, 36);
    for (int blob = 0; blob < blobs; ++blob)
        row.Add(
            ui::Box({.color = blob < lesson.amount * blobs - 0.5f ? color::info : color::deep, .radius = 8}).Grow());
    return row;
}

ui::Child Illustration(const Lesson& lesson)
{
    switch (lesson.diagram) {
    case Diagram::Zones:
        return ui::Drawing(PaintZones).Size(220);
    case Diagram::Rings:
        return ui::Row(RingedBall(TimingGrade::Bad, 60), RingedBall(TimingGrade::Good, 60),
                       RingedBall(TimingGrade::Perfect, 110))
            .Gap(10);
    case Diagram::Stamina:
    case Diagram::Confidence:
        return ui::Column(ui::Picture(art::picture::Emblem(lesson.emblem)).Size(130), Gauge(lesson));
    case Diagram::Emblem:
        break;
    }
    return ui::Picture(art::picture::Emblem(lesson.emblem)).Size(190);
}

ui::Piece<ui::Element> Words(const Lesson& lesson, ui::Piece<ui::Label> title)
{
    title->SetText(lesson.title);
    return ui::Column(title.Tint(color::good), theme::Body(lesson.body)).Gap(4).Justify(Align::Center).Grow();
}

} // namespace

ZBUITutorialPanel::ZBUITutorialPanel(Step step)
{
    const Lesson& lesson = LessonOf(step);
    freezesTime = lesson.kind == Kind::ReadFrozen;

    if (lesson.kind == Kind::Read || freezesTime) {
        Add(broadcast::Plate()
                .Add(broadcast::Plate(theme::Hue::Blue).Add(Illustration(lesson)).CenterItems().Size(300, 260),
                     Words(lesson, theme::Title()))
                .Padding(theme::gap)
                .Gap(theme::panelPadding)
                .Width(1240)
                .At(ui::anchor::bottom, {0, -broadcast::footHeight - 96}));
        AddTapPrompt(inputDelay);
        AddTapSurface();
        return;
    }

    Add(broadcast::Plate()
            .Add(ui::Picture(art::picture::Emblem(lesson.emblem)).Size(110), Words(lesson, theme::Heading()))
            .Padding({theme::panelPadding, 16})
            .Width(1000)
            .At(ui::anchor::bottom, {0, -broadcast::footHeight - theme::gap}));
    if (lesson.kind != Kind::Hint)
        AddPointer(lesson.kind == Kind::HoldShot);
}

// A hand that taps, or presses and holds, on a ring.
void ZBUITutorialPanel::AddPointer(bool isHold)
{
    constexpr float handSize = 110;
    Handle<ui::Element> ring;
    Handle<ui::Element> hand;
    Add(ui::Stack(ui::Box({.radius = broadcast::round, .outline = color::text, .outlineWidth = 7}).BIND(ring),
                  ui::Stack(ui::Icon("touch_app", handSize, color::deep).At(ui::anchor::center, {3, 4}),
                            ui::Icon("touch_app", handSize))
                      .Size(handSize)
                      .CenterOn(ui::anchor::center, {2, 22})
                      .BIND(hand),
                  broadcast::Tag(isHold ? "Hold" : "Tap", color::text).CenterOn(ui::anchor::bottom, {0, 64}))
            .Size(96)
            .BIND(pointer));
    const float period = isHold ? 1.4f : 0.8f;
    AddClip({"Point", period,
             [=](float time) {
                 const float progress = time / period;
                 ring->SetLocalScale(0.4f + progress);
                 ring->alpha = 1 - progress * progress;
                 hand->SetLocalScale(progress < (isHold ? 0.75f : 0.25f) ? 0.88f : 1);
             },
             true});
}

std::vector<Step> ZBUITutorialPanel::Steps()
{
    std::vector<Step> steps;
    for (const Lesson& lesson : lessons)
        steps.push_back(lesson.step);
    return steps;
}

std::string ZBUITutorialPanel::NameOf(Step step)
{
    return std::string("ZBUITutorialPanel_") + LessonOf(step).name;
}

void ZBUITutorialPanel::Popup(const PopupItem& item, Action uiControlClose)
{
    hasFrozenTime = freezesTime;
    if (freezesTime)
        TimeManager::SetTimeMultiplier(0);
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    ui::FadeIn(*this, fadeSeconds);
    if (pointer)
        PointToBestZone();
}

void ZBUITutorialPanel::PointToBestZone()
{
    const ZBGameControl* control = GetInParents<ZBUIControl>()->GameControl();
    pointer->SetActive(control != nullptr);
    if (!control)
        return;

    const ZBGameBatter& batter = *control->gameBatter;
    const auto worth = [&](ShotPlaces zone) {
        const ShotPlaces shot = ZBGameBatter::GetShotAdjustedForHand(zone, batter.RightHanded());
        return control->tutorial->CanPlayShot(shot) ? ZBGameBatter::GetShotSuitability(*control->gameBall, shot) : -1;
    };
    const ShotPlaces best = std::ranges::max(Hexagon::zones, {}, worth);
    ui::Follow(*pointer, *batter.transform, Hexagon::MiddleOf(best));
}

void ZBUITutorialPanel::OnDisable()
{
    ZBUIPopupPanel::OnDisable();
    if (std::exchange(hasFrozenTime, false))
        TimeManager::SetTimeMultiplier(1);
}

} // namespace luminars
