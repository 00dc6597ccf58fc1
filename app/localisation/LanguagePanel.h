#pragma once

#include <vector>

namespace engine {
class Button;
class Transform;
} // namespace engine
class LocalizationController;
class LocalizationView;
class UIOverlayDefault;

// Builds the language panel of the settings screen, as authored: a pop-up (a scaled
// overlay) titled in the current language with one button per offered language, each
// labelled in its own language, the language in force filled with the accent colour;
// and the LocalizationView that opens the panel from `openButton` and wires the
// buttons. The objects belong to `parent`'s scene; the returned pointers are
// non-owning.
class LanguagePanel {
public:
    struct Parts {
        UIOverlayDefault* overlay = nullptr;
        std::vector<engine::Button*> languageButtons;
        LocalizationView* view = nullptr;
    };

    static Parts Build(engine::Transform* parent, LocalizationController* controller, engine::Button* openButton);
};
