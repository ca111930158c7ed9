#pragma once

#include "art/theme.h"

namespace luminars {

class UICurrencyButton;
class UIPackItem;
struct ZBPack;
struct ZBQuickmatchTier;

// One match of a tier: won, next, or still to come.
class UIQuickmatchTierMatch : public ui::Element {
public:
    UIQuickmatchTierMatch();

    // The number counts from 1.
    void Setup(int index, bool isComplete, bool isPlayable);

private:
    Handle<ui::Element> statePlay, stateFuture, stateComplete;
    std::vector<Handle<ui::Label>> txtIndex;
};

// One tier of an event: its matches, their price, and its prize.
class UIQuickmatchTier : public ui::Element {
public:
    using OnPlay = std::function<void(int tierIndex, int matchIndex, int rawMatchIndex)>;

    UIQuickmatchTier();

    // `nextMatchIndex` is the next match's place in this tier, which may lie outside it; `rawMatchIndex` counts over
    // all tiers.
    void Setup(int tierIndex, int nextMatchIndex, int rawMatchIndex, const ZBQuickmatchTier& tier, OnPlay onClick,
               Action onClaimReward);

    float flipTimeBetweenPrizes = 2;

private:
    ui::Piece<ui::Element> Matches();
    ui::Piece<ui::Element> Prize();

    void Update() override;
    void ShowReward(int tierIndex, bool isFinished, const ZBQuickmatchTier& tier, Action onClaimReward);

    Handle<ui::Element> matchParent, playRow, stateLocked, stateComplete, stateOver, stateClaimed, costParent,
        prizeLight;
    Handle<ui::Label> txtHeading, txtHint, txtRewardName;
    Handle<ui::Button> btnPlay, btnDisabled, btnClaimReward;
    Handle<UICurrencyButton> currency;
    Handle<UIPackItem> rewardPack;

    const ZBPack* pack = nullptr;
    int energyCost = 0;
    // Until the preview flips.
    float time = 0;
};

} // namespace luminars
