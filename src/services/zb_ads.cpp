/*
 * Starts the advertisement service, keeps requesting advertisements and routes the service's
 * notices. Initialize subscribes first and then starts the service; its "initialised" notice leads
 * to LoadAds after a short delay. Later notices request replacements or run the callbacks that
 * ShowRewarded left in the shared state.
 */
#include "services/zb_ads.h"

#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "platform/platform.h"
#include "services/mp_center.h"

#include <utility>

namespace luminars {

namespace {

using platform::AdKind;
using platform::AdNotice;

constexpr float secondsBeforeFirstLoad = 0.2f;

struct State {
    // The service's notices are heard once, from the first start on.
    Scope notices;
    bool isListening = false;
    // Every start adds one handler of the "initialised" notice.
    Scope starts;
    // The callbacks of the rewarded advertisement being shown. The failure action stays until the next showing
    // replaces it.
    Action onComplete;
    Action onSkipped;
} state;

// The listening flag is cleared together with the scope of its subscription, so the next
// Initialize subscribes again.
const ResetHook resetHook{[] {
    state = {};
    ZBAds::isReady = false;
}};

platform::AdService& Service()
{
    return platform::Get().ads;
}

const std::string& UnitOf(AdKind kind)
{
    const auto& settings = platform::Get().settings;
    return kind == AdKind::Rewarded ? settings.rewardedAdUnit : settings.interstitialAdUnit;
}

void OnInterstitialNotice(AdNotice notice)
{
    switch (notice) {
    // A failed load is only logged; the next call of LoadAds or LoadInterstitial asks again.
    case AdNotice::LoadFailed:
        Log::Info("OnInterstitialLoadFailedEvent");
        break;
    case AdNotice::Hidden:
        Log::Info("OnInterstitialHiddenEvent");
        // The advertisement just shown is used up, so the next one is requested as soon as it
        // closes.
        ZBAds::LoadInterstitial();
        break;
    case AdNotice::DisplayFailed:
        Log::Info("OnInterstitialAdFailedToDisplayEvent");
        ZBAds::LoadInterstitial();
        break;
    default:
        break;
    }
}

void OnRewardedNotice(AdNotice notice)
{
    switch (notice) {
    case AdNotice::Loaded:
        Log::Info("OnRewardedAdLoadedEvent");
        break;
    case AdNotice::LoadFailed:
        Log::Info("OnRewardedAdLoadFailedEvent");
        break;
    // Closing says nothing about the reward, so no callback runs here; RewardReceived alone
    // decides that.
    case AdNotice::Hidden:
        ZBAds::LoadRewardedAd();
        break;
    case AdNotice::DisplayFailed:
        Log::Info("OnRewardedAdFailedToDisplayEvent");
        Invoke(state.onSkipped);
        break;
    case AdNotice::RewardReceived:
        // The action is taken out of the state before it runs. A repeated notice then finds
        // nothing and cannot reward twice, and an action that shows another advertisement does not
        // lose the new callbacks.
        if (const Action onComplete = std::exchange(state.onComplete, {})) {
            Log::Info("actionOnRewardVideoFinished");
            onComplete();
        }
        break;
    default:
        break;
    }
}

} // namespace

void ZBAds::Initialize()
{
    // Subscribing comes before the service is started below, so its notice cannot be missed.
    Service().OnInitialized.Subscribe(state.starts, [] { state.starts.After(secondsBeforeFirstLoad, LoadAds); });
    // The exchange lets only the first call through; a second subscription would handle each
    // notice twice.
    if (!std::exchange(state.isListening, true)) {
        Service().OnNotice.Subscribe(state.notices, [](AdKind kind, AdNotice notice) {
            if (kind == AdKind::Rewarded)
                OnRewardedNotice(notice);
            else
                OnInterstitialNotice(notice);
        });
    }
    Service().Initialize(platform::Get().settings.adApplicationKey, MPCenter::PlayerID);
    // This tells that the service was started, not that an advertisement is loaded;
    // IsInterstitialReady and IsRewardVideoReady answer that.
    isReady = true;
}

void ZBAds::LoadAds()
{
    LoadInterstitial();
    LoadRewardedAd();
}

void ZBAds::LoadInterstitial()
{
    Log::Info("RequestInterstitial");
    Service().Load(AdKind::Interstitial, UnitOf(AdKind::Interstitial));
}

void ZBAds::LoadRewardedAd()
{
    Service().Load(AdKind::Rewarded, UnitOf(AdKind::Rewarded));
}

bool ZBAds::IsInterstitialReady()
{
    return Service().IsReady(AdKind::Interstitial, UnitOf(AdKind::Interstitial));
}

bool ZBAds::IsRewardVideoReady()
{
    return Service().IsReady(AdKind::Rewarded, UnitOf(AdKind::Rewarded));
}

void ZBAds::ShowInterstitial()
{
    Log::Info("ShowInterstitial");
    if (IsInterstitialReady())
        Service().Show(AdKind::Interstitial, UnitOf(AdKind::Interstitial));
}

void ZBAds::ShowRewarded(Action onComplete, Action onSkipped)
{
    Log::Info("Show reward video start");
    // The refusal comes before the callbacks are stored, so it leaves those of an earlier showing
    // untouched.
    if (!IsRewardVideoReady()) {
        Log::Info("ShowRewarded is NOT READY.");
        Invoke(onSkipped);
        return;
    }
    Log::Info("ShowRewarded is Ready.");
    // The callbacks must be in place before Show, because the notices look for them in the state.
    state.onComplete = std::move(onComplete);
    state.onSkipped = std::move(onSkipped);
    Service().Show(AdKind::Rewarded, UnitOf(AdKind::Rewarded));
}

} // namespace luminars
