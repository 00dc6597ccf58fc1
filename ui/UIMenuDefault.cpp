/*
 * Connects a menu's opening, closing and back button to the animated panel that Awake looks up.
 */
#include "ui/UIMenuDefault.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/IHidableUI.h"

void UIMenuDefault::Awake() {
    hidableUI = FindHidableUI();
    if (!hidableUI) engine::Log::Warning(engine::Format("UIMenuDefault on {0} has no hidable panel", gameObject()->Name()));
}

// Virtual, so a derived menu can supply a panel from elsewhere; Awake calls it once and tolerates
// null.
IHidableUI* UIMenuDefault::FindHidableUI() { return gameObject()->GetComponent<IHidableUI>(); }

void UIMenuDefault::OnEnable() {
    if (backButton) backClick_ = backButton->OnClick().Subscribe([this] { Back(); });
}

// Pairs with OnEnable, so enabling again does not leave two subscriptions.
void UIMenuDefault::OnDisable() { backClick_.Disconnect(); }

void UIMenuDefault::Open() {
    if (hidableUI) hidableUI->Show();
}

void UIMenuDefault::Close() {
    if (hidableUI) hidableUI->Hide(false);
}
