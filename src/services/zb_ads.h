#pragma once

#include "engine/base/event.h"

namespace luminars {

// Keeps one interstitial and one rewarded advertisement loaded, and shows them.
class ZBAds {
public:
    // Starts the service, which loads the advertisements a moment later. The menu calls it after every load of its
    // scene, and each call adds one more handler of the service's notice that it is ready.
    static void Initialize();
    static void LoadAds();
    static void LoadInterstitial();
    static void LoadRewardedAd();
    static bool IsInterstitialReady();
    static bool IsRewardVideoReady();

    // Does nothing when none is loaded.
    static void ShowInterstitial();
    // onComplete runs when the reward is earned, onSkipped when nothing can be shown, and neither when the player
    // closes the advertisement early.
    static void ShowRewarded(Action onComplete, Action onSkipped);

    static inline bool isReady = false;
};

} // namespace luminars
