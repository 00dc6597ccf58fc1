#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}
class LocalizationController;
class UIOverlay;

// The language part of the settings screen: a button that opens the language panel
// (an overlay) and the panel's buttons, one per offered language in the order of the
// controller's table (the i-th button sets the i-th language). Every reference is a
// non-owning configured field to an object of the same screen.
class LocalizationView : public engine::Component {
public:
    // Configured fields.
    LocalizationController* localizationController = nullptr;
    engine::Button* languagePanelButton = nullptr;
    UIOverlay* languagePanelUIOverlay = nullptr;
    std::vector<engine::Button*> languageButtons;

    void ShowLanguagePanel();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Connection panelButton_;
    std::vector<engine::Connection> languageButtonClicks_;
};
