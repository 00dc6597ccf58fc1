/*
 * Answers the app's platform requests with the game's own dialogs, log lines and the system
 * browser. Consent and alerts report back through callbacks, which also run when no dialog can be
 * spawned, so a caller waiting for one is not left hanging. Store and web pages both go through
 * OpenURL, which records each address before deciding whether to open it.
 */
#include "app/platform/PlatformServices.h"

#include <SDL.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

// The scene is searched on each call and the result can be null, so callers have to check it.
PlatformServices* PlatformServices::Instance() {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    return scenes ? scenes->FindObjectOfType<PlatformServices>(true) : nullptr;
}

void PlatformServices::RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) {
        // With nobody to ask, the answer is Denied, and the callback runs before this call
        // returns.
        trackingStatus = TrackingStatus::Denied;
        if (answered) answered(trackingStatus);
        return;
    }
    ask->SetDialogText(UIManager::GetLocalizedText("ATT_REQUEST"));
    auto respond = [this, answered](TrackingStatus status) {
        // The status is stored first, so a callback that reads trackingStatus already sees the new
        // answer. The handlers hold this component by plain pointer, so it has to outlive the
        // dialog.
        trackingStatus = status;
        if (answered) answered(status);
    };
    ask->OnConfirmed.Subscribe([respond] { respond(TrackingStatus::Authorized); }).Release();
    ask->OnCancelled.Subscribe([respond] { respond(TrackingStatus::Denied); }).Release();
}

void PlatformServices::ShowNativeAlert(const std::string& title, const std::string& message,
                                       std::function<void()> dismissed) {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    if (!notice) {
        if (dismissed) dismissed();
        return;
    }
    notice->SetDialogText(title + "\n" + message);
    notice->OnClose.Subscribe([dismissed] {
        if (dismissed) dismissed();
    }).Release();
}

void PlatformServices::ReportAppActivation() {
    ++appActivations;
    engine::Log::Info("Social SDK: app activation reported.");
}

void PlatformServices::RequestStoreReview() {
    engine::Log::Info("The store's review page: " + storeAddress);
    OpenURL(storeAddress);
}

void PlatformServices::OpenURL(const std::string& address) {
    opened.push_back(address);
    const engine::Engine* engine = engine::Engine::Instance();
    // Without an engine the run is treated as headless, and the address is only logged.
    if (!engine || engine->Options().headless) {
        engine::Log::Info("Would open " + address + " in the browser (no browser in a headless run).");
        return;
    }
    // SDL_OpenURL returns 0 on success; a failure is only logged, and the address stays in the
    // opened list.
    if (SDL_OpenURL(address.c_str()) != 0) engine::Log::Warning("Could not open " + address + ": " + SDL_GetError());
}
