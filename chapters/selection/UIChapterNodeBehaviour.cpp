/*
 * Runs one chapter's node panel: it has the graph drawn, routes taps on its nodes to the chapter
 * selection controller, and fades the panel in and out. Show and Hide share a single sequence, and
 * each finishes the previous one before starting its own. Both use the canvas group and rest
 * position gathered in Awake, so Awake must run first.
 */
#include "chapters/selection/UIChapterNodeBehaviour.h"

#include "chapters/ChapterSelectionController.h"
#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "chapters/selection/AnchorSlide.h"
#include "economy/UICharacterRelationshipResetButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void UIChapterNodeBehaviour::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    if (uiCharacterRelationshipResetButton) {
        resetButtonRectTransform = dynamic_cast<RectTransform*>(uiCharacterRelationshipResetButton->transform());
        // Read before the Hide below moves the button, since both slides take their targets from
        // this position.
        if (resetButtonRectTransform) resetButtonRestPosition = resetButtonRectTransform->AnchoredPosition();
    }
    Hide(true);
}

void UIChapterNodeBehaviour::OnDestroy() {
    if (sequence) sequence->Kill();
}

void UIChapterNodeBehaviour::Initialise(ChapterNodeModel* startingChapterNodeModel) {
    CreateNodeGraph(startingChapterNodeModel);
}

void UIChapterNodeBehaviour::CreateNodeGraph(ChapterNodeModel* startingChapterNodeModel) {
    // Without a graph or a start node the panel stays empty and nothing is subscribed.
    if (!chapterSelectionGraphBehaviour || !startingChapterNodeModel) return;
    chapterSelectionGraphBehaviour->Build(startingChapterNodeModel);
    // Section nodes start their section; game-over nodes only show that ending was seen.
    for (ChapterSelectNodeBehaviour* node : chapterSelectionGraphBehaviour->DrawnNodeList()) {
        nodeConnections.push_back(node->OnButtonClicked.Subscribe(
            [](GameObject*, ChapterID id) { ChapterSelectionController::LoadChapter(id); }));
    }
}

// Jumps a running sequence to its end state, so the next one starts from a settled panel and not
// from a half-finished fade.
void UIChapterNodeBehaviour::CompleteSequence() {
    if (sequence && sequence->IsActive()) sequence->Complete();
    sequence.reset();
}

void UIChapterNodeBehaviour::Show() {
    CompleteSequence();
    isShown = true;
    sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    sequence->Append(Tweens::Fade(*canvasGroup, 1.0f, hideDuration));
    if (resetButtonRectTransform) {
        sequence->Insert(RESET_BUTTON_DELAY, AnchorSlide::X(*resetButtonRectTransform, resetButtonRestPosition.x, hideDuration));
    }
    // Touchable once it has faded in.
    sequence->InsertCallback(hideDuration, [group = canvasGroup] {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    });
}

void UIChapterNodeBehaviour::Hide(bool isImmediate) {
    // Must come before touch is switched off, because finishing a Show may run its callback that
    // switches touch on.
    CompleteSequence();
    isShown = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    sequence->Append(Tweens::Fade(*canvasGroup, 0.0f, hideDuration));
    if (resetButtonRectTransform) {
        // The hidden place mirrors the rest position: a button resting at x = -90 slides to 90.
        sequence->Insert(0.0f, AnchorSlide::X(*resetButtonRectTransform, -resetButtonRestPosition.x, hideDuration));
    }
    if (isImmediate) CompleteSequence();
}
