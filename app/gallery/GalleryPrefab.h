#pragma once

#include <memory>
#include <vector>

namespace engine {
class Button;
class Scene;
} // namespace engine
class GalleryController;
class StoryCharacterUIModel;
class UIGallery;
class UIGalleryCGPanel;
class UIMenu;

// The gallery as an editor would author it, built by code on a canvas of its own over the
// screen it opens from (so whatever that screen brings forward stays under it): the
// category screen (five portrait cards over a drifting dusk background, a back button),
// the CG panel (the route's character, the name on the back button, a scrolling grid of
// tiles from a pool, a friendly note when a category has none) and the full-screen view
// of one CG. Both screens are menus of the menu stack; `openButton` (may be null) pushes
// the gallery. The controller that loads the CG models sits on the gallery's root.
//
// Names for scripted taps: GalleryCategory_0..4, GalleryBackButton, CGPanelBackButton,
// GalleryItem_<CG id>, GalleryFocusExitButton.
class GalleryPrefab {
public:
    static constexpr const char* OBJECT_NAME = "Gallery";
    // Over the main menu, under its tour and the dialogs.
    static constexpr int CANVAS_ORDER = 20;
    // The main menu's button that opens it.
    static constexpr const char* MENU_BUTTON_NAME = "GalleryButton";
    static constexpr const char* CATEGORY_BUTTON_PREFIX = "GalleryCategory_";
    static constexpr const char* BACK_BUTTON_NAME = "GalleryBackButton";
    static constexpr const char* CG_PANEL_BACK_BUTTON_NAME = "CGPanelBackButton";
    static constexpr const char* FOCUS_EXIT_BUTTON_NAME = "GalleryFocusExitButton";
    // The common route's card: June's portrait under this name.
    static constexpr const char* COMMON_CATEGORY_NAME = "GALLERY_CATEGORY_COMMON";

    struct Parts {
        GalleryController* controller = nullptr;
        UIGallery* gallery = nullptr;
        UIMenu* menu = nullptr;
        UIGalleryCGPanel* cgPanel = nullptr;
        UIMenu* cgPanelMenu = nullptr;
    };

    static Parts Build(engine::Scene& scene, engine::Button* openButton);

    // The five categories' faces, index = category: June's model named as the common
    // route, then the four route characters' models (null where the content lacks one).
    static std::vector<std::shared_ptr<const StoryCharacterUIModel>> CategoryModels();
};
