/*
 * Runs the consent as a chain of callbacks: our notice, the platform's question, then an alert.
 * The caller's callback is carried along the chain, and a step that cannot go on calls it directly
 * so that the menu is not left waiting.
 */
#include "app/mainmenu/TrackingPermissionBehaviour.h"

#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

TrackingPermissionBehaviour::TrackingStatus TrackingPermissionBehaviour::TrackingStatusNow() const {
    const PlatformServices* platform = PlatformServices::Instance();
    // With no platform service the status reads as undecided, so callers have to check for the
    // service themselves.
    return platform ? platform->trackingStatus : TrackingStatus::NotDetermined;
}

void TrackingPermissionBehaviour::RequestPermission(std::function<void()> requestCompleteCallback) {
    auto complete = [requestCompleteCallback] {
        if (requestCompleteCallback) requestCompleteCallback();
    };
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    if (!notice) {
        complete();
        return;
    }
    notice->SetDialogText(UIManager::GetLocalizedText("IDFA_MESSAGE"));
    notice->OnClose.Subscribe([complete] {
        // Fetched when the notice closes, and again after the answer, because either can come long
        // after the request.
        PlatformServices* platform = PlatformServices::Instance();
        if (!platform) {
            complete();
            return;
        }
        platform->RequestTrackingAuthorization([complete](TrackingStatus status) {
            PlatformServices* answered = PlatformServices::Instance();
            if (status == TrackingStatus::NotDetermined || !answered) {
                complete();
                return;
            }
            answered->ShowNativeAlert(UIManager::GetLocalizedText("ATT_TITLE"), UIManager::GetLocalizedText("ATT_MESSAGE"),
                                      complete);
        });
    }).Release();
}
