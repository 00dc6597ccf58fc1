#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class AdsRequester;

// Routes the advertising service's outcomes back to the requester that asked. ShowAds
// makes a requester current (a checked, non-owning reference: a requester destroyed
// meanwhile is never called) and lets it request its advert; when the advert ends, the
// current rewarded requester's event handler hears completed or skipped and no requester
// is current any more. An outcome with no current requester is ignored; a second ShowAds
// before the first advert ended takes the outcome over.
//
// While enabled it listens to the current engine::AdvertService (set before the scene is
// built). The first manager to hear an outcome takes the requester, so a second enabled
// manager finds none and does nothing.
class AdsManager : public engine::Component {
public:
    // The requester whose advert is showing, or null.
    static AdsRequester* CurrentAdsRequester();
    // Makes `requester` current and calls its RequestAds().
    static void ShowAds(AdsRequester* requester);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Subscribes to the current service's outcomes; false when there is none.
    bool Listen();
    void OnRewardedCompleted();
    void OnRewardedSkipped();
    void OnInterstitialCompleted();

    // The requester whose advert is showing (checked: a destroyed one reads as none).
    static inline engine::WeakRef<AdsRequester> currentAdsRequester;

    engine::Connection completed_;
    engine::Connection skipped_;
    engine::Connection interstitialCompleted_;
};
