/*
 * Gives a scene its shared services and finds them again afterwards. Build makes sure of the kept
 * root and the text assets first, settles the language, and only then creates the scene's own
 * objects. Find has no record of what Build returned: it looks the root up by ROOT_NAME and reads
 * the components from there, so both must agree on that name and on where each component sits.
 */
#include "app/GameSceneServices.h"

#include <memory>
#include <string>
#include <utility>

#include "app/GameRoot.h"
#include "app/audio/AudioController.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/localisation/TextEmojiAtlas.h"
#include "dialogue/text/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/buttons/UIButtonClickEffectModel.h"
#include "ui/buttons/UIButtonController.h"

namespace {

// The click sounds of the button categories.
void AddButtonSounds(engine::GameObject& root) {
    auto* sounds = root.AddComponent<UIButtonController>();
    const std::pair<UIButtonCategory, const char*> clicks[] = {
        {UIButtonCategory::Default, "Click"},
        {UIButtonCategory::Default_UI_Back, "Cancel"},
        {UIButtonCategory::MainMenu_Core, "Confirm"},
    };
    for (const auto& [category, sound] : clicks) {
        auto model = std::make_shared<UIButtonClickEffectModel>();
        model->uIButtonCategory = category;
        // "Click" becomes "Assets/Audio/SFX/Click.wav". The extension is added without a check, so
        // the names in the table must not carry one.
        model->clickSound = engine::Assets::LoadNow<engine::AudioClip>(std::string(AudioController::SFX_ADDRESS) + sound +
                                                                       AudioController::SFX_EXTENSION)
                                .Shared();
        sounds->uIButtonClickEffectModels.push_back(std::move(model));
    }
}

} // namespace

GameSceneServices::Services GameSceneServices::Build(engine::Scene& scene) {
    GameRoot::Ensure(scene);
    // GameRoot::Ensure returns early once a root is kept, so later scenes rely on these calls and
    // not on the ones made while the root was built.
    LocalizationAssets::EnsureRegistered();
    TextEmojiAtlas::EnsureRegistered();
    std::shared_ptr<const dialogue::TextTable> table = LocalizationAssets::UITextTable();
    // Labels and the story's texts are filled while scenes are built, so the language is
    // chosen now; the localisation controller keeps a language already in force.
    if (dialogue::Localization::Language().empty()) {
        // A language set by --language when the scenes were registered is already in force here,
        // so the start choice does not replace it.
        dialogue::Localization::SetLanguage(LocalizationController::StartLanguage(table.get()));
    }

    engine::GameObject* root = scene.CreateGameObject(ROOT_NAME);
    root->AddComponent<engine::EventSystem>();
    // This object stands beside the root, not under it; after Find it is reached through
    // ui->systemUICanvas.
    engine::GameObject* systemObject = scene.CreateGameObject(SYSTEM_CANVAS_NAME);
    systemObject->AddComponent<engine::RectTransform>();
    auto* systemCanvas = systemObject->AddComponent<engine::Canvas>();
    systemCanvas->SetSortOrder(SYSTEM_CANVAS_ORDER);

    Services services;
    services.ui = root->AddComponent<UIController>();
    services.ui->systemUICanvas = systemCanvas;
    services.ui->textTable = table;
    services.localization = root->AddComponent<LocalizationController>();
    services.localization->supportedLanguages = table;
    AddButtonSounds(*root);
    services.dialogs = UIDialogPrefabs::BuildDialogController(scene, root->transform());
    return services;
}

GameSceneServices::Services GameSceneServices::Find(const engine::Scene& scene) {
    Services services;
    engine::GameObject* root = scene.Find(ROOT_NAME);
    if (!root) return services;
    services.ui = root->GetComponent<UIController>();
    services.localization = root->GetComponent<LocalizationController>();
    // The dialog controller is built under the root's transform, so the search goes on into the
    // children.
    services.dialogs = root->GetComponentInChildren<UIDialogController>(true);
    return services;
}
