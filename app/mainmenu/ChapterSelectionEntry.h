#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class Scene;
class Transform;
} // namespace engine
class ChapterSelectionController;
class PlayerAccountRecordAsset;
class UIMenu;

// The main menu's way into the chapter selection: the core button "ChapterSelectionButton"
// opens the screen's menu. Build makes the screen and puts this on the button.
class ChapterSelectionEntry : public engine::Component {
public:
    static constexpr const char* BUTTON_NAME = "ChapterSelectionButton";
    static constexpr const char* PANEL_NAME = "ChapterSelection";

    // Settings.
    engine::Button* chapterSelectionButton = nullptr;
    UIMenu* chapterSelectionMenu = nullptr;

    // Builds the screen for the menu's `controller` and `account`, and binds the core
    // button found under `coreButtons` (the menu's button groups, still asleep, so the
    // binding wakes with its fields set). Returns the screen's menu.
    static UIMenu* Build(engine::Scene& scene, engine::Transform* coreButtons, ChapterSelectionController* controller,
                         PlayerAccountRecordAsset* account);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection clickConnection;
};
