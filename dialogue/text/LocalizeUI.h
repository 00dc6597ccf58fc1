#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {

class TextTable;

// A label that shows one field of a text table in the current language and refreshes
// when the language changes. The runtime does not know the engine's text components:
// a subclass puts the text on one by overriding ApplyText (the game's localised label
// does, and may replace the enable/disable handling too). The table is not owned and
// must outlive the component.
class LocalizeUI : public engine::Component {
public:
    const TextTable* textTable = nullptr;
    // The key to show; empty shows `fallbackText`.
    std::string fieldName;
    std::string fallbackText;

    void OnEnable() override;
    void OnDisable() override;
    // Looks the field up in the current language and hands the text to ApplyText.
    virtual void UpdateText();
    // The text shown last.
    const std::string& CurrentText() const { return currentText_; }

protected:
    virtual void ApplyText(const std::string& text) { currentText_ = text; }

private:
    std::string currentText_;
    engine::Connection languageChanged_;
};

} // namespace dialogue
