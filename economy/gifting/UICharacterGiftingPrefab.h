#pragma once

#include <memory>
#include <vector>

namespace engine {
class Button;
class Scene;
} // namespace engine
class CharacterGiftingController;
class GiftingItemCatalog;
class StoryCharacterUIModel;
class UICharacterGiftingPanel;
class UICharacterGiftingSelectionPanel;
class UIMenu;

// The gifting screens as an editor would author them, built by code on a canvas of their
// own over the screen they open from: the gifting screen (one card per route character
// over a drifting dusk background, a back button) and one character's gifting page (the
// figure, the level and its bar, the grid of gifts held, the send button and the
// confirmation box). Both are menus of the menu stack; `openButton` (may be null)
// pushes the gifting screen. The catalogue and the scene's gifting controller (on the
// shared gifting record) sit on the screens' root.
//
// Names for scripted taps: GiftingSlot_<character id>, GiftingItem_<item id>_<n>,
// GiftingSendButton, GiftingConfirmButton, GiftingCancelButton,
// GiftingSelectionBackButton, GiftingBackButton.
class UICharacterGiftingPrefab {
public:
    static constexpr const char* OBJECT_NAME = "Gifting";
    // Over the main menu, under its tour and the dialogs.
    static constexpr int CANVAS_ORDER = 20;
    // The main menu's entrance.
    static constexpr const char* MENU_BUTTON_NAME = "GiftingButton";
    static constexpr const char* SLOT_PREFIX = "GiftingSlot_";
    static constexpr const char* SEND_BUTTON_NAME = "GiftingSendButton";
    static constexpr const char* CONFIRM_BUTTON_NAME = "GiftingConfirmButton";
    static constexpr const char* CANCEL_BUTTON_NAME = "GiftingCancelButton";
    static constexpr const char* SELECTION_BACK_BUTTON_NAME = "GiftingSelectionBackButton";
    static constexpr const char* BACK_BUTTON_NAME = "GiftingBackButton";

    struct Parts {
        GiftingItemCatalog* catalog = nullptr;
        CharacterGiftingController* controller = nullptr;
        UICharacterGiftingPanel* panel = nullptr;
        UIMenu* menu = nullptr;
        UICharacterGiftingSelectionPanel* selectionPanel = nullptr;
        UIMenu* selectionMenu = nullptr;
    };

    static Parts Build(engine::Scene& scene, engine::Button* openButton);

    // The route characters' models in slot order (null where the content lacks one).
    static std::vector<std::shared_ptr<const StoryCharacterUIModel>> CharacterModels();
};
