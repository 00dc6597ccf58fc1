/*
 * Builds a label on a rect's object from three parts: the rich text, a component that fills in the
 * localised words and one that sets the language's font.
 */
#include "app/localisation/LocalizedLabel.h"

#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizeTextProperty.h"
#include "app/localisation/LocalizeUIBehaviour.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/RichText.h"
#include "ui/UIStyle.h"

engine::RichText* LocalizedLabel::Add(engine::RectTransform* rect, const std::string& key, float size,
                                      engine::Color color, Style style) {
    const bool heading = style == Style::Heading;
    engine::RichText* text = UIStyle::AddLabel(rect, key, size, color, heading);
    engine::GameObject* object = rect->gameObject();
    auto* label = object->AddComponent<LocalizeUIBehaviour>();
    // The key stands in as the text, so a label without a table still has something to show.
    label->fallbackText = key;
    label->bold = heading;
    if (auto table = LocalizationAssets::UITextTable()) {
        // A bare pointer: the label does not keep the table alive.
        label->textTable = table.get();
        label->fieldName = key;
    }
    auto* font = object->AddComponent<LocalizeTextProperty>();
    font->textPropertyModel = LocalizationAssets::LoadTextPropertyModel(
        heading ? LocalizationAssets::TEXT_PROPERTY_HEADING : LocalizationAssets::TEXT_PROPERTY_DEFAULT);
    // The fields were set after the component was added, so this refresh is the one sure to see
    // the key, the table and the bold flag.
    label->UpdateText();
    return text;
}
