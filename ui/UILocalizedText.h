#pragma once

#include <string>

#include "dialogue/text/LocalizeUI.h"

namespace engine {
class RichText;
} // namespace engine

// A label of the UI that shows one key of the scene's UI text table (through
// UIManager::GetLocalizedText) in the current language, on the rich text of its object,
// and follows every language change; while no table has the key it shows the fallback.
// Built-in labels of pooled dialogs use it, so a reused dialog never keeps the language
// it was built in.
class UILocalizedText : public dialogue::LocalizeUI {
public:
    // Adds the component to the label's object and shows the text at once.
    static UILocalizedText* Attach(engine::RichText& label, std::string key, std::string fallback);

    void UpdateText() override;

protected:
    void ApplyText(const std::string& text) override;
};
