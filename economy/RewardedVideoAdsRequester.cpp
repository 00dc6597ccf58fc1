/*
 * Shows a rewarded advert through the current advertising service, or logs a warning when none is
 * ready.
 */
#include "economy/RewardedVideoAdsRequester.h"

#include "engine/core/Log.h"
#include "engine/services/AdvertService.h"

bool RewardedVideoAdsRequester::IsAdsReady() {
    engine::AdvertService* service = engine::AdvertService::Current();
    return service && service->IsRewardedReady();
}

void RewardedVideoAdsRequester::RequestAds() {
    if (!IsAdsReady()) {
        engine::Log::Warning("Request reward video fail, ads is not ready.");
        return;
    }
    // Current() needs no null check here, because IsAdsReady() is true only with a service.
    engine::AdvertService::Current()->ShowRewarded();
}
