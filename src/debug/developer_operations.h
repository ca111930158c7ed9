#pragma once

namespace luminars {

// What the developer's buttons do. Those that report back, or give a pack, need the menus for that part.
class DeveloperOperations {
public:
    static void ToggleDebugMode();
    static void ToggleAutomatch();
    static void ToggleQuickmatchPlay();
    // These two act only in debug mode.
    static void TimeFastForward();
    static void TimeReset();
    // Only counts taps.
    static void AttemptDDE();

    static void DebugGimmePack();
    // Completes the season's first open quest, or else gives season XP.
    static void DebugAddXp();
    // There are no banners.
    static void DebugShowBanner() {}
    static void DebugLoadAds();
    static void DebugShowAdInterstitial();
    static void DebugShowAdRewarded();
    static void SetTimeMultiplierOverride(float value);

    static void LoadFile();
    static void SaveFile();
    static void ResetSave();

    static inline int attempts = 0;
};

} // namespace luminars
