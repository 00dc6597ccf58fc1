#pragma once

#include "economy/RewardedVideoEventHandler.h"
#include "motel/BreedingOperationController.h"

// The motel's speed-up advert: watched to the end moves the running operation on by
// 30 minutes, closed early tells the player nothing changed. The operation controller
// (configured) belongs to the same scene.
//
// Defined in the header: the motel's controller is part of the app library, which sits
// above the economy, so only the motel scene that builds this handler compiles it.
class OperationSpeedUpAdsEventHandler : public RewardedVideoEventHandler {
public:
    // Configured field.
    BreedingOperationController* breedingOperationController = nullptr;

    void OnAdsComplete() override {
        if (breedingOperationController) {
            breedingOperationController->SpeedUpOperation(BreedingOperationController::SPEED_UP_DURATION);
        }
    }
    void OnAdsSkip() override {
        if (breedingOperationController) breedingOperationController->SpeedUpFail();
    }
};
