#pragma once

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

// One character's slot in a list of characters: the small happy figure, the localised
// name and a value part the kind of slot fills (a relationship, a gifting level). A
// character the list does not count yet shows only its figure, tinted `disabledColor` (a
// silhouette), with the name and value parts hidden. The owner decides what the slot
// shows and when it is disabled; the slot only shows it.
//
// Every field is a non-owning reference into the slot's own tree (its template wires
// them); `miniCharacterFitter` is optional and keeps the figure at the picture's aspect.
class UICharacterStatusSlot : public engine::Component {
public:
    // Settings.
    engine::Button* giftingStatusButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* miniCharacterImage = nullptr;
    engine::AspectRatioFitter* miniCharacterFitter = nullptr;
    engine::RichText* characterNameText = nullptr;
    engine::GameObject* nameUI = nullptr;
    // Optional: shown only while the slot is disabled (a "not met yet" mark).
    engine::GameObject* disabledUI = nullptr;
    engine::Color disabledColor = {0.30f, 0.26f, 0.36f, 1.0f};
    UILocalizedText* nameLocalizeUI = nullptr;
    // Timings of the screens that slide their slots in and out.
    float showDuration = 0.3f;
    float slideDuration = 0.4f;
    float slideOffsetX = 120.0f;

    // Shows `model`'s character: its happy figure at the picture's aspect and its name,
    // which then follows language changes.
    void Initialise(const StoryCharacterUIModel& model);
    void EnableStatus();
    void DisableStatus();

    engine::RectTransform* RectTransform() const;
    // Where the slot rests, taken one frame after it starts (once layouts have placed it).
    engine::Vector2 UiDefaultAnchordedPosition() const { return defaultPosition_; }
    bool HasDefaultPosition() const { return hasDefaultPosition_; }
    int CharacterID() const { return characterID_; }
    bool IsStatusEnabled() const { return enabled_; }

    void Start() override;

protected:
    // The part that shows the slot's value, hidden with the name while disabled.
    virtual engine::GameObject* ValueUI() const = 0;

private:
    engine::Routine RecordDefaultPosition();
    void ShowParts(bool enabled);

    int characterID_ = -1;
    bool enabled_ = true;
    bool hasDefaultPosition_ = false;
    engine::Vector2 defaultPosition_ {};
};
