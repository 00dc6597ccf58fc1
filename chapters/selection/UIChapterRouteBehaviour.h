#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Tween.h"

namespace engine {
class RectTransform;
}
class ChapterNodeModel;
class ChapterRecordModel;
class UIChapterButton;
class UIChapterNodeBehaviour;
class UILayoutGroupTransitionBehaviour;

// One tab of the chapter selection: a row of chapter buttons (an animated layout group)
// and, per button, a node panel with that chapter's graph made from the tab's node panel
// template. A button opens its panel in place of the row; the tab's strip
// (`relationshipButton`) slides in and out with the row.
//
// Buttons, group, strip and parent are non-owning references into the screen's tree; the
// node panels are children of `chapterNodePanelParent` and belong to the scene.
class UIChapterRouteBehaviour : public engine::Component {
public:
    // Settings.
    std::vector<UIChapterButton*> uiChapterButtons;
    UILayoutGroupTransitionBehaviour* uILayoutGroupTransitionBehaviour = nullptr;
    engine::RectTransform* relationshipButton = nullptr;
    engine::PrefabPtr chapterNodePanelPrefab;
    engine::RectTransform* chapterNodePanelParent = nullptr;
    float buttonMoveDuration = 0.4f;

    // One node panel per start node, in order, each given to the button of the same
    // index. A start node that is missing (null) gets no panel: its button stays without one.
    void Initialise(const std::vector<ChapterNodeModel*>& startingNodesModel);
    // Colours every panel's graph from the chapter record's entries.
    void SetupRecord(const std::vector<std::unique_ptr<ChapterRecordModel>>& chapterRecordModels);
    void Show();
    void Hide(bool isImmediate);
    void HideAllUIChapterNode();
    // Hides the row and shows the panel of button `index` (nothing without a panel).
    void ShowNodePanel(std::size_t index);

    const std::vector<UIChapterNodeBehaviour*>& UIChapterNodeBehaviours() const { return uIChapterNodeBehaviours; }
    engine::Vector2 RelationshipButtonRestPosition() const { return relationshipButtonRestPosition; }

    void Awake() override;
    void OnDestroy() override;

protected:
    std::vector<UIChapterNodeBehaviour*> uIChapterNodeBehaviours;

private:
    void StopTween();

    engine::TweenPtr tween;
    engine::Vector2 relationshipButtonRestPosition;
};
