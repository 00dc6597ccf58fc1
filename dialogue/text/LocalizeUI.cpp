/*
 * Keeps a label's text in step with the current language while the component is enabled.
 */
#include "dialogue/text/LocalizeUI.h"

#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"

namespace dialogue {

void LocalizeUI::OnEnable() {
    languageChanged_ = Localization::OnLanguageChanged().Subscribe([this] { UpdateText(); });
    // Language changes made while disabled were not heard, so the text is refreshed on every
    // enable.
    UpdateText();
}

void LocalizeUI::OnDisable() { languageChanged_.Disconnect(); }

void LocalizeUI::UpdateText() {
    if (textTable == nullptr || fieldName.empty()) {
        ApplyText(fallbackText);
        return;
    }
    ApplyText(textTable->GetFieldText(fieldName));
}

} // namespace dialogue
