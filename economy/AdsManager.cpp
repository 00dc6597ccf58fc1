#include "economy/AdsManager.h"

#include "economy/AdsRequester.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "economy/RewardedVideoEventHandler.h"
#include "engine/core/Log.h"
#include "engine/services/AdvertService.h"

namespace {

// The current requester's handler when it is a rewarded one; clears the requester.
RewardedVideoEventHandler* TakeRewardedHandler(engine::WeakRef<AdsRequester>& current) {
    auto* rewarded = dynamic_cast<RewardedVideoAdsRequester*>(current.Get());
    current = {};
    return rewarded ? rewarded->rewardedVideoEventHandler : nullptr;
}

} // namespace

AdsRequester* AdsManager::CurrentAdsRequester() { return currentAdsRequester.Get(); }

void AdsManager::ShowAds(AdsRequester* requester) {
    currentAdsRequester = engine::WeakRef<AdsRequester>(requester);
    if (requester) requester->RequestAds();
}

void AdsManager::OnEnable() { Listen(); }

// A scene that builds the app's root itself (a designer starting in the menu) wakes the
// service after this manager; by the scene's first frame it is there.
void AdsManager::Start() {
    if (!completed_.Connected() && !Listen()) {
        engine::Log::Warning("AdsManager: no advertising service; adverts are never shown");
    }
}

bool AdsManager::Listen() {
    engine::AdvertService* service = engine::AdvertService::Current();
    if (!service) return false;
    completed_ = service->OnRewardedCompleted.Subscribe([this] { OnRewardedCompleted(); });
    skipped_ = service->OnRewardedSkipped.Subscribe([this] { OnRewardedSkipped(); });
    interstitialCompleted_ = service->OnInterstitialCompleted.Subscribe([this] { OnInterstitialCompleted(); });
    return true;
}

void AdsManager::OnDisable() {
    completed_ = {};
    skipped_ = {};
    interstitialCompleted_ = {};
}

void AdsManager::OnRewardedCompleted() {
    if (!CurrentAdsRequester()) return;
    if (RewardedVideoEventHandler* handler = TakeRewardedHandler(currentAdsRequester)) handler->OnAdsComplete();
}

void AdsManager::OnRewardedSkipped() {
    if (!CurrentAdsRequester()) return;
    if (RewardedVideoEventHandler* handler = TakeRewardedHandler(currentAdsRequester)) handler->OnAdsSkip();
}

void AdsManager::OnInterstitialCompleted() {
    if (!CurrentAdsRequester()) return;
    engine::Log::Warning("Not implemented");
    currentAdsRequester = {};
}
