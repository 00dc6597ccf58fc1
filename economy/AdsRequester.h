#pragma once

#include "engine/core/Component.h"

// Something in a scene that asks for an advert (a button's story ticket, a lucky draw).
// AdsManager::ShowAds makes it the current requester, so the advert's outcome goes back
// to it.
class AdsRequester : public engine::Component {
public:
    // Whether an advert of this requester's kind can be shown now.
    virtual bool IsAdsReady() = 0;
    // Asks the advertising service to show one.
    virtual void RequestAds() = 0;
};
