/*
 * Passes the advert's outcome on to the operation controller; without a controller both outcomes
 * do nothing.
 */
#include "motel/OperationSpeedUpAdsEventHandler.h"

#include "motel/BreedingOperationController.h"

void OperationSpeedUpAdsEventHandler::OnAdsComplete() {
    if (breedingOperationController) {
        breedingOperationController->SpeedUpOperation(BreedingOperationController::SPEED_UP_DURATION);
    }
}

void OperationSpeedUpAdsEventHandler::OnAdsSkip() {
    if (breedingOperationController) breedingOperationController->SpeedUpFail();
}
