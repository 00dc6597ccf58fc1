/*
 * Shows one character in a slot and switches the slot between its enabled and disabled looks.
 * Initialise fills in the figure and the name but leaves the enabled state alone, so the owner
 * calls EnableStatus or DisableStatus separately. Parts that are not wired are skipped.
 */
#include "economy/UICharacterStatusSlot.h"

#include "content/story/StoryCharacterUIModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UILocalizedText.h"

void UICharacterStatusSlot::Initialise(const StoryCharacterUIModel& model) {
    characterID_ = model.characterID;
    if (miniCharacterImage) {
        std::shared_ptr<engine::Sprite> figure = model.miniCharacterHappy.Get();
        if (miniCharacterFitter && figure) {
            const auto size = figure->PixelRect();
            // A picture of 200 by 300 gives an aspect of about 0.67; a height of zero would divide
            // by zero, so the previous aspect stays.
            if (size.height > 0.0f) miniCharacterFitter->SetAspectRatio(size.width / size.height);
            miniCharacterFitter->Apply();
        }
        // The sprite is moved away here, so its size has to be read before this line.
        miniCharacterImage->SetSprite(std::move(figure));
    }
    if (nameLocalizeUI) {
        // The name serves as both lookup field and fallback text, and UpdateText puts the change
        // on screen.
        nameLocalizeUI->fieldName = model.characterName;
        nameLocalizeUI->fallbackText = model.characterName;
        nameLocalizeUI->UpdateText();
    } else if (characterNameText) {
        characterNameText->SetText(model.characterName);
    }
}

void UICharacterStatusSlot::EnableStatus() {
    enabled_ = true;
    if (miniCharacterImage) miniCharacterImage->SetColor(engine::Color::White());
    ShowParts(true);
}

void UICharacterStatusSlot::DisableStatus() {
    enabled_ = false;
    if (miniCharacterImage) miniCharacterImage->SetColor(disabledColor);
    ShowParts(false);
}

// The disabled mark takes the opposite state to the name and the value, so they are never switched
// on together.
void UICharacterStatusSlot::ShowParts(bool enabled) {
    if (nameUI) nameUI->SetActive(enabled);
    if (engine::GameObject* value = ValueUI()) value->SetActive(enabled);
    if (disabledUI) disabledUI->SetActive(!enabled);
}

engine::RectTransform* UICharacterStatusSlot::RectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void UICharacterStatusSlot::Start() { StartRoutine(RecordDefaultPosition()); }

engine::Routine UICharacterStatusSlot::RecordDefaultPosition() {
    co_await engine::NextFrame();
    if (engine::RectTransform* rect = RectTransform()) defaultPosition_ = rect->AnchoredPosition();
    // Set even when there is no rect, in which case the position stays at its zero default.
    hasDefaultPosition_ = true;
}
