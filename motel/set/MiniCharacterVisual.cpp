/*
 * Keeps a figure's renderers sorted by its height and swaps its face on the animator's cues.
 * LateUpdate turns the world y into a base order and spreads the parts over it, while Start stores
 * the normal face and ties ShowHurtFace to both cues.
 */
#include "motel/set/MiniCharacterVisual.h"

#include <cmath>

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

void SetOrder(SpriteRenderer* renderer, int order) {
    if (renderer) renderer->SetSortingOrder(order);
}

} // namespace

int MiniCharacterVisual::SortingOrderBase(float positionY) {
    // Steps of ten keep neighbouring heights apart: y -1.5 gives 1500, so the parts take 1500 to
    // 1507 and the shadow 1499, while a figure 0.01 lower starts at 1510.
    return -10 * static_cast<int>(std::lround(positionY * 100.0f));
}

void MiniCharacterVisual::UpdateSortingOrder(float positionY) {
    const int base = SortingOrderBase(positionY);
    SetOrder(spriteRenderer_shadow, base - 1);
    SetOrder(spriteRenderer_backHair, base);
    SetOrder(spriteRenderer_armL, base + 1);
    SetOrder(spriteRenderer_legL, base + 2);
    SetOrder(spriteRenderer_legR, base + 3);
    SetOrder(spriteRenderer_body, base + 4);
    SetOrder(spriteRenderer_head, base + 5);
    SetOrder(spriteRenderer_face, base + 6);
    SetOrder(spriteRenderer_armR, base + 7);
}

void MiniCharacterVisual::ShowHurtFace(bool hurt) {
    if (!spriteRenderer_face) return;
    // Covers a call that comes before Start has stored the normal face.
    if (!faceSprite) faceSprite = spriteRenderer_face->GetSprite();
    const std::shared_ptr<const Sprite>& shown = hurt && hurtFaceSprite ? hurtFaceSprite : faceSprite;
    if (spriteRenderer_face->GetSprite() != shown) spriteRenderer_face->SetSprite(shown);
}

void MiniCharacterVisual::Start() {
    if (spriteRenderer_face) faceSprite = spriteRenderer_face->GetSprite();
    if (!animator) return;
    animator->SetCueReceiver(HURT_FACE_CUE, [this](const AnimationCue&) { ShowHurtFace(true); });
    animator->SetCueReceiver(FACE_CUE, [this](const AnimationCue&) { ShowHurtFace(false); });
}

void MiniCharacterVisual::LateUpdate() { UpdateSortingOrder(transform()->Position().y); }
