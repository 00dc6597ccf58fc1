#pragma once

#include "engine/core/Component.h"

// What a rewarded advert's outcome does (give a ticket, double a prize). The requester
// that asked for the advert holds one; AdsManager calls it once per advert.
class RewardedVideoEventHandler : public engine::Component {
public:
    // The advert was watched to the end: give the reward.
    virtual void OnAdsComplete() = 0;
    // The advert was closed early: no reward.
    virtual void OnAdsSkip() = 0;
};
