#pragma once

#include "art/theme.h"
#include "gameplay/match_events.h"

// What shows the player's aim, and where the ball will pitch.

namespace luminars {

namespace gfx {
class MeshRenderer;
}

// The six zones on the ground round the striker, coloured by how well each suits the delivery, and the arrow of the
// shot that is being aimed.
class UIGameplayBattingHexagon : public Node {
public:
    // The best zone has to stand out from the grass, and from the others.
    static constexpr Color good = Color::Rgb(0x6BFF3D);
    static constexpr Color okay = theme::color::gold.WithAlpha(0.62f);
    static constexpr Color bad = theme::color::danger.WithAlpha(0.75f);
    // Once round, with Right as +x.
    static constexpr std::array zones{ShotPlaces::RightTop,   ShotPlaces::RightMiddle, ShotPlaces::RightBottom,
                                      ShotPlaces::LeftBottom, ShotPlaces::LeftMiddle,  ShotPlaces::LeftTop};

    UIGameplayBattingHexagon();

    // From the striker to the middle of a zone.
    static Vec3 MiddleOf(ShotPlaces zone);
    bool IsHexagonsShown() const { return showAssists; }
    void ClearOptions();

    bool onlyShowMyChoiceColour = false;

private:
    struct Triangle {
        Handle<Node> node;
        Handle<gfx::MeshRenderer> fill;
        Handle<gfx::MeshRenderer> outline;
    };

    void OnEnable() override;
    void OnNewBall(const EvtBatNewBall& evt);
    void OnAimShot(const OnAimShotEvent& evt);
    void ShowZones(bool areShown);
    void SetSuitability(const ZBGameBall& delivery, ShotPlaces chosenPlacement, bool isForRightHander);

    std::array<Triangle, zones.size()> optionTriangles;
    Handle<Node> uiBattingHexagonAim;
    Handle<gfx::MeshRenderer> imgFill;
    // Where the press began, for a ground shot and for a lofted one.
    Handle<Node> imgCircle;
    Handle<Node> imgCircleSlog;
    Handle<Node> circleAimPowerAreaActive;
    Handle<Node> circleRange;
    Handle<Node> circleRangeSlog;

    const ZBGameBall* ball = nullptr;
    bool showAssists = false;
    bool isRightHanded = true;
};

// The ring that slides onto the spot where the delivery will pitch.
class UIGameplayBallMarker : public Node {
public:
    UIGameplayBallMarker();

private:
    void OnEnable() override;
    void Update() override;

    Vec3 target{};
    float scaleRandom = 1;
    float targetScale = 1;
    // Game time since the target was set.
    float wait = 0;
};

// The sight under the player's finger.
class HUDMarkerBatting : public ui::Element {
public:
    HUDMarkerBatting();
    void Setup(const ZBGameBatter& shownBatter);
    // The sight fades as the ball comes near it, so that the player's own mark never hides the ball.
    void KeepClearOf(Node& ballModel) { ball = ballModel; }

private:
    void OnAimShot(const OnAimShotEvent& evt);
    void OnAimToggleUI(bool isOn) { powerMeter->SetActive(isOn); }

    const ZBGameBatter* batter = nullptr;
    Handle<ui::Element> powerMeter;
    Handle<ui::Element> flipper;
    Handle<ui::Image> imgFillBar;
    Handle<Node> ball;
};

// Dots where a drag began, where it is now, and along the way.
class UIFingerControl : public ui::Element {
public:
    UIFingerControl();
    // The dots fade as the ball comes near them.
    void KeepClearOf(Node& ballModel) { ball = ballModel; }

private:
    void OnEnable() override;
    void Update() override;

    Handle<ui::Element> fingerCurrent;
    Handle<ui::Element> fingerStart;
    Handle<ui::Element> spawnParent;
    std::vector<Handle<ui::Element>> spawnedList;
    // In canvas units.
    Vec2 current{};
    Vec2 start{};
    bool isFingerTouching = false;
    int index = 0;
    double lastSpawnTime = 0;
    Handle<Node> ball;
};

} // namespace luminars
