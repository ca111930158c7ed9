#pragma once

#include "art/theme.h"
#include "gameplay/match_events.h"

// The small controls round the edge of the match, and the map of the field.

namespace luminars {

class ZBGameFieldersParent;

// For running by hand: the button, and how far each batter has got.
class UIRunControl : public ui::Element {
public:
    UIRunControl();

private:
    void OnEnable() override;
    void Show(ZBGameBatter& batter);
    void Hide();
    void Running(float percentage);

    Handle<ui::Button> btnRun;
    Handle<ui::Element> sliders;
    Handle<ui::Bar> sliderIndicator;
    Handle<ui::Bar> sliderIndicator2;
};

// Switches lofted shots on and off, and says when the batter lacks the confidence for them.
class UISmashControl : public ui::Element {
public:
    UISmashControl();

private:
    void OnEnable() override;
    void Show(ZBGameBatter& batter);
    void Hide() { btnSmash->SetActive(false); }
    void SetObjects(const ZBGameBatter& batter);

    Handle<ui::Button> btnSmash;
    Handle<ui::Element> activated;
    Handle<ui::Element> deactivated;
    Handle<ui::Element> smashImpossible;
    Handle<ui::Image> confidencePerc;
    bool shouldShow = true;
};

// The player's way to bowl: stop a moving needle on its sweet spot.
class UIGameplayBowlingTiming : public ui::Element {
public:
    UIGameplayBowlingTiming();

private:
    void OnEnable() override;
    void Update() override;
    void OnNewBall(const EvtBowlNewBall& evt);
    void OnButtonBowl();

    Handle<ui::Element> parent;
    Handle<ui::Button> btnBowl;
    Handle<ui::Element> needle;
    Handle<ui::Label> txtFeedback;
    Tween feedback;
    ZBGameBowler* gameBowler = nullptr;
    bool isBowling = false;
    // From 0 to 1.
    float animVal = 0;
};

// The ground from above, with the bowler's end at the bottom and a dot for each fielder and the ball.
class UIGameplayFieldMap : public ui::Element {
public:
    UIGameplayFieldMap();

    void Setup(ZBGameFieldersParent& fielding);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // From the middle of the map.
    static Vec2 TranslateWorldToUI(Vec3 worldPosition);

private:
    void SetField();

    const ZBGameFieldersParent* fielderParent = nullptr;
    std::vector<Handle<ui::Element>> listImages;
    Handle<ui::Element> imgBall;
};

} // namespace luminars
