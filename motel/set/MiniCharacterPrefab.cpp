/*
 * Assembles a figure's object tree from its model and links its components by plain pointers. Part
 * pictures are loaded from their content paths and hung as child objects at their joints, and the
 * visual keeps the renderers. One animator is shared by the visual, the movement and the
 * controller, so it is added before the links to it are made. A tap goes from the tap target to
 * the controller, which is also what the caller gets back.
 */
#include "motel/set/MiniCharacterPrefab.h"

#include <string>

#include "engine/animator/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "motel/set/MiniCharacterController.h"
#include "motel/set/MiniCharacterModel.h"
#include "motel/set/MiniCharacterMovement.h"
#include "motel/set/MiniCharacterTapTarget.h"
#include "motel/set/MiniCharacterVisual.h"

using namespace engine;

namespace {

// The model's lists can have any length. Anything but exactly two values gives the fallback, so a
// pivot with a single number becomes the centre, {0.5, 0.5}.
Vector2 PairOf(const std::vector<float>& values, Vector2 fallback) {
    return values.size() == 2 ? Vector2{values[0], values[1]} : fallback;
}

std::shared_ptr<const Sprite> LoadPart(const std::string& relative, Vector2 pivot, float pixelsPerUnit) {
    // An empty path gives no sprite, yet AddPart still creates the child and its renderer, so the
    // visual's pointer to that part is set.
    if (relative.empty()) return nullptr;
    return Sprite::Load((Assets::ContentDirFromEnvironment() / relative).string(), pivot, pixelsPerUnit);
}

SpriteRenderer* AddPart(Transform& rig, const char* name, const MiniCharacterPart& part, float pixelsPerUnit) {
    GameObject* object = rig.gameObject()->CreateChild(name);
    const Vector2 position = PairOf(part.position, {0.0f, 0.0f});
    object->transform()->SetLocalPosition({position.x, position.y, 0.0f});
    return object->AddComponent<SpriteRenderer>(LoadPart(part.sprite, PairOf(part.pivot, {0.5f, 0.5f}), pixelsPerUnit));
}

} // namespace

MiniCharacterController* MiniCharacterPrefab::Instantiate(
    const MiniCharacterModel& model, Transform& parent, std::shared_ptr<const AnimatorController> animatorController) {
    GameObject* root = parent.gameObject()->CreateChild("MiniCharacter_" + std::to_string(model.CharacterID()));
    GameObject* rig = root->CreateChild(RIG_NAME);
    // A scale of zero or less falls back to 100, at which a picture 200 pixels tall measures 2
    // units.
    const float ppu = model.pixelsPerUnit > 0.0f ? model.pixelsPerUnit : 100.0f;
    const MiniCharacterParts& parts = model.parts;

    auto* visual = root->AddComponent<MiniCharacterVisual>();
    // The shadow stays on the ground, out of the rig that hops.
    if (!model.shadow.sprite.empty())
        visual->spriteRenderer_shadow = AddPart(*root->transform(), "Shadow", model.shadow, ppu);
    // Created back to front, so that equal orders (never on one figure) would still stack right.
    visual->spriteRenderer_backHair = AddPart(*rig->transform(), "BackHair", parts.backHair, ppu);
    visual->spriteRenderer_armL = AddPart(*rig->transform(), "ArmL", parts.armL, ppu);
    visual->spriteRenderer_legL = AddPart(*rig->transform(), "LegL", parts.legL, ppu);
    visual->spriteRenderer_legR = AddPart(*rig->transform(), "LegR", parts.legR, ppu);
    visual->spriteRenderer_body = AddPart(*rig->transform(), "Body", parts.body, ppu);
    visual->spriteRenderer_head = AddPart(*rig->transform(), "Head", parts.head, ppu);
    visual->spriteRenderer_face = AddPart(*rig->transform(), "Face", parts.face, ppu);
    visual->spriteRenderer_armR = AddPart(*rig->transform(), "ArmR", parts.armR, ppu);
    // Takes the pivot of the normal face, so that swapping the two pictures keeps the face on the
    // same joint.
    visual->hurtFaceSprite = LoadPart(model.hurtFaceSprite, PairOf(parts.face.pivot, {0.5f, 0.5f}), ppu);

    auto* animator = root->AddComponent<Animator>();
    if (animatorController) animator->SetController(std::move(animatorController));
    visual->animator = animator;

    auto* movement = root->AddComponent<MiniCharacterMovement>();
    movement->animator = animator;
    movement->walkVelocity = WALK_VELOCITY;
    movement->runVelocity = RUN_VELOCITY;

    auto* controller = root->AddComponent<MiniCharacterController>();
    controller->animator = animator;
    controller->movement = movement;
    controller->hurtRecoveryDuration = HURT_RECOVERY_DURATION;

    root->AddComponent<MiniCharacterTapTarget>()->controller = controller;
    // Sorts the parts right away from the root's height, without waiting for the visual's first
    // LateUpdate.
    visual->UpdateSortingOrder(root->transform()->Position().y);
    return controller;
}
