#pragma once

#include "economy/AdsRequester.h"

class RewardedVideoEventHandler;

// Asks the current advertising service (engine::AdvertService::Current()) for a rewarded
// advert; AdsManager hands the outcome to `rewardedVideoEventHandler`, a component of
// the same scene (configured, not owned).
class RewardedVideoAdsRequester : public AdsRequester {
public:
    // Configured field.
    RewardedVideoEventHandler* rewardedVideoEventHandler = nullptr;

    // A rewarded advert is ready (false without a service).
    bool IsAdsReady() override;
    // Shows one when ready; otherwise logs "Request reward video fail, ads is not ready."
    void RequestAds() override;
};
