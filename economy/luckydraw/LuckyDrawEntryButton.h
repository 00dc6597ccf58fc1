#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UIMenu;

// The main menu's way into the lucky draw: a click of the button on its object pushes the
// lucky draw's menu. The menu lives in the same scene.
class LuckyDrawEntryButton : public engine::Component {
public:
    // Configured field.
    UIMenu* luckyDrawMenu = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection click_;
};
