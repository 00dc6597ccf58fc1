#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class RectTransform;
} // namespace engine

// A staggered list (usually buttons in a layout group): shown, the children move one
// after another to the places the layout group gave them and fade in; hidden, they
// leave the layout, move by `moveOffset` and fade out, again one after another.
//
// The rest places are recorded at the end of the first frame (once the layout group has
// placed the children). Show or Hide asked for before that wait for it; Hide waits two
// frames, so a Hide(true) in the component's first frame still ends with every child
// hidden. Each child needs a LayoutElement and a CanvasGroup (a child lacking either is
// logged when the component is created and only moved).
class UILayoutGroupTransitionBehaviour : public engine::Component, public IHidableUI {
public:
    // Configured fields.
    std::vector<engine::RectTransform*> layoutGroupChildren;
    engine::Vector2 moveOffset;
    float moveDuration = 0.3f;
    float moveDelay = 0.05f;

    // Raised at the start of each show and hide.
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    void Show() override;
    void Hide(bool isImmediate) override;

    bool IsInitialised() const { return isInitialised; }
    const std::vector<engine::Vector2>& ButtonAnchoredPositions() const { return buttonAnchoredPosition; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RecordRestPositions();
    engine::Routine ShowWhenInitialised();
    engine::Routine HideRoutine(bool isImmediate);
    void PlayShow();
    void PlayHide(bool isImmediate);
    // The child's recorded rest place (its current place when none was recorded).
    engine::Vector2 RestPosition(std::size_t index) const;
    void KillSequence();

    std::vector<engine::Vector2> buttonAnchoredPosition;
    std::vector<engine::LayoutElement*> layoutElements;
    std::vector<engine::CanvasGroup*> canvasGroups;
    engine::SequencePtr sequence;
    // A show or hide waiting for the rest places; a newer call replaces it.
    engine::RoutineHandle pending_;
    bool isInitialised = false;
};
