#include "economy/luckydraw/LuckyDrawEntryButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIMenu.h"

void LuckyDrawEntryButton::OnEnable() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The menu is read at the click: a button already awake gets it after this runs.
    click_ = button->OnClick().Subscribe([this] {
        if (luckyDrawMenu) luckyDrawMenu->Show(true);
    });
}

void LuckyDrawEntryButton::OnDisable() { click_.Disconnect(); }
