#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class ChapterNodeModel;
class ChapterSelectionGraphBehaviour;
class UICharacterRelationshipResetButton;

// One chapter's node panel: the chapter's graph in a scroll view, whose section nodes
// start that section through the chapter selection controller when tapped, and (on the
// character routes) the button that resets the relationship with the route's character.
// The panel fades in and out; the reset button slides in from the side a while after the
// panel shows, so the graph is read first. The panel hides at once when it is created.
//
// The fields are non-owning references into the panel's own tree, wired by its template;
// the graph is built once, by Initialise, and lives as long as the panel.
class UIChapterNodeBehaviour : public engine::Component {
public:
    // Settings.
    ChapterSelectionGraphBehaviour* chapterSelectionGraphBehaviour = nullptr;
    // None on the common route's panels.
    UICharacterRelationshipResetButton* uiCharacterRelationshipResetButton = nullptr;
    float hideDuration = 0.3f;
    // How long after the panel starts showing the reset button slides in.
    static constexpr float RESET_BUTTON_DELAY = 2.0f;

    // Draws the graph from `startingChapterNodeModel`; tapping one of its section nodes
    // starts that section.
    void Initialise(ChapterNodeModel* startingChapterNodeModel);
    void CreateNodeGraph(ChapterNodeModel* startingChapterNodeModel);
    void Show();
    void Hide(bool isImmediate);

    // Shown or showing (touchable once shown).
    bool IsShown() const { return isShown; }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup; }

    void Awake() override;
    void OnDestroy() override;

private:
    void CompleteSequence();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::SequencePtr sequence;
    engine::RectTransform* resetButtonRectTransform = nullptr;
    engine::Vector2 resetButtonRestPosition;
    std::vector<engine::Connection> nodeConnections;
    bool isShown = false;
};
