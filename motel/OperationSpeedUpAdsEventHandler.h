#pragma once

#include "economy/RewardedVideoEventHandler.h"

class BreedingOperationController;

// The motel's speed-up advert: watched to the end moves the running operation on by
// 30 minutes, closed early tells the player nothing changed. The operation controller
// (configured) belongs to the same scene.
class OperationSpeedUpAdsEventHandler : public RewardedVideoEventHandler {
public:
    // Configured field.
    BreedingOperationController* breedingOperationController = nullptr;

    void OnAdsComplete() override;
    void OnAdsSkip() override;
};
