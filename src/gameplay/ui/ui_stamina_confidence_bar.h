#pragma once

#include "art/theme.h"
#include "gameplay/match_events.h"

namespace luminars {

class Animation;
class UIBattingTimingMeter;

namespace ui {
class WorldAnchor;
}

// A cricketer's stamina and confidence, and how they have just changed.
class UIStaminaConfidenceBar : public ui::Element {
public:
    enum class Look {
        // Floats over a player, with the name and score, and follows the match by itself.
        Marker,
        // Lies in a panel.
        Flat,
    };

    explicit UIStaminaConfidenceBar(Look look);

    // The marker stands beside the head: away from the middle of the pitch, or across it.
    void Track(Node& player, bool isOutward);
    // The marker fades as the ball comes near it in the picture, so that it never hides the ball.
    void KeepClearOf(Node& ballModel) { ball = ballModel; }
    // It fades rather than slide under the timing meter while that shows.
    void KeepClearOf(UIBattingTimingMeter& meter);
    void Setup();
    // The records must outlive their showing, as those of the live match do.
    void SetBatter(const ZBBatter& shown);
    void SetBowler(const ZBBowler& shown);
    void OnNewBall(const EvtBatNewBall& evt);

    void ToggleStaminaBar(bool isShown) { staminaParent->SetActive(isShown); }
    void ToggleConfidenceBar(bool isShown) { confidenceParent->SetActive(isShown); }
    void SetStaminaBar(float stamina, float maxStamina);
    void SetConfidenceText(float confidence);
    void PlayUpdatedConfidence(float confidenceChange);
    void PlayUpdatedStamina(float change, float max);

    // Fill from the other end.
    bool reverseStaminaFill = false;
    bool reverseConfidenceFill = false;

private:
    void OnEnable() override;
    void Update() override;

    ui::Piece<ui::Element> BuildStamina(Look look);
    ui::Piece<ui::Element> BuildConfidence(Look look);
    void AddChangeAnimation(Look look);
    void SetStaminaBar();
    void SetPlayerName();
    void ChooseSide();
    void Fade();
    void ShowConfidenceChangeAnim(float change);
    void OnHitBall(const StructHitBall& hit);
    void OnWaiting();

    const bool hookAutomaticallyToGame;
    const ZBBatter* batter = nullptr;

    // A flat bar has none of these four.
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtScore;
    Handle<ui::Element> scoreBg;
    Handle<ui::Element> tired;

    Handle<ui::Element> staminaParent;
    Handle<ui::Bar> staminaBarFill;
    Handle<ui::Label> txtStamina;
    Handle<ui::Element> confidenceParent;
    Handle<ui::Element> confidenceGauge;
    Handle<ui::Label> txtConfidence;
    Handle<ui::Image> imgConfidence;
    std::vector<Handle<ui::Element>> confidenceBarBlobs;
    Handle<ui::Element> change;
    Handle<ui::Element> confidenceUp;
    Handle<ui::Element> confidenceDown;
    Handle<ui::Label> txtConfidenceChange;
    Handle<Animation> confidenceChangeAnim;

    Handle<Node> tracker;
    Handle<Node> ball;
    Handle<UIBattingTimingMeter> timingMeter;
    Handle<ui::WorldAnchor> anchor;
    Vec3 targetPos{};
    bool standsOutward = true;

    float trackLerp = 1;
};

} // namespace luminars
