/*
 * Listens for the empty-back event only while enabled; disabling overwrites the stored connection
 * to end the subscription.
 */
#include "app/designer/DesignerSceneBackKey.h"

#include "tools/designer/SpreadsheetDownloader.h"
#include "ui/UIController.h"

void DesignerSceneBackKey::OnEnable() {
    emptyBack_ = UIController::OnEmptyBack().Subscribe([this] {
        if (downloader) downloader->BackMenu();
    });
}

void DesignerSceneBackKey::OnDisable() { emptyBack_ = {}; }
