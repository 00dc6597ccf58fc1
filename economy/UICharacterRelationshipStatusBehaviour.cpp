#include "economy/UICharacterRelationshipStatusBehaviour.h"

#include "content/story/StoryCharacterUIModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UILocalizedText.h"

void UICharacterRelationshipStatusBehaviour::Initialise(const StoryCharacterUIModel& model) {
    characterID_ = model.characterID;
    if (miniCharacterImage) {
        std::shared_ptr<engine::Sprite> figure = model.miniCharacterHappy.Get();
        if (miniCharacterFitter && figure) {
            const auto size = figure->PixelRect();
            if (size.height > 0.0f) miniCharacterFitter->SetAspectRatio(size.width / size.height);
            miniCharacterFitter->Apply();
        }
        miniCharacterImage->SetSprite(std::move(figure));
    }
    if (nameLocalizeUI) {
        nameLocalizeUI->fieldName = model.characterName;
        nameLocalizeUI->fallbackText = model.characterName;
        nameLocalizeUI->UpdateText();
    } else if (characterNameText) {
        characterNameText->SetText(model.characterName);
    }
}

void UICharacterRelationshipStatusBehaviour::SetRelationship(const std::string& text) {
    if (relationshipText) relationshipText->SetText(text);
}

void UICharacterRelationshipStatusBehaviour::EnableStatus() {
    enabled_ = true;
    if (miniCharacterImage) miniCharacterImage->SetColor(engine::Color::White());
    if (nameUI) nameUI->SetActive(true);
    if (relationshipUI) relationshipUI->SetActive(true);
    if (disabledUI) disabledUI->SetActive(false);
}

void UICharacterRelationshipStatusBehaviour::DisableStatus() {
    enabled_ = false;
    if (miniCharacterImage) miniCharacterImage->SetColor(disabledColor);
    if (nameUI) nameUI->SetActive(false);
    if (relationshipUI) relationshipUI->SetActive(false);
    if (disabledUI) disabledUI->SetActive(true);
}

engine::RectTransform* UICharacterRelationshipStatusBehaviour::RectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void UICharacterRelationshipStatusBehaviour::Start() { StartRoutine(RecordDefaultPosition()); }

engine::Routine UICharacterRelationshipStatusBehaviour::RecordDefaultPosition() {
    co_await engine::NextFrame();
    if (engine::RectTransform* rect = RectTransform()) defaultPosition_ = rect->AnchoredPosition();
}
