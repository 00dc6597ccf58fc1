#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "ui/buttons/UIButtonCategory.h"
#include "ui/theme/UITheme.h"

namespace engine {
class InputField;
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Sprite;
class Transform;
} // namespace engine
class AdvancedButton;
class UIOverlayDefault;

// Builders shared by the game's screens, as an editor would author them: a button with a
// localised label, and a scaled pop-up panel (dimmed screen, rounded panel with a shadow,
// a localised title over an accent divider, a close button in the corner) that a screen
// fills with its own content. The objects belong to `parent`'s scene; the returned
// pointers are non-owning.
class AppViews {
public:
    static constexpr float CLOSE_SIZE = 84.0f;

    struct PopUp {
        UIOverlayDefault* overlay = nullptr;
        // The panel, centred in the screen; content is placed from its centre.
        engine::RectTransform* panel = nullptr;
    };

    // A root covering the reference canvas with a canvas of its own, left inactive so
    // its views wake with every field set (the caller activates it).
    static engine::RectTransform* AddViewRoot(engine::Transform* parent, const std::string& name, engine::Canvas** canvas);

    static AdvancedButton* AddLabelledButton(engine::Transform* parent, const std::string& name,
                                             engine::Vector2 position, engine::Vector2 size, UITheme::ButtonKind kind,
                                             UIButtonCategory category, const std::string& key);
    // A rounded text field at `position` with its text, a localised placeholder and a
    // caret, written from the left or centred; the caller sets what it accepts.
    static engine::InputField* AddInputField(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size, const std::string& placeholderKey, float textSize,
                                             bool fromTheLeft);

    // A picture of the content folder ("art/title/heart.png"); null (logged) when missing.
    static std::shared_ptr<engine::Sprite> ContentSprite(const std::string& relative);
    // An object with a rect and a canvas of `sortOrder`, at the root of `scene` or under `parent`.
    static engine::GameObject* AddCanvas(engine::Scene& scene, const std::string& name, int sortOrder = 0,
                                         engine::Transform* parent = nullptr);

    // The camera and the motel at dusk behind a screen (the start screen, the menu, the
    // trial end): a 1920x1080 picture filling the view.
    static void BuildDuskBackdrop(engine::Scene& scene);

    // A pop-up titled `titleKey`, built active and hidden (the overlay hides it when it wakes).
    static PopUp BuildPopUp(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                            const std::string& titleKey);
};
