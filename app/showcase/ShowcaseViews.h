#pragma once

#include <string>

#include "ui/UIOverlayAnimation.h"

namespace engine {
class Transform;
} // namespace engine
class AdvancedButton;
class UIMenuDefault;
class UIOverlayDefault;

// The views of the showcase, built as an editor would author them, each under `parent`
// with its own canvas (which hides it while closed; nested canvases draw in sibling
// order, so a view built later lies over one built earlier): full-screen menus that slide in over a dimmed
// screen, and a scaled pop-up. Texts are keys of the UI text table, localised. The
// returned pointers are non-owning; the objects belong to `parent`'s scene.
class ShowcaseViews {
public:
    struct Menu {
        UIMenuDefault* menu = nullptr;
        // The menu's back button (also its UIMenuDefault::backButton).
        AdvancedButton* backButton = nullptr;
        // The menu's action button, labelled `actionKey`; null without one.
        AdvancedButton* actionButton = nullptr;
    };

    // A menu whose panel of `panelSize` rests at `panelPosition` (from the screen's centre).
    static Menu BuildMenu(engine::Transform* parent, const std::string& name, engine::Vector2 panelSize,
                          engine::Vector2 panelPosition, UIOverlayAnimation::SlideDirection from, const std::string& titleKey,
                          const std::string& bodyKey, const std::string& actionKey = {});

    struct PopUp {
        UIOverlayDefault* overlay = nullptr;
        AdvancedButton* okButton = nullptr;
    };

    // A pop-up with a title, a message, an OK button and a close button, both of which
    // close it.
    static PopUp BuildPopUp(engine::Transform* parent, const std::string& name,
                            const std::string& titleKey, const std::string& bodyKey);
};
