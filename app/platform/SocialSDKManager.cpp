/*
 * Tracks the social kit's start through a flag on PlatformServices, so that a later Awake finds it
 * already set. Either path reports exactly one activation when the services exist; without them an
 * error is logged instead.
 */
#include "app/platform/SocialSDKManager.h"

#include "app/platform/PlatformServices.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void SocialSDKManager::Awake() {
    PlatformServices* platform = PlatformServices::Instance();
    if (platform && platform->socialKitInitialised) {
        platform->ReportAppActivation();
        return;
    }
    // The local kit initialises at once and answers at once.
    if (platform) platform->socialKitInitialised = true;
    OnInitialised(platform != nullptr);
}

void SocialSDKManager::OnInitialised(bool initialised) {
    if (!initialised) {
        engine::Log::Error("Failed to initialise the social SDK.");
        return;
    }
    if (PlatformServices* platform = PlatformServices::Instance()) platform->ReportAppActivation();
}

// Showing the game sets the scale to 1, whatever it was before hiding.
void SocialSDKManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
