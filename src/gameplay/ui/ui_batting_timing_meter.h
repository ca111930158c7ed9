#pragma once

#include "art/theme.h"
#include "gameplay/match_events.h"

// What tells the player how well a shot is timed.

namespace luminars {

class Animation;
class CricketerCreator;

enum class TimingGrade { Bad, Okay, Good, Great, Perfect };

TimingGrade GradeOf(float timing);
Color ColorOf(TimingGrade grade);

// Names the timing of the shot, over a bar that shows how early or late it was.
class UIBattingTimingMeter : public ui::Element {
public:
    UIBattingTimingMeter();

    void Show();
    void Hide();
    // Where it shows now on the canvas, bar and word together; nothing while both are hidden.
    std::optional<ui::Rect> ShownRect() const;

private:
    void OnEnable() override;
    void Update() override;
    void SetValue(const PowerUp& powerup);
    void SwingBat(const StructHitBall& hitBall);
    void AddClips();

    Handle<ui::Element> objectParentShow;
    Handle<ui::Element> flash;
    Handle<ui::Label> txtValue;
    Handle<ui::Element> bar;
    Handle<ui::Element> circle;
    Handle<Animation> animations;
    // In bar widths from the middle.
    float circlePosition = -1;
    // In game time.
    std::optional<float> timeTilHide;
};

// A ring round the ball, in the colour of a shot played now. Once the shot is played it gives way to the striker: it
// closes in on the ball while the ball is near him in the picture, and fades while even that would lie over him.
class UIBallTrackingTimingIndicator : public ui::Element {
public:
    UIBallTrackingTimingIndicator();

    void Follow(Node& ball, CricketerCreator& striker);

private:
    void OnEnable() override;
    void Update() override;
    void SetValue(const PowerUp& powerup);
    void SwingBat(const StructHitBall& hitBall);
    void KeepClearOfStriker();

    Handle<ui::Element> indicatorImage;
    Handle<ui::Element> ring;
    Handle<CricketerCreator> striker;
    // In game time.
    float hideTimer = 0;
    bool isAfterShot = false;
};

} // namespace luminars
