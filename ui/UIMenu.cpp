/*
 * Turns Show calls into pushes and pops on the controller's menu stack.
 */
#include "ui/UIMenu.h"

#include "ui/UIController.h"
#include "ui/UIManager.h"

void UIMenu::Show(bool isShow) {
    UIController* controller = UIManager::Instance();
    if (!controller) {
        UIManager::WarnNoController("UIMenu.Show");
        return;
    }
    if (isShow) {
        controller->PushMenu(this);
        return;
    }
    if (controller->PeekMenu() != this) return;
    controller->PopMenu();
    // Runs after the pop, when this menu has left the stack.
    if (OnBack) OnBack();
}
