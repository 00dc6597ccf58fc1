/*
 * Assembles the story's response menu from the generic dialogue panel. MenuParts returns factories
 * that the panel builder calls to create the menu component and its buttons, each button with a
 * payment behaviour and a hidden lock badge. AddControllers then puts the component that enables
 * or disables the tagged choices on the runtime's object, and creates the account manager that
 * payments go through.
 */
#include "story/responses/StoryResponseMenuPrefab.h"

#include <memory>
#include <string>

#include "economy/PlayerAccountManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "records/GameRecordAssets.h"
#include "story/context/StorySceneContext.h"
#include "story/responses/CustomUIMenuPanel.h"
#include "story/responses/DiamondDialogueResponseBehaviour.h"
#include "story/responses/DialogueResponseController.h"
#include "story/responses/LockableUIResponseButton.h"
#include "ui/UIStyle.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> LoadLockSprite() {
    std::string path = (Assets::ContentDirFromEnvironment() / StoryResponseMenuPrefab::LOCK_PICTURE).string();
    std::shared_ptr<Sprite> sprite = Sprite::Load(path);
    if (!sprite) Log::Warning("The padlock picture " + path + " is missing; locked choices show the diamond only.");
    return sprite;
}

// The badge sits half over the button's left edge, clear of the centred label.
GameObject* AddLockBadge(Transform* button, const std::shared_ptr<Sprite>& sprite) {
    // Measured from the button's centre: minus half the width is the left edge, and 8 more moves
    // the badge slightly inwards.
    float x = -UIDialoguePanelPrefab::RESPONSE_WIDTH * 0.5f + 8.0f;
    RectTransform* rect = UIStyle::AddRect(button, "Lock", {x, 0.0f}, {StoryResponseMenuPrefab::LOCK_SIZE, StoryResponseMenuPrefab::LOCK_SIZE});
    // Without a picture the badge is still created, only empty, so lockImage is valid in either
    // case.
    if (sprite) {
        auto* image = rect->gameObject()->AddComponent<Image>(sprite);
        image->SetPreserveAspect(true);
        // Taps on the badge must reach the button beneath it.
        image->SetRaycastTarget(false);
    }
    // Matches the button's initial unlocked state; SetIsLocked shows the badge later.
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

GameObject* BuildLockable(Transform* parent, const std::shared_ptr<Sprite>& lock) {
    LockableUIResponseButton* lockable = nullptr;
    // The panel builder makes the button and calls back for its component. The callback also
    // stores the pointer in the local variable, which it captures by reference, so it has to run
    // before BuildResponseButton returns.
    GameObject* object = UIDialoguePanelPrefab::BuildResponseButton(parent, [&lockable](GameObject& built) {
        lockable = built.AddComponent<LockableUIResponseButton>();
        built.AddComponent<DiamondDialogueResponseBehaviour>();
        return lockable;
    });
    // Added after the build, because the badge needs the finished object as its parent.
    if (lockable) lockable->lockImage = AddLockBadge(object->transform(), lock);
    return object;
}

} // namespace

GameObject* StoryResponseMenuPrefab::BuildLockableButton(Transform* parent) { return BuildLockable(parent, LoadLockSprite()); }

UIDialoguePanelPrefab::MenuParts StoryResponseMenuPrefab::MenuParts() {
    UIDialoguePanelPrefab::MenuParts parts;
    parts.addMenu = [](GameObject& object) -> UIResponseMenuPanel* { return object.AddComponent<CustomUIMenuPanel>(); };
    // One picture for every button of the scene.
    std::shared_ptr<Sprite> lock = LoadLockSprite();
    // The sprite is captured by value, so the factory shares its ownership and can be called long
    // after this function has returned.
    parts.buttonTemplate = [lock](Transform* parent) { return BuildLockable(parent, lock); };
    return parts;
}

void StoryResponseMenuPrefab::AddControllers(Scene& scene, GameObject& runtime, StorySceneContext& context) {
    auto* controller = runtime.AddComponent<DialogueResponseController>();
    controller->chapterRecordAsset = context.chapterRecordAsset;
    // Set explicitly, so the controller listens to the context's runtime instead of falling back
    // to the global one.
    controller->dialogueSystem = &context.System();
    PlayerAccountRecordAsset* account = context.playerAccountRecordAsset;
    if (!account) account = &GameRecordAssets::Shared().playerAccountRecordAsset;
    scene.CreateGameObject("Player Account Manager")->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset = account;
}
