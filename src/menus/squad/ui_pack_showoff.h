#pragma once

#include "engine/ui/ui.h"

namespace luminars {

class UIPlayerCard;
struct ZBReward;

namespace art {
class ConfettiCannon;
class Radiance;
} // namespace art

// How much of a show a reward gets.
enum class Thrill { Plain, Good, Great, Rare, Legendary };

Thrill ThrillOf(const ZBReward& reward);
Color ColorOf(Thrill thrill);

// A floodlit ground that fills the screen, with a light in it, for handing over prizes. Its children stand in the
// light.
class UIPrizeStage : public ui::Element {
public:
    UIPrizeStage();

    // A size of 1 is about as large as the screen is high.
    void SetLight(Color color, float size = 1);
    // The light flares and the screen flashes. The greatest thrills shake the ground and bring confetti.
    void Burst(Thrill thrill);

    Handle<art::Radiance> light;
    // Between the light and the confetti.
    Handle<ui::Element> content;

private:
    Handle<ui::Image> ground;
    Handle<art::ConfettiCannon> confetti;
    Handle<ui::Element> flash;
};

// One reward on a large card. It rises face down, strains for longer the rarer it is, and turns over.
class UIPackShowoff : public ui::Element {
public:
    explicit UIPackShowoff(UIPrizeStage& stage);

    void Play(const ZBReward& reward, Action onEnd);
    bool IsPlaying() const { return animation.IsRunning(); }
    void SkipToEnd() { animation.Complete(); }
    void HideNewBadge() { newItem->SetActive(false); }

private:
    void OnDisable() override { animation.Kill(); }

    void Describe(const ZBReward& reward);
    void Pose(float time);
    void PoseBuildUp(float progress, float time);
    void TurnOver();

    Handle<UIPrizeStage> stage;
    Handle<ui::Element> cardHolder;
    Handle<UIPlayerCard> showoffCard;
    Handle<ui::Element> newItem;
    // The nation, the role and the rating of a star, which are given away one by one before the card turns.
    std::vector<Handle<ui::Element>> clues;
    Handle<ui::Image> clueFlag;
    Handle<ui::Image> clueRole;
    Handle<ui::Label> clueRating;
    Handle<ui::Element> details;
    Handle<ui::Label> txtKind;
    Handle<ui::Label> txtRewardName;
    Handle<ui::Label> txtAbout;
    Handle<ui::Element> choiceDetails;
    Handle<ui::Label> txtLoanDuration;

    Tween animation;
    Thrill thrill = Thrill::Plain;
    float buildUpSeconds = 0;
    int cluesGiven = 0;
    bool hasClues = false;
    bool isNew = false;
    bool hasTurned = false;
};

} // namespace luminars
