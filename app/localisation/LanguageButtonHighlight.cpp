/*
 * Recolours a language button by comparing its code with the runtime's language at each refresh,
 * so no selected state is stored that could go stale.
 */
#include "app/localisation/LanguageButtonHighlight.h"

#include "dialogue/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

bool LanguageButtonHighlight::IsCurrent() const { return dialogue::Localization::Language() == languageCode; }

void LanguageButtonHighlight::Refresh() {
    const bool current = IsCurrent();
    if (image != nullptr) image->SetColor(current ? currentFill : otherFill);
    if (label != nullptr) label->SetColor(current ? currentText : otherText);
}

void LanguageButtonHighlight::OnEnable() {
    languageChanged_ = dialogue::Localization::OnLanguageChanged().Subscribe([this] { Refresh(); });
    // Catches up with a language changed while the component was disabled and not subscribed.
    Refresh();
}

void LanguageButtonHighlight::OnDisable() { languageChanged_.Disconnect(); }
