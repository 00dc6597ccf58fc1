#pragma once

#include "economy/RewardedVideoEventHandler.h"

class MainMenuController;

// The story ticket an advert pays for: watched to the end gives the advert ticket, closed
// early tells the player there is none. The main menu controller (configured) belongs to
// the same scene.
class StoryTicketAdsEventHandler : public RewardedVideoEventHandler {
public:
    // Configured field.
    MainMenuController* mainMenuController = nullptr;

    // MainMenuController::GiftAdsTicket.
    void OnAdsComplete() override;
    // MainMenuController::AdsTicketFail.
    void OnAdsSkip() override;
};
