#include "economy/gifting/UICharacterGiftingStatusBehaviour.h"

#include "content/story/StoryCharacterUIModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "records/CharacterGiftingRecordModel.h"
#include "ui/UILocalizedText.h"

void UICharacterGiftingStatusBehaviour::Initialise(const StoryCharacterUIModel& model) {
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

std::string UICharacterGiftingStatusBehaviour::LevelText(int giftingLv) {
    return giftingLv >= CharacterGiftingRecordModel::LV_MAX ? MAX_TEXT : std::to_string(giftingLv);
}

void UICharacterGiftingStatusBehaviour::SetGiftingLv(int giftingLv) {
    if (giftingLvText) giftingLvText->SetText(LevelText(giftingLv));
}

void UICharacterGiftingStatusBehaviour::EnableStatus() {
    enabled_ = true;
    if (miniCharacterImage) miniCharacterImage->SetColor(engine::Color::White());
    if (nameUI) nameUI->SetActive(true);
    if (giftingLvUI) giftingLvUI->SetActive(true);
    if (disabledUI) disabledUI->SetActive(false);
}

void UICharacterGiftingStatusBehaviour::DisableStatus() {
    enabled_ = false;
    if (miniCharacterImage) miniCharacterImage->SetColor(disabledColor);
    if (nameUI) nameUI->SetActive(false);
    if (giftingLvUI) giftingLvUI->SetActive(false);
    if (disabledUI) disabledUI->SetActive(true);
}

engine::RectTransform* UICharacterGiftingStatusBehaviour::RectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void UICharacterGiftingStatusBehaviour::Start() { StartRoutine(RecordDefaultPosition()); }

engine::Routine UICharacterGiftingStatusBehaviour::RecordDefaultPosition() {
    co_await engine::NextFrame();
    if (engine::RectTransform* rect = RectTransform()) defaultPosition_ = rect->AnchoredPosition();
    hasDefaultPosition_ = true;
}
