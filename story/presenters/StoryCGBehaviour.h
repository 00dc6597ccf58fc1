#pragma once

#include <string>

#include "content/story/StoryCGAnimationType.h"
#include "content/story/StoryCGFocusPoint.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Sequence.h"

class StoryCGModel;
class TransformAspectRatioFitter;
namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

// One CG (full-screen story picture) of the story scene; the scene controller makes one
// copy per CG from the template and keeps it for the whole scene, parked below the view
// while hidden. The picture is fitted to the visual camera's view by the fitter on this
// object. Layer 1 shows the still picture at its focus point; a panning CG first slides a
// zoomed copy (the background renderer) across the view, then cross-fades to layer 1
// while layer 2 (the template's flash) flares up and fades away.
//
// The renderers, animator and fitter are parts of this object's tree (the template
// wires them); the component does not own them. The model is only read.
class StoryCGBehaviour : public engine::Component {
public:
    using AnimationType = StoryCGAnimationType;
    using FocusPoint = StoryCGFocusPoint;

    // Settings.
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* spriteRendererBG = nullptr;
    engine::SpriteRenderer* spriteRendererLayer1 = nullptr;
    engine::SpriteRenderer* spriteRendererLayer2 = nullptr;
    engine::SpriteRenderer* spriteRendererLayer3 = nullptr;
    engine::SpriteRenderer* spriteRendererLayer4 = nullptr;
    TransformAspectRatioFitter* transformAspectRatioFitter = nullptr;
    // Scale of the panning copy.
    float zoomInScale = 1.2f;
    // Seconds of the pan.
    float moveDuration = 3.0f;

    // Takes the model's picture and fits it to a view of width x height world units.
    void Initialise(const StoryCGModel& model, float width, float height);
    void Show();
    void Hide();

    const std::string& Id() const { return id; }
    AnimationType GetAnimationType() const { return animationType; }
    FocusPoint GetFocusPoint() const { return focusPoint; }
    engine::Vector2 CameraSize() const { return cameraSize; }
    // The running show sequence (null before the first show).
    const engine::SequencePtr& Sequence() const { return sequence; }

    // Where layer 1 rests for the focus point (local units of this object).
    engine::Vector3 FocusPosition() const;

    void Start() override;
    void OnDestroy() override;

private:
    std::string id;
    engine::SequencePtr sequence;
    AnimationType animationType = AnimationType::NONE;
    FocusPoint focusPoint = FocusPoint::CENTER;
    engine::Vector2 cameraSize;
};
