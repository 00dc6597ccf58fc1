/*
 * Forwards a rewarded advert's outcome to the main menu controller, and does nothing when no
 * controller is configured.
 */
#include "economy/StoryTicketAdsEventHandler.h"

#include "economy/MainMenuController.h"

void StoryTicketAdsEventHandler::OnAdsComplete() {
    if (mainMenuController) mainMenuController->GiftAdsTicket();
}

void StoryTicketAdsEventHandler::OnAdsSkip() {
    if (mainMenuController) mainMenuController->AdsTicketFail();
}
