/*
 * Finds the active UIController, caches it, and reads localised texts from its table or, failing
 * that, from the dialogue runtime's table.
 */
#include "ui/UIManager.h"

#include <set>

#include "dialogue/DialogueManager.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "ui/UIController.h"

namespace {

// The weak reference reads as null once the controller is gone, which makes Instance search again.
engine::WeakRef<UIController>& Cached() {
    static engine::WeakRef<UIController> cached;
    return cached;
}

} // namespace

UIController* UIManager::Instance() {
    if (UIController* cached = Cached().Get()) return cached;
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes) return nullptr;
    for (UIController* controller : scenes->FindObjectsOfType<UIController>()) {
        // Only a newly found controller is tested for being active; a cached one is returned for
        // as long as it exists.
        if (!controller->IsActiveAndEnabled()) continue;
        Cached() = engine::WeakRef<UIController>(controller);
        return controller;
    }
    return nullptr;
}

std::string UIManager::GetLocalizedText(std::string_view key) {
    UIController* controller = Instance();
    const dialogue::TextTable* table = controller ? controller->textTable.get() : nullptr;
    // Scenes without a table of their own share the one the app gave the runtime.
    if (!table) table = dialogue::DialogueManager::Instance().GetTextTable();
    if (!table) {
        // Many labels may ask for texts, so the warning is logged only for the first lookup that
        // finds no table.
        static bool warned = false;
        if (!warned) engine::Log::Warning("No UI text table is loaded: fixed texts show their keys");
        warned = true;
        return std::string(key);
    }
    return table->GetFieldTextForLanguage(key, dialogue::Localization::Language());
}

void UIManager::WarnNoController(std::string_view caller) {
    // The transparent comparison lets contains take the string_view without building a string on
    // each call.
    static std::set<std::string, std::less<>> warned;
    if (warned.contains(caller)) return;
    warned.emplace(caller);
    engine::Log::Warning(engine::Format("{0}: no UIController in the loaded scenes", std::string(caller)));
}
