#pragma once

#include "economy/RewardedVideoEventHandler.h"

class LuckyDrawController;

// The advert that doubles the last lucky draw prize: watched to the end it pays the prize
// once more, closed early it says the doubling is lost. The controller (configured)
// belongs to the same scene.
class LuckyDrawDoubleRewardAdsEventHandler : public RewardedVideoEventHandler {
public:
    // Configured field.
    LuckyDrawController* luckyDrawController = nullptr;

    // LuckyDrawController::DoubleReward.
    void OnAdsComplete() override;
    // LuckyDrawController::DoubleRewardFail.
    void OnAdsSkip() override;
};
