#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"

class ChapterSelectionGraphBehaviour;
namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

// The chapter graph's templates as an editor would author them, in the dusk look of the
// main menu: round section nodes (a rose disc when known, a dim violet disc with a lock
// when not), ending badges (END, GOOD, BEST, BAD), a red-toned game-over node, and links
// drawn as anti-aliased bars. BuildGraphView makes a masked, dragable scroll view with a
// graph whose content, node and link parents and spacing are set; the caller builds it
// from a start node. BuildLegend makes a small key of the node states.
class ChapterGraphPrefab {
public:
    // Node sizes (W, H of the main node; G of the game-over node) and spacing.
    static constexpr engine::Vector2 MAIN_NODE_SIZE = {124.0f, 124.0f};
    static constexpr engine::Vector2 ENDING_NODE_SIZE = {148.0f, 84.0f};
    static constexpr engine::Vector2 GAME_OVER_NODE_SIZE = {124.0f, 72.0f};
    static constexpr float HORIZONTAL_SPACING = 250.0f;
    static constexpr float VERTICAL_SPACING = 170.0f;
    static constexpr float LINK_THICKNESS = 8.0f;

    static engine::PrefabPtr MainNodePrefab();
    static engine::PrefabPtr EndingNodePrefab();
    static engine::PrefabPtr GameOverNodePrefab();
    static engine::PrefabPtr ChapterLinkPrefab();
    static engine::PrefabPtr GameOverLinkPrefab();

    struct GraphView {
        engine::RectTransform* root = nullptr;
        engine::ScrollRect* scrollRect = nullptr;
        ChapterSelectionGraphBehaviour* graph = nullptr;
    };
    // A scroll view of `size` centred at `position` in `parent` with an unbuilt graph.
    static GraphView BuildGraphView(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size);
    // Sets a graph's templates, spacing and parents (for a graph built elsewhere).
    static void Configure(ChapterSelectionGraphBehaviour& graph, engine::RectTransform* content);

    // A row of sample nodes with captions: locked, available, started, finished, game over.
    static engine::RectTransform* BuildLegend(engine::Transform* parent, const std::string& name,
                                              engine::Vector2 position);
};
