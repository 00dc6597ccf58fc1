/*
 * Forwards both outcomes of the doubling advert to the configured controller, dropping them when
 * none is set.
 */
#include "economy/LuckyDrawDoubleRewardAdsEventHandler.h"

#include "economy/luckydraw/LuckyDrawController.h"

void LuckyDrawDoubleRewardAdsEventHandler::OnAdsComplete() {
    if (luckyDrawController) luckyDrawController->DoubleReward();
}

void LuckyDrawDoubleRewardAdsEventHandler::OnAdsSkip() {
    if (luckyDrawController) luckyDrawController->DoubleRewardFail();
}
