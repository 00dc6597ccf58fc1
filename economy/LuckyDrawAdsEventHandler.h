#pragma once

#include "economy/RewardedVideoEventHandler.h"

class LuckyDrawController;

// The advert that pays for a lucky draw: watched to the end it draws, closed early it
// says so. The controller (configured) belongs to the same scene.
class LuckyDrawAdsEventHandler : public RewardedVideoEventHandler {
public:
    // Configured field.
    LuckyDrawController* luckyDrawController = nullptr;

    // LuckyDrawController::StartLuckyDraw.
    void OnAdsComplete() override;
    // LuckyDrawController::LuckyDrawFail.
    void OnAdsSkip() override;
};
