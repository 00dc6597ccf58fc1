/*
 * Fills one prize row and refills it through the same Initialise when the language changes,
 * reusing the stored chance.
 */
#include "economy/luckydraw/UILuckyDrawListItem.h"

#include "dialogue/text/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"

void UILuckyDrawListItem::Initialise(const std::string& description, const std::string& chance) {
    // On a language change `chance` refers to chance_ itself, and the self-assignment leaves it as
    // it was.
    chance_ = chance;
    if (descriptionText) descriptionText->SetText(description);
    if (chanceText) chanceText->SetText(chance);
}

std::string UILuckyDrawListItem::LocalisedDescription() const {
    return engine::Format(UIManager::GetLocalizedText(descriptionKey), quantity);
}

void UILuckyDrawListItem::SetDark(bool isDark) {
    if (darkImage) darkImage->SetActive(isDark);
}

void UILuckyDrawListItem::OnEnable() {
    languageChanged_ = dialogue::Localization::OnLanguageChanged().Subscribe([this] {
        // A row without a key keeps the text it was given.
        if (!descriptionKey.empty()) Initialise(LocalisedDescription(), chance_);
    });
}

void UILuckyDrawListItem::OnDisable() { languageChanged_.Disconnect(); }
