#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

namespace engine {
class AspectRatioFitter;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class RichText;
} // namespace engine
class StoryCharacterUIModel;
class UILocalizedText;

// One character's slot on the gifting screen: the small happy figure, the localised name
// and the gifting level ("MAX" at the top level). A character without a gifting record
// shows only its figure, tinted `disabledColor`, with the name and level parts hidden.
// The screen decides what the slot shows; the slot only shows it. Every field is a
// non-owning reference into the slot's own tree; `miniCharacterFitter` is optional.
class UICharacterGiftingStatusBehaviour : public engine::Component {
public:
    static constexpr const char* MAX_TEXT = "MAX";

    // Settings.
    engine::Button* giftingStatusButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* miniCharacterImage = nullptr;
    engine::AspectRatioFitter* miniCharacterFitter = nullptr;
    engine::RichText* characterNameText = nullptr;
    engine::RichText* giftingLvText = nullptr;
    engine::GameObject* nameUI = nullptr;
    engine::GameObject* giftingLvUI = nullptr;
    // Optional: shown only while the slot is disabled.
    engine::GameObject* disabledUI = nullptr;
    engine::Color disabledColor = {0.30f, 0.26f, 0.36f, 1.0f};
    UILocalizedText* nameLocalizeUI = nullptr;
    float showDuration = 0.3f;
    float slideDuration = 0.4f;
    float slideOffsetX = 160.0f;

    // The character's figure at its picture's aspect and its name (which then follows
    // language changes).
    void Initialise(const StoryCharacterUIModel& model);
    // "MAX" at the top level, otherwise the number.
    void SetGiftingLv(int giftingLv);
    void EnableStatus();
    void DisableStatus();

    engine::RectTransform* RectTransform() const;
    // Where the slot rests, taken one frame after it starts (once layouts have placed it).
    engine::Vector2 UiDefaultAnchordedPosition() const { return defaultPosition_; }
    bool HasDefaultPosition() const { return hasDefaultPosition_; }
    int CharacterID() const { return characterID_; }
    bool IsStatusEnabled() const { return enabled_; }

    // The text a level shows as.
    static std::string LevelText(int giftingLv);

    void Start() override;

private:
    engine::Routine RecordDefaultPosition();

    int characterID_ = -1;
    bool enabled_ = true;
    bool hasDefaultPosition_ = false;
    engine::Vector2 defaultPosition_ {};
};
