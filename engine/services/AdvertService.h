#pragma once

#include "engine/core/Event.h"

namespace engine {

// The advertising service the game asks for rewarded and interstitial adverts. Every
// call and every event happens on the main thread, inside the frame; the events are
// raised on a later frame than the ShowRewarded that caused them, never from inside it.
//
// One service is current for the run (Current()); it is not owned here: whoever made it
// (on the desktop, the house advert on the app's kept root) keeps it alive, sets it with
// SetCurrent when it starts and clears it when it goes. Listeners subscribe while they
// are enabled, so set the service before the scenes that use adverts are built.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    // A rewarded advert can be shown now.
    virtual bool IsRewardedReady() const = 0;
    // Shows a rewarded advert; ends with OnRewardedCompleted (watched to the end) or
    // OnRewardedSkipped (closed early). Does nothing when none is ready.
    virtual void ShowRewarded() = 0;

    Event<> OnRewardedCompleted;
    Event<> OnRewardedSkipped;
    Event<> OnInterstitialCompleted;

    // The current service, or null.
    static AdvertService* Current();
    // Makes `service` current (null: none). Its owner clears it before it goes.
    static void SetCurrent(AdvertService* service);
};

} // namespace engine
