/*
 * Animates a list of children in and out with one tween sequence at a time. Awake collects each
 * child's components, and Start records the rest positions that both animations aim at. Show and
 * Hide replace any waiting request, and PlayShow and PlayHide replace the running sequence, so the
 * latest call wins.
 */
#include "ui/UILayoutGroupTransitionBehaviour.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void UILayoutGroupTransitionBehaviour::Awake() {
    layoutElements.clear();
    canvasGroups.clear();
    for (RectTransform* child : layoutGroupChildren) {
        LayoutElement* element = child ? child->gameObject()->GetComponent<LayoutElement>() : nullptr;
        CanvasGroup* group = child ? child->gameObject()->GetComponent<CanvasGroup>() : nullptr;
        if (child && (!element || !group)) {
            Log::Warning(Format("UILayoutGroupTransitionBehaviour on {0}: {1} needs a LayoutElement and a CanvasGroup",
                                gameObject()->Name(), child->gameObject()->Name()));
        }
        // Nulls are stored too, so that index i means the same child in all the lists.
        layoutElements.push_back(element);
        canvasGroups.push_back(group);
    }
}

void UILayoutGroupTransitionBehaviour::Start() { StartRoutine(RecordRestPositions()); }

void UILayoutGroupTransitionBehaviour::OnDestroy() { KillSequence(); }

Routine UILayoutGroupTransitionBehaviour::RecordRestPositions() {
    co_await EndOfFrame();
    buttonAnchoredPosition.clear();
    for (RectTransform* child : layoutGroupChildren) {
        // A missing child gets a zero entry to keep the indices aligned.
        buttonAnchoredPosition.push_back(child ? child->AnchoredPosition() : Vector2{});
    }
    isInitialised = true;
}

// The index must be within layoutGroupChildren; only the recorded list is checked for length.
Vector2 UILayoutGroupTransitionBehaviour::RestPosition(std::size_t index) const {
    if (index < buttonAnchoredPosition.size()) return buttonAnchoredPosition[index];
    RectTransform* child = layoutGroupChildren[index];
    return child ? child->AnchoredPosition() : Vector2{};
}

void UILayoutGroupTransitionBehaviour::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UILayoutGroupTransitionBehaviour::Show() {
    StopRoutine(pending_);
    if (isInitialised) {
        PlayShow();
    } else {
        pending_ = StartRoutine(ShowWhenInitialised());
    }
}

Routine UILayoutGroupTransitionBehaviour::ShowWhenInitialised() {
    co_await WaitUntil([this] { return isInitialised; });
    PlayShow();
}

void UILayoutGroupTransitionBehaviour::PlayShow() {
    KillSequence();
    sequence = Tweens::NewSequence();
    OnShow.Invoke();
    for (std::size_t i = 0; i < layoutGroupChildren.size(); ++i) {
        RectTransform* child = layoutGroupChildren[i];
        if (!child) continue;
        // With the default timings the third child starts at 2 * 0.05 = 0.10 s and arrives at 0.40
        // s.
        float at = static_cast<float>(i) * moveDelay;
        sequence->Insert(at, Tweens::AnchorPos(*child, RestPosition(i), moveDuration));
        if (CanvasGroup* group = canvasGroups[i]) {
            // Inserted at 0 but delayed by the same time, so the fade runs together with the
            // child's move.
            sequence->Insert(0.0f, Tweens::Fade(*group, 1.0f, moveDuration)->SetDelay(at));
            group->SetBlocksRaycasts(true);
        }
    }
    // Children rejoin the layout only after arriving; earlier, the layout group would fight the
    // tweens over their positions.
    sequence->SetTarget(this).OnComplete([this] {
        for (LayoutElement* element : layoutElements) {
            if (element) element->SetIgnoreLayout(false);
        }
    });
}

void UILayoutGroupTransitionBehaviour::Hide(bool isImmediate) {
    StopRoutine(pending_);
    // Even an immediate hide goes through the routine, so a later Show can cancel one that is
    // still waiting.
    pending_ = StartRoutine(HideRoutine(isImmediate));
}

Routine UILayoutGroupTransitionBehaviour::HideRoutine(bool isImmediate) {
    if (!isInitialised) {
        co_await NextFrame();
        co_await NextFrame();
    }
    PlayHide(isImmediate);
}

void UILayoutGroupTransitionBehaviour::PlayHide(bool isImmediate) {
    KillSequence();
    sequence = Tweens::NewSequence();
    OnHide.Invoke();
    for (std::size_t i = 0; i < layoutGroupChildren.size(); ++i) {
        RectTransform* child = layoutGroupChildren[i];
        if (!child) continue;
        // Taken out of the layout first, so the group does not pull the child back while it moves.
        if (LayoutElement* element = layoutElements[i]) element->SetIgnoreLayout(true);
        float at = static_cast<float>(i) * moveDelay;
        // The target is based on the rest position, not the current one, so repeated hides do not
        // drift further away.
        sequence->Insert(at, Tweens::AnchorPos(*child, RestPosition(i) + moveOffset, moveDuration));
        if (CanvasGroup* group = canvasGroups[i]) {
            group->SetBlocksRaycasts(false);
            sequence->Insert(0.0f, Tweens::Fade(*group, 0.0f, moveDuration)->SetDelay(at));
        }
    }
    sequence->SetTarget(this);
    // Jumps to the end state: every child offset and, where it has a CanvasGroup, transparent.
    if (isImmediate) sequence->Complete();
}
