#pragma once

#include <memory>
#include <unordered_map>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/ChapterID.h"
#include "content/ChapterNodeModel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"

class ChapterRecordModel;
class ChapterSelectNodeBehaviour;
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

// The left-to-right graph of one route's sections, drawn into a scroll view's content.
// Columns are the length of the longest path from the start node; each node's child span
// is the number of rows its subtree needs; children are stacked within their parent's
// span, a section with several parents sits between them, game-over endings hang below
// their section, and one hidden dummy node bridges a start link that skips a column.
//
// The node models belong to the asset system and are only read, except that the dummies
// made here are appended to the start node's children while the graph lives; they are
// owned by the graph and taken out of the start node again when it is destroyed. The drawn
// nodes and links are children of `nodeParent` and `linkParent` and belong to the scene.
//
// Build once, in order: TraverseNode(S), InitialiseChapterNodeLinkArray(), LayeringNode(),
// AssignDummyNode(S), FindChildSpan(leaf) for each of LastChapterNode(), DrawNode(S, 0),
// DrawVerticalLinks(S) (Build(S) runs them all). Bad content is logged and drawn as far as
// it is sound: a link that closes a cycle, a second node object for a section and a child
// that failed to load are left out.
class ChapterSelectionGraphBehaviour : public engine::Component {
public:
    struct EvaluatedNode {
        ChapterNodeModel* chapterNode = nullptr;
        int depth = 0;
        float childSpan = 0.0f;

        // Both keep the larger of the old and the new value.
        void SetDepth(int d);
        void SetChildSpan(float s);
    };

    static constexpr int FIRST_DUMMY_CHAPTER = 99;
    static constexpr int FIRST_DUMMY_SECTION = 0;
    // The reference resolution the content's width rule is measured against.
    static constexpr float REFERENCE_WIDTH = 1920.0f;
    static constexpr float REFERENCE_HEIGHT = 1080.0f;

    // Settings: the templates.
    engine::PrefabPtr mainSelectNodePrefab;
    engine::PrefabPtr endingSelectNodePrefab;
    engine::PrefabPtr gameOverSelectNodePrefab;
    engine::PrefabPtr chapterToChapterLinkPrefab;
    engine::PrefabPtr chapterToGameOverLinkPrefab;
    // Not drawn: ending links are straight chapter links.
    engine::PrefabPtr chapterToEndingLinkPrefab;
    // Settings: where the graph goes.
    engine::RectTransform* scrollViewContent = nullptr;
    engine::RectTransform* nodeParent = nullptr;
    engine::RectTransform* linkParent = nullptr;
    // hs and vs, in canvas units.
    float horizontalSpacing = 280.0f;
    float verticalSpacing = 180.0f;

    // Build steps.
    void TraverseNode(ChapterNodeModel* node);
    void InitialiseChapterNodeLinkArray();
    void LayeringNode();
    void AssignDummyNode(ChapterNodeModel* start);
    void FindChildSpan(ChapterNodeModel* node);
    void DrawNode(ChapterNodeModel* node, float y);
    void DrawVerticalLinks(ChapterNodeModel* node);
    // All of the above for `start`, in order.
    void Build(ChapterNodeModel* start);

    // The drawn node of a section (dummies included, game-over nodes not), or null.
    ChapterSelectNodeBehaviour* GetNode(const ChapterID& id) const;
    // Colours the drawn nodes of the record's entries: known, available or not, finished.
    void SetNode(const std::vector<std::unique_ptr<ChapterRecordModel>>& entries);
    void SetNode(const std::vector<const ChapterRecordModel*>& entries);
    // Nodes linked to and from `node` in the link matrix, in traversal order.
    std::vector<ChapterNodeModel*> GetParentNodes(const ChapterNodeModel* node) const;
    std::vector<ChapterNodeModel*> GetChildeNodes(const ChapterNodeModel* node) const;

    const std::vector<ChapterSelectNodeBehaviour*>& DrawnNodeList() const { return drawnNodeList; }
    const std::vector<ChapterSelectNodeBehaviour*>& DrawnGameOverEndingNodeList() const {
        return drawnGameOverEndingNodeList;
    }
    const std::vector<ChapterNodeModel*>& LastChapterNode() const { return lastChapterNode; }
    // Drawn nodes without the dummies.
    int TotalNodeCount() const;

    // Layout state, for the screen and for checks.
    const std::vector<ChapterNodeModel*>& AllChapterNodes() const { return allChapterNodes; }
    const EvaluatedNode* GetEvaluatedNode(const ChapterID& id) const;
    bool IsDummyNode(const ChapterNodeModel* node) const;

    void OnDestroy() override;

private:
    void Traverse(ChapterNodeModel* node);
    bool IsCycleLink(const ChapterNodeModel* parent, const ChapterNodeModel* child) const;
    ChapterID NextDummyID();
    int IndexOf(const ChapterNodeModel* node) const;
    bool HasDrawnChildren(int index) const;
    void DrawLink(const engine::PrefabPtr& prefab, engine::Vector2 position, float width, float degrees,
                  const std::string& name);
    void DrawGameOverEndings(ChapterNodeModel* node, int depth, float x, float y);
    engine::GameObject* Spawn(const engine::PrefabPtr& prefab, engine::RectTransform* parent, engine::Vector2 position,
                              const std::string& name);
    void EnlargeContent(engine::Vector2 position);
    void RemoveDummyNodes();
    float ChildSpanOf(const ChapterNodeModel* node) const;
    int DepthOf(const ChapterNodeModel* node) const;

    std::vector<ChapterNodeModel*> allChapterNodes;
    std::vector<std::vector<int>> chapterNodeLinks;
    std::vector<int> depthFirstSearchOrderedNode;
    std::unordered_map<ChapterID, EvaluatedNode> evaluatedNodeDict;
    std::vector<ChapterNodeModel*> lastChapterNode;
    std::unordered_map<ChapterID, ChapterNodeModel*> dummyNodeParentDict;
    std::unordered_map<ChapterID, ChapterSelectNodeBehaviour*> drawnNodeDict;
    std::vector<ChapterSelectNodeBehaviour*> drawnNodeList;
    std::vector<ChapterSelectNodeBehaviour*> drawnGameOverEndingNodeList;
    std::unordered_set<ChapterID> drawnNodeLinkDict;
    engine::Vector2 spawnPosition {0.0f, 0.0f};
    int nodeChapterID = FIRST_DUMMY_CHAPTER;
    int nodeSectionID = FIRST_DUMMY_SECTION;

    // The dummies made here (owned), and the links left out as bad content: a child link
    // that leads back to a section on the path to it (a cycle), by parent and child index.
    std::vector<std::unique_ptr<ChapterNodeModel>> dummyNodes;
    std::vector<std::pair<const ChapterNodeModel*, const ChapterNodeModel*>> cycleLinks;
    // Sections whose child span is known and whose parents have seen it (the upward walk
    // from a later leaf stops there unless the span grew).
    std::unordered_set<int> spanSettled;
    // Index of each node object in allChapterNodes, and the path of the running traversal.
    std::unordered_map<const ChapterNodeModel*, int> nodeIndex;
    std::vector<const ChapterNodeModel*> traversalPath;
    // The main node's rectangle (W, H), taken from the first one drawn.
    engine::Vector2 mainNodeSize {0.0f, 0.0f};
    // The start node's section, for messages.
    ChapterID routeStart {0, 0};
};
