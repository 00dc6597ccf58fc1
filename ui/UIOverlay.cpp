/*
 * Turns Show calls into pushes and pops on the controller's overlay stack, where only the top
 * overlay can be closed.
 */
#include "ui/UIOverlay.h"

#include "ui/UIController.h"
#include "ui/UIManager.h"

void UIOverlay::Show(bool isShow) {
    UIController* controller = UIManager::Instance();
    if (!controller) {
        UIManager::WarnNoController("UIOverlay.Show");
        return;
    }
    if (isShow) {
        controller->PushOverlay(this);
    } else if (controller->PeekOverlay() == this) {
        controller->PopOverlay();
    }
}

bool UIOverlay::IsTopOverlay() const {
    UIController* controller = UIManager::Instance();
    return controller && controller->PeekOverlay() == this;
}

void UIOverlay::OnDisable() {
    // Subscribers last for one enabled period; lasting ones must subscribe again in OnEnable.
    OnOpen.Clear();
    OnClose.Clear();
}
