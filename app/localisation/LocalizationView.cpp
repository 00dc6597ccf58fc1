/*
 * Turns clicks into actions for the language panel: one button opens the overlay, the others
 * change the language. The opening button is connected on enable and released on disable. The
 * language buttons are connected once in Start and are not released by OnDisable.
 */
#include "app/localisation/LocalizationView.h"

#include <string>

#include "app/localisation/LocalizationController.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/UIOverlay.h"

void LocalizationView::OnEnable() {
    if (languagePanelButton != nullptr) {
        panelButton_ = languagePanelButton->OnClick().Subscribe([this] { ShowLanguagePanel(); });
    }
}

void LocalizationView::OnDisable() { panelButton_.Disconnect(); }

void LocalizationView::ShowLanguagePanel() {
    if (languagePanelUIOverlay != nullptr) languagePanelUIOverlay->Show(true);
}

void LocalizationView::Start() {
    // The buttons were made at start-up too: the hook-up runs once, when the view starts.
    std::vector<std::string> languages =
        LocalizationController::OfferedLanguages(localizationController ? localizationController->supportedLanguages.get()
                                                                       : nullptr);
    if (languages.size() != languageButtons.size()) {
        engine::Log::Warning(engine::Format("LocalizationView on {0}: {1} language buttons for {2} languages.",
                                            gameObject()->Name(), languageButtons.size(), languages.size()));
    }
    languageButtonClicks_.clear();
    // Buttons and languages are paired by index up to the shorter list: with three buttons and two
    // languages the third button does nothing. A null button is skipped without shifting the ones
    // after it.
    for (std::size_t i = 0; i < languageButtons.size() && i < languages.size(); ++i) {
        if (languageButtons[i] == nullptr) continue;
        // The code is captured by value because the languages list is gone by the time a click
        // arrives.
        languageButtonClicks_.push_back(
            languageButtons[i]->OnClick().Subscribe([code = languages[i]] { LocalizationController::SetLanguage(code); }));
    }
}
