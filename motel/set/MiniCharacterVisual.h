#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
} // namespace engine

// The pictures of a walking figure: eight part renderers ordered every frame by the
// figure's height on screen, so that whoever stands lower is drawn in front (its shadow on
// the ground, when it has one, just under them all, between two heights), and the face
// the figure pulls while it is hurt (shown and taken back by the animator's cues
// "ShowHurtFace" and "ShowFace"). The renderers are the figure's own children.
class MiniCharacterVisual : public engine::Component {
public:
    static constexpr const char* HURT_FACE_CUE = "ShowHurtFace";
    static constexpr const char* FACE_CUE = "ShowFace";

    // Settings.
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* spriteRenderer_head = nullptr;
    engine::SpriteRenderer* spriteRenderer_body = nullptr;
    engine::SpriteRenderer* spriteRenderer_face = nullptr;
    engine::SpriteRenderer* spriteRenderer_armL = nullptr;
    engine::SpriteRenderer* spriteRenderer_armR = nullptr;
    engine::SpriteRenderer* spriteRenderer_legL = nullptr;
    engine::SpriteRenderer* spriteRenderer_legR = nullptr;
    engine::SpriteRenderer* spriteRenderer_backHair = nullptr;
    engine::SpriteRenderer* spriteRenderer_shadow = nullptr;
    std::shared_ptr<const engine::Sprite> hurtFaceSprite;

    // The drawing order of whatever stands at height y: -10 x (y x 100, to the nearest
    // whole number). Decorations use the same rule.
    static int SortingOrderBase(float positionY);

    // Back hair at the base, then left arm +1, left leg +2, right leg +3, body +4,
    // head +5, face +6 and right arm +7; the shadow at base - 1.
    void UpdateSortingOrder(float positionY);
    void ShowHurtFace(bool hurt);

    void Start() override;
    // After the frame's movement.
    void LateUpdate() override;

private:
    std::shared_ptr<const engine::Sprite> faceSprite;
};
