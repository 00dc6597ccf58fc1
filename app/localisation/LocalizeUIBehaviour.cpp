/*
 * Refreshes a localised label on enabling and on language changes, writes the text to the object's
 * rich or plain text component, then tells listeners that the text is in place.
 */
#include "app/localisation/LocalizeUIBehaviour.h"

#include "dialogue/text/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/RichText.h"

void LocalizeUIBehaviour::OnEnable() {
    // Replaces the runtime label's own hook-up, so the label refreshes once per change.
    languageChanged_ = dialogue::Localization::OnLanguageChanged().Subscribe([this] { UpdateText(); });
    UpdateText();
}

void LocalizeUIBehaviour::OnDisable() { languageChanged_.Disconnect(); }

void LocalizeUIBehaviour::UpdateText() {
    // The base refresh comes first, so handlers of OnLocalized that edit the label are not
    // overwritten by the same refresh.
    dialogue::LocalizeUI::UpdateText();
    OnLocalized.Invoke();
}

void LocalizeUIBehaviour::ApplyText(const std::string& text) {
    dialogue::LocalizeUI::ApplyText(text);
    if (!searched_) {
        searched_ = true;
        richText_ = gameObject()->GetComponent<engine::RichText>();
        uiText_ = gameObject()->GetComponent<engine::Text>();
    }
    if (richText_ != nullptr) {
        // With bold set, "Start" is shown as "<b>Start</b>"; the base class above was given the
        // text without the tags.
        richText_->SetText(bold ? "<b>" + text + "</b>" : text);
    } else if (uiText_ != nullptr) {
        uiText_->SetText(text);
    }
}
