#pragma once

#include <functional>

#include "ui/dialogue/UIResponseMenuPanel.h"

namespace dialogue {
class DialogueSystem;
}
namespace engine {
class GameObject;
class Transform;
} // namespace engine

class UIDialoguePanel;
class UIResponseButton;

// Builds the dialogue panel by code as it is authored for the story scene, on the
// 1920x1080 reference canvas: a soft, translucent dark box along the bottom of the screen
// with the speaker's name on a plate over its top-left edge, the line in 46-unit type
// (never below 36 for long lines), a continue mark, a see-through full-screen continue
// button behind it, the response buttons in a column above the box, a dark layer that
// dims the stage behind the panel while a menu shows, and an empty
// "Characters" rect (behind the box) for the figures shown in the panel. The panel starts hidden and shows when a conversation opens.
class UIDialoguePanelPrefab {
public:
    static constexpr float BOX_WIDTH = 1800.0f;
    static constexpr float BOX_HEIGHT = 300.0f;
    static constexpr float BOX_BOTTOM_MARGIN = 36.0f;
    static constexpr float TEXT_SIZE = 46.0f;
    static constexpr float NAME_SIZE = 44.0f;
    static constexpr float RESPONSE_TEXT_SIZE = 44.0f;
    // No text of the panel shrinks below this, however long.
    static constexpr float MIN_TEXT_SIZE = 36.0f;
    static constexpr float RESPONSE_WIDTH = 1240.0f;
    static constexpr float RESPONSE_HEIGHT = 116.0f;
    static constexpr float RESPONSE_SPACING = 26.0f;
    static constexpr float CHARACTERS_PER_SECOND = 30.0f;
    // How dark the stage gets behind a menu (the dimmer's alpha when fully in).
    static constexpr float MENU_DIM_ALPHA = 0.5f;
    // Left edge of a response button's face to the centre of an icon placed on it.
    static constexpr float RESPONSE_ICON_INSET = 78.0f;

    // What a game puts in the response menu instead of the general parts.
    struct MenuParts {
        // Adds the menu component to the menu's object; empty: a UIResponseMenuPanel.
        std::function<UIResponseMenuPanel*(engine::GameObject& object)> addMenu;
        // Builds one button; empty: BuildResponseButton.
        UIResponseMenuPanel::Template buttonTemplate;
    };
    using AddButton = std::function<UIResponseButton*(engine::GameObject& object)>;

    // The panel under `parent` (a canvas, or a rect that covers one). `system` is the
    // runtime it serves; null: the game's one runtime.
    static UIDialoguePanel* Build(engine::Transform* parent, dialogue::DialogueSystem* system = nullptr,
                                  const MenuParts& menuParts = {});
    // The response button template: a rounded light button with a centred label and a
    // rose rim that lights while the button is highlighted.
    static engine::GameObject* BuildResponseButton(engine::Transform* parent);
    // The same button with the response component `addButton` adds (a derived button).
    static engine::GameObject* BuildResponseButton(engine::Transform* parent, const AddButton& addButton);
};
