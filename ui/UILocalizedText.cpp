/*
 * Looks up a key through UIManager and writes the result, or the fallback, to the rich text on its
 * own object.
 */
#include "ui/UILocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"

UILocalizedText* UILocalizedText::Attach(engine::RichText& label, std::string key, std::string fallback) {
    auto* localized = label.gameObject()->AddComponent<UILocalizedText>();
    localized->fieldName = std::move(key);
    localized->fallbackText = std::move(fallback);
    localized->UpdateText();
    return localized;
}

void UILocalizedText::UpdateText() {
    std::string text = fieldName.empty() ? fieldName : UIManager::GetLocalizedText(fieldName);
    // The lookup returns the key itself when it finds nothing, so a text equal to the key counts
    // as missing, as does an empty one.
    ApplyText(text.empty() || text == fieldName ? fallbackText : text);
}

void UILocalizedText::ApplyText(const std::string& text) {
    dialogue::LocalizeUI::ApplyText(text);
    if (auto* label = gameObject()->GetComponent<engine::RichText>()) label->SetText(text);
}
