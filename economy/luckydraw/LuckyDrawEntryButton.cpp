#include "economy/luckydraw/LuckyDrawEntryButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIMenu.h"

void LuckyDrawEntryButton::OnEnable() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button || !luckyDrawMenu) return;
    click_ = button->OnClick().Subscribe([this] { luckyDrawMenu->Show(true); });
}

void LuckyDrawEntryButton::OnDisable() { click_.Disconnect(); }
