#pragma once

#include "engine/scene/node.h"

namespace luminars {

struct EvtBatNewBall;
struct StructHitBall;
class WorldPanel;
class ZBBatter;

namespace ui {
class Bar;
class Element;
class Label;
} // namespace ui

// A label in the 3D scene that follows a node, faces the camera, and grows with distance so that it stays readable.
class UITrackTransformPosition : public Component {
public:
    void SetText(std::string newText);

    // It does nothing without both.
    Handle<Node> tracker;
    Handle<Node> uiCamera;
    float maxScale = 0.07f;
    float scaleScale = 0.001f;
    float vUp = 0.01f;

protected:
    // Gives the node a panel that shows the content, laid out at that size.
    void Present(std::unique_ptr<ui::Element> content, glm::ivec2 pixels);
    void Place(Vec3 position, Vec3 baseScale);

    Handle<ui::Label> text;
    Handle<WorldPanel> panel;

private:
    void OnAttach() override;
    void LateUpdate() override;
};

// The older label, which trails a batter and shows his stamina and confidence. It is unseen until Setup and SetBatter.
class UITrackTransformPositionLegacy : public UITrackTransformPosition {
public:
    void Setup();
    // He must outlive the label's use of him.
    void SetBatter(const ZBBatter& b);
    void ToggleStaminaBar(bool isShown);
    void SetStaminaBar();
    void SetConfidenceText(float value);
    void ShowConfidenceChangeAnim(float change);

    bool reverseConfidenceFill = false;
    bool reverseStaminaFill = false;
    float trackLerpBeforeBall = 50;
    float trackLerpAfterBall = 1;

    Handle<ui::Element> confidenceParent;
    Handle<ui::Bar> imgConfidence;
    Handle<ui::Label> txtConfidence;
    Handle<ui::Label> txtConfidenceChange;
    Handle<ui::Element> confidenceUp;
    Handle<ui::Element> confidenceDown;
    Handle<ui::Element> nervous;
    Handle<ui::Element> confident;
    std::vector<Handle<ui::Element>> confidenceBarBlobs;
    Handle<ui::Element> staminaParent;
    Handle<ui::Bar> staminaBarFill;
    Handle<ui::Label> txtStamina;
    Handle<ui::Element> tired;

private:
    void OnAttach() override;
    void OnEnable() override;
    void LateUpdate() override;

    void OnNewBall(const EvtBatNewBall& ball);
    void OnWaiting();
    void OnHitBall(const StructHitBall& hit);

    float trackLerp = 1;
    Vec3 targetPos{};
    Vec3 startingScale{};
    const ZBBatter* batter = nullptr;
    const ZBBatter* lastBatter = nullptr;
    // The last batter's confidence as the label last saw it, before his shot when he has just hit.
    float confidence = 0;
};

} // namespace luminars
