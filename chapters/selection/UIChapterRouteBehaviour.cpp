/*
 * Builds one tab's node panels from a template and moves between its row of chapter buttons and
 * those panels. Initialise fills the panel list, which SetupRecord, HideAllUIChapterNode and
 * ShowNodePanel then walk or index, so it has to run before them. The strip's slides go through
 * one tween, stopped before another is started.
 */
#include "chapters/selection/UIChapterRouteBehaviour.h"

#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "chapters/selection/AnchorSlide.h"
#include "chapters/selection/UIChapterButton.h"
#include "chapters/selection/UIChapterNodeBehaviour.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "records/ChapterRecordModel.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"

using namespace engine;

void UIChapterRouteBehaviour::Awake() {
    // Taken before any slide moves the strip; Show and Hide both derive their targets from it.
    if (relationshipButton) relationshipButtonRestPosition = relationshipButton->AnchoredPosition();
}

void UIChapterRouteBehaviour::OnDestroy() { StopTween(); }

void UIChapterRouteBehaviour::Initialise(const std::vector<ChapterNodeModel*>& startingNodesModel) {
    if (uiChapterButtons.size() < startingNodesModel.size()) {
        Log::Error(Format("The route tab {0} has {1} chapter buttons for {2} start nodes; the extra start nodes are left out.",
                          gameObject()->Name(), uiChapterButtons.size(), startingNodesModel.size()));
    }
    // Stops at the shorter of the two lists, so surplus buttons are not initialised here.
    for (std::size_t i = 0; i < startingNodesModel.size() && i < uiChapterButtons.size(); ++i) {
        UIChapterNodeBehaviour* panel = nullptr;
        GameObject* copy = startingNodesModel[i] && chapterNodePanelPrefab && chapterNodePanelParent
                               ? chapterNodePanelPrefab->Instantiate(*chapterNodePanelParent)
                               : nullptr;
        if (copy) panel = copy->GetComponent<UIChapterNodeBehaviour>();
        // A missing panel is stored as null to keep the indices aligned with the buttons: start
        // nodes A, null, C give panels A, null, C, and index 2 still opens C.
        uIChapterNodeBehaviours.push_back(panel);
        if (panel) {
            copy->SetName(Format("{0} Node Panel {1}", gameObject()->Name(), i + 1));
            panel->Initialise(startingNodesModel[i]);
        }
        if (uiChapterButtons[i]) uiChapterButtons[i]->Initialise(panel);
    }
}


void UIChapterRouteBehaviour::SetupRecord(const std::vector<std::unique_ptr<ChapterRecordModel>>& chapterRecordModels) {
    for (UIChapterNodeBehaviour* panel : uIChapterNodeBehaviours) {
        if (panel && panel->chapterSelectionGraphBehaviour) panel->chapterSelectionGraphBehaviour->SetNode(chapterRecordModels);
    }
}

// Kills the slide where it stands instead of finishing it. The targets are fixed positions, so
// repeated interruptions do not make the strip drift.
void UIChapterRouteBehaviour::StopTween() {
    if (tween && tween->IsActive()) tween->Kill();
    tween.reset();
}

void UIChapterRouteBehaviour::Show() {
    StopTween();
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Show();
    if (relationshipButton) tween = AnchorSlide::Y(*relationshipButton, relationshipButtonRestPosition.y, buttonMoveDuration);
}

void UIChapterRouteBehaviour::Hide(bool isImmediate) {
    StopTween();
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(isImmediate);
    if (relationshipButton) {
        // The hidden place mirrors the rest position: a strip resting at y = 60 slides to -60.
        tween = AnchorSlide::Y(*relationshipButton, -relationshipButtonRestPosition.y, buttonMoveDuration);
        if (isImmediate) {
            tween->Complete();
            tween.reset();
        }
    }
}

void UIChapterRouteBehaviour::HideAllUIChapterNode() {
    for (UIChapterNodeBehaviour* panel : uIChapterNodeBehaviours) {
        // Panels already hidden are skipped, so they do not start another fade.
        if (panel && panel->IsShown()) panel->Hide(false);
    }
}

void UIChapterRouteBehaviour::ShowNodePanel(std::size_t index) {
    if (index >= uIChapterNodeBehaviours.size() || !uIChapterNodeBehaviours[index]) return;
    // Only the row leaves; the strip keeps its place, because this tab's own Hide is not called.
    // Other open panels are left as they are.
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(false);
    uIChapterNodeBehaviours[index]->Show();
}
