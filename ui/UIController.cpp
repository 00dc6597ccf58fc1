/*
 * Keeps open menus and overlays on two separate stacks whose last element is the top. The public
 * stack calls prune first, so a view destroyed meanwhile is not returned, counted or closed.
 * Pushing opens a view and popping closes it; the back key runs through the same pops, one view
 * per press.
 */
#include "ui/UIController.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"
#include "ui/UIOverlay.h"

namespace {

template <typename T>
bool Contains(const std::vector<engine::WeakRef<T>>& stack, const T* view) {
    return std::any_of(stack.begin(), stack.end(), [view](const engine::WeakRef<T>& entry) { return entry.Get() == view; });
}

template <typename T>
void DropDead(std::vector<engine::WeakRef<T>>& stack) {
    std::erase_if(stack, [](const engine::WeakRef<T>& entry) { return entry.Get() == nullptr; });
}

} // namespace

// One event shared by all controllers, created on first use, so it can be subscribed to before any
// controller exists.
engine::Event<>& UIController::OnEmptyBack() {
    static engine::Event<> event;
    return event;
}

void UIController::Prune() {
    DropDead(menuStack);
    DropDead(overlayStack);
}

UIMenu* UIController::PeekMenu() {
    Prune();
    return menuStack.empty() ? nullptr : menuStack.back().Get();
}

// With A on top, pushing B runs A's OnPushDown, lists B, then opens B, so B is already the top
// while it opens. Pushing A again does not bring it to the front.
void UIController::PushMenu(UIMenu* uIMenu) {
    if (!uIMenu) return;
    Prune();
    if (Contains(menuStack, uIMenu)) return;
    if (UIMenu* top = PeekMenu(); top && top->OnPushDown) top->OnPushDown();
    menuStack.emplace_back(uIMenu);
    uIMenu->Open();
}

void UIController::PopMenu() {
    Prune();
    if (menuStack.empty()) return;
    UIMenu* top = menuStack.back().Get();
    // Taken off before Close, so code that Close runs sees the stack without this menu. The
    // revealed menu is looked up only afterwards, in case the stack has changed by then.
    menuStack.pop_back();
    top->Close();
    if (UIMenu* revealed = PeekMenu(); revealed && revealed->OnPopUp) revealed->OnPopUp();
}

UIOverlay* UIController::PeekOverlay() {
    Prune();
    return overlayStack.empty() ? nullptr : overlayStack.back().Get();
}

// Unlike PushMenu, this tells the overlay underneath nothing.
void UIController::PushOverlay(UIOverlay* uiOverlay) {
    if (!uiOverlay) return;
    Prune();
    if (Contains(overlayStack, uiOverlay)) return;
    overlayStack.emplace_back(uiOverlay);
    uiOverlay->Open();
}

void UIController::PopOverlay() {
    Prune();
    if (overlayStack.empty()) return;
    UIOverlay* top = overlayStack.back().Get();
    overlayStack.pop_back();
    top->Close();
}

// With menus A and B and overlay X open, three presses close X, B and A in that order; a fourth
// raises OnEmptyBack.
void UIController::HandleBackKey() {
    Prune();
    if (!overlayStack.empty()) {
        PopOverlay();
    } else if (!menuStack.empty()) {
        PopMenu();
    } else {
        OnEmptyBack().Invoke();
    }
}

bool UIController::IsMenuInStack(const UIMenu* menu) {
    Prune();
    return Contains(menuStack, menu);
}

bool UIController::IsOverlayInStack(const UIOverlay* overlay) {
    Prune();
    return Contains(overlayStack, overlay);
}

std::size_t UIController::MenuCount() {
    Prune();
    return menuStack.size();
}

std::size_t UIController::OverlayCount() {
    Prune();
    return overlayStack.size();
}

void UIController::ClearStacks() {
    menuStack.clear();
    overlayStack.clear();
}

// The handler captures `this` and is connected only while enabled, so a disabled controller keeps
// its stacks through a scene load.
void UIController::OnEnable() {
    sceneLoaded_ = engine::SceneManager::OnSceneLoaded().Subscribe([this](engine::Scene*) { ClearStacks(); });
}

void UIController::OnDisable() { sceneLoaded_.Disconnect(); }

void UIController::Update() {
    // Only the controller the views use answers the key, so a second controller in
    // another loaded scene does not report an empty back while the first pops a view.
    if (engine::Input::GetBackKeyDown() && UIManager::Instance() == this) HandleBackKey();
}
