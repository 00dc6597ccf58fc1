/*
 * Connects a button of the main menu to the chapter selection screen. Build creates the screen,
 * searches the button tree and puts this component on the button it finds; the click subscription
 * then lives from OnEnable to OnDisable.
 */
#include "app/mainmenu/ChapterSelectionEntry.h"

#include "chapters/selection/ChapterSelectionPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/UIMenuDefault.h"

namespace {

// Searches depth first, the object itself before its children. An object with the right name but
// no Button does not end the search; its children are tried next.
engine::Button* FindButton(engine::Transform& transform) {
    if (transform.gameObject()->Name() == ChapterSelectionEntry::BUTTON_NAME) {
        if (auto* button = transform.gameObject()->GetComponent<engine::Button>()) return button;
    }
    for (engine::Transform* child : transform.Children()) {
        if (engine::Button* found = FindButton(*child)) return found;
    }
    return nullptr;
}

} // namespace

UIMenu* ChapterSelectionEntry::Build(engine::Scene& scene, engine::Transform* coreButtons,
                                     ChapterSelectionController* controller, PlayerAccountRecordAsset* account) {
    // Built before the button is looked for, so the caller gets the menu even when there is no
    // button to open it.
    UIMenu* menu = ChapterSelectionPrefab::Build(scene, controller, account).menu;
    engine::Button* button = coreButtons ? FindButton(*coreButtons) : nullptr;
    if (!button) {
        engine::Log::Warning("The main menu has no ChapterSelectionButton; the chapter selection opens only with --panel.");
        return menu;
    }
    auto* entry = button->gameObject()->AddComponent<ChapterSelectionEntry>();
    // Both fields must be set before OnEnable runs, because it subscribes nothing while either is
    // null.
    entry->chapterSelectionButton = button;
    entry->chapterSelectionMenu = menu;
    return menu;
}

void ChapterSelectionEntry::OnEnable() {
    if (!chapterSelectionButton || !chapterSelectionMenu) return;
    clickConnection = chapterSelectionButton->OnClick().Subscribe([this] { chapterSelectionMenu->Show(true); });
}

// Without this, enabling again would have to replace a live subscription, and a click could still
// open the menu while this is disabled.
void ChapterSelectionEntry::OnDisable() { clickConnection.Disconnect(); }
