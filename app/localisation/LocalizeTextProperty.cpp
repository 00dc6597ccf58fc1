/*
 * Picks the current language's entry from the style model and applies its font and material to the
 * object's rich text, through one refresh method shared by enabling, starting and language
 * changes.
 */
#include "app/localisation/LocalizeTextProperty.h"

#include "app/localisation/LocalizeTextPropertyModel.h"
#include "dialogue/text/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/RichText.h"

void LocalizeTextProperty::OnEnable() {
    // The runtime's event: it fires once for every change of language, the first
    // choice at start-up included.
    languageChanged_ = dialogue::Localization::OnLanguageChanged().Subscribe([this] { UpdateTextProperty(); });
    // The language may have changed while this component was disabled and unsubscribed, so it
    // catches up here.
    UpdateTextProperty();
}

void LocalizeTextProperty::Start() { UpdateTextProperty(); }

void LocalizeTextProperty::OnDisable() { languageChanged_.Disconnect(); }

void LocalizeTextProperty::FindTextComponents() {
    if (searched_) return;
    // Set whatever the search finds, so a missing component is not looked for again and one added
    // later is not picked up.
    searched_ = true;
    uiText_ = gameObject()->GetComponent<engine::Text>();
    richText_ = gameObject()->GetComponent<engine::RichText>();
}

void LocalizeTextProperty::UpdateTextProperty() {
    FindTextComponents();
    if (uiText_ == nullptr && richText_ == nullptr) {
        engine::Log::Warning("Localize UI Text didn't find a localizable UI component on " + gameObject()->Name() + ".");
        return;
    }
    if (!textPropertyModel) return;
    const auto* property = textPropertyModel->GetTextProperty(
        dialogue::Localization::GetSystemLanguage(dialogue::Localization::Language()));
    // An object with only plain text stops here without a warning, and a language without an entry
    // leaves the present font and material.
    if (property == nullptr || richText_ == nullptr) return;
    if (!property->font.empty()) richText_->SetFontPath(property->font);
    if (property->fontMaterial) property->fontMaterial->ApplyTo(*richText_);
}
