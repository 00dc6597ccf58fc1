/*
 * Forwards both advert outcomes to the configured controller; with none set they are dropped.
 */
#include "economy/LuckyDrawAdsEventHandler.h"

#include "economy/luckydraw/LuckyDrawController.h"

void LuckyDrawAdsEventHandler::OnAdsComplete() {
    if (luckyDrawController) luckyDrawController->StartLuckyDraw();
}

void LuckyDrawAdsEventHandler::OnAdsSkip() {
    if (luckyDrawController) luckyDrawController->LuckyDrawFail();
}
