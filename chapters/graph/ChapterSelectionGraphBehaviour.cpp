/*
 * Turns linked chapter nodes into placed node and link objects. Build numbers the nodes depth
 * first, records their links in a matrix, gives each node a column, puts dummies into long links
 * from the start, works out from the leaves up how many rows each node needs, then draws the nodes
 * and last the vertical bars. A node's number is its place in allChapterNodes and its row and
 * column in the matrix, so these must grow together; depth, span and drawn object are looked up by
 * identifier. SetNode colours the drawn nodes afterwards.
 */
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"

#include <algorithm>
#include <cmath>

#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "content/ChapterNodeModel.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "records/ChapterRecordModel.h"
#include "ui/UIStyle.h"

using engine::Format;
using engine::GameObject;
using engine::Log;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The label of a leaf by its kind, in the player's language (English: END, GOOD, BEST, BAD).
std::string LeafLabel(ChapterNodeType type, int section) {
    switch (type) {
    case ChapterNodeType::Main: return UIStyle::TextOr("UI_CHAPTER_NODE_END", "END");
    case ChapterNodeType::Ending_Good: return UIStyle::TextOr("UI_CHAPTER_NODE_GOOD", "GOOD");
    case ChapterNodeType::Ending_Best: return UIStyle::TextOr("UI_CHAPTER_NODE_BEST", "BEST");
    case ChapterNodeType::Ending_Bad: return UIStyle::TextOr("UI_CHAPTER_NODE_BAD", "BAD");
    }
    return std::to_string(section);
}

std::string GameOverLabel() { return UIStyle::TextOr("UI_CHAPTER_GRAPH_GAME_OVER", "Ending"); }

} // namespace

// Only ever deepens, so a node with several parents ends one column past its deepest one.
void ChapterSelectionGraphBehaviour::EvaluatedNode::SetDepth(int d) { depth = std::max(depth, d); }

void ChapterSelectionGraphBehaviour::EvaluatedNode::SetChildSpan(float s) { childSpan = std::max(childSpan, s); }

// --- Traversal ------------------------------------------------------------------------

void ChapterSelectionGraphBehaviour::TraverseNode(ChapterNodeModel* node) {
    if (!node) {
        Log::Warning("The chapter graph was given no start node; nothing is drawn.");
        return;
    }
    if (allChapterNodes.empty()) routeStart = node->ChapterID();
    Traverse(node);
}

void ChapterSelectionGraphBehaviour::Traverse(ChapterNodeModel* node) {
    // A node reached again through another parent is numbered once; the extra link is picked up
    // later, when the matrix is filled.
    if (nodeIndex.contains(node)) return;
    const ChapterID id = node->ChapterID();
    // Later lookups go by identifier and can hold one node each. The second object gets no number,
    // so IndexOf returns -1 and links to it drop out too.
    if (evaluatedNodeDict.contains(id)) {
        Log::Warning(Format("The chapter graph of {0} holds a second node for {1}; the second one is left out.",
                            routeStart.Identifier(), id.Identifier()));
        return;
    }
    const int k = static_cast<int>(allChapterNodes.size());
    allChapterNodes.push_back(node);
    nodeIndex.emplace(node, k);
    evaluatedNodeDict.emplace(id, EvaluatedNode {node, 0, 0.0f});
    // Holds the nodes from the start down to this one. A child already on it is an ancestor, so
    // its link closes a cycle.
    traversalPath.push_back(node);
    for (ChapterNodeModel* child : node->ChildNodes()) {
        if (!child) {
            Log::Warning(Format("The chapter graph of {0}: a child of {1} failed to load; it is left out.",
                                routeStart.Identifier(), id.Identifier()));
            continue;
        }
        // Must come before the recursion, which would return at once for a numbered node without
        // recording the cycle.
        if (std::find(traversalPath.begin(), traversalPath.end(), child) != traversalPath.end()) {
            Log::Warning(Format("The chapter graph of {0} has a cycle: {1} leads back to {2}; that link is not drawn.",
                                routeStart.Identifier(), id.Identifier(), child->ChapterID().Identifier()));
            cycleLinks.emplace_back(node, child);
            continue;
        }
        Traverse(child);
    }
    traversalPath.pop_back();
    // Added after the children, so a chain A, B, C finishes as C, B, A; LayeringNode reads this
    // backwards.
    depthFirstSearchOrderedNode.push_back(k);
    // A leaf of what can be drawn: no children, or only children left out as bad content.
    const bool leaf = std::none_of(node->ChildNodes().begin(), node->ChildNodes().end(), [&](ChapterNodeModel* c) {
        return c && nodeIndex.contains(c) && !IsCycleLink(node, c);
    });
    if (leaf) lastChapterNode.push_back(node);
}

bool ChapterSelectionGraphBehaviour::IsCycleLink(const ChapterNodeModel* parent, const ChapterNodeModel* child) const {
    return std::find(cycleLinks.begin(), cycleLinks.end(), std::make_pair(parent, child)) != cycleLinks.end();
}

void ChapterSelectionGraphBehaviour::InitialiseChapterNodeLinkArray() {
    const std::size_t n = allChapterNodes.size();
    chapterNodeLinks.assign(n, std::vector<int>(n, 0));
    for (std::size_t i = 0; i < n; ++i) {
        for (ChapterNodeModel* child : allChapterNodes[i]->ChildNodes()) {
            const int j = IndexOf(child);
            // A null or left-out child has index -1. A child listed twice sets the same cell, so
            // it counts once.
            if (j < 0 || IsCycleLink(allChapterNodes[i], child)) continue;
            chapterNodeLinks[i][static_cast<std::size_t>(j)] = 1;
        }
    }
}

// --- Layering and dummies ---------------------------------------------------------------

void ChapterSelectionGraphBehaviour::LayeringNode() {
    // The reverse of the finish order puts every node before its children (the links that
    // close a cycle are not in the matrix, so what is left has no cycle).
    for (auto it = depthFirstSearchOrderedNode.rbegin(); it != depthFirstSearchOrderedNode.rend(); ++it) {
        const auto i = static_cast<std::size_t>(*it);
        // Already final here, as each parent has been handled earlier. With links A to C, A to B
        // and B to C, A first puts C at 1, then B moves it to 2.
        const int depth = evaluatedNodeDict.at(allChapterNodes[i]->ChapterID()).depth;
        for (std::size_t j = 0; j < chapterNodeLinks[i].size(); ++j) {
            if (chapterNodeLinks[i][j] == 1) evaluatedNodeDict.at(allChapterNodes[j]->ChapterID()).SetDepth(depth + 1);
        }
    }
}

ChapterID ChapterSelectionGraphBehaviour::NextDummyID() {
    ChapterID id(nodeChapterID, nodeSectionID);
    ++nodeChapterID;
    ++nodeSectionID;
    return id;
}

// Splits links from `start` that cross more than one column. With the start at 0 and a child at 2,
// a dummy at 1 takes over: start to dummy, dummy to child. Only links out of `start` are handled,
// with one dummy each, and the dummy joins the start's own child list as well as the matrix.
void ChapterSelectionGraphBehaviour::AssignDummyNode(ChapterNodeModel* start) {
    const int s = IndexOf(start);
    if (s < 0 || chapterNodeLinks.size() != allChapterNodes.size()) return;
    const int startDepth = DepthOf(start);
    std::vector<ChapterNodeModel*>& children = start->ChildNodes();
    for (std::size_t index = 0; index < children.size(); ++index) {
        ChapterNodeModel* child = children[index];
        const int c = IndexOf(child);
        if (c < 0 || chapterNodeLinks[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)] != 1) continue;
        // This also passes over the dummies appended below, which sit exactly one column on, so
        // the loop over the growing list ends.
        if (DepthOf(child) - startDepth <= 1) continue;
        ChapterID dummyID = NextDummyID();
        while (evaluatedNodeDict.contains(dummyID)) dummyID = NextDummyID();
        auto dummy = std::make_unique<ChapterNodeModel>(dummyID, ChapterNodeType::Main);
        ChapterNodeModel* d = dummy.get();
        d->ChildNodes().push_back(child);
        dummyNodes.push_back(std::move(dummy));
        children.push_back(d); // may move `children`'s storage: `child` is a copy
        dummyNodeParentDict.emplace(dummyID, start);

        const int di = static_cast<int>(allChapterNodes.size());
        allChapterNodes.push_back(d);
        nodeIndex.emplace(d, di);
        // Every row gains a column before the new row is added, and that row is sized after the
        // node joined allChapterNodes, so the matrix stays square.
        for (std::vector<int>& row : chapterNodeLinks) row.push_back(0);
        chapterNodeLinks.emplace_back(allChapterNodes.size(), 0);
        // The child stays in the start's child list; clearing this cell is what removes the direct
        // link.
        chapterNodeLinks[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)] = 0;
        chapterNodeLinks[static_cast<std::size_t>(s)][static_cast<std::size_t>(di)] = 1;
        chapterNodeLinks[static_cast<std::size_t>(di)][static_cast<std::size_t>(c)] = 1;
        evaluatedNodeDict.emplace(dummyID, EvaluatedNode {d, startDepth + 1, 0.0f});
    }
}

// --- Child spans -------------------------------------------------------------------------

void ChapterSelectionGraphBehaviour::FindChildSpan(ChapterNodeModel* node) {
    // Works out the rows a node needs and carries the result up to its parents. A node can be
    // reached before all its children have a span; those count 0 then, and the walk from a later
    // leaf raises the total.
    const int index = IndexOf(node);
    if (index < 0 || chapterNodeLinks.size() != allChapterNodes.size()) return;
    const std::vector<ChapterNodeModel*> children = GetChildeNodes(node);
    const int depth = DepthOf(node);
    float sum = 0.0f;
    for (ChapterNodeModel* child : children) {
        if (DepthOf(child) == depth + 1) sum += ChildSpanOf(child);
    }
    // An only child shared by several parents is split between them: a child of span 4 with two
    // parents gives each 2. The parent count is at least 1, since this node is among them.
    if (children.size() == 1) sum /= static_cast<float>(GetParentNodes(children.front()).size());
    EvaluatedNode& evaluated = evaluatedNodeDict.at(node->ChapterID());
    const float before = evaluated.childSpan;
    // Never less than one row, which is also what a leaf gets with its sum of 0.
    evaluated.SetChildSpan(std::max(1.0f, sum));
    // A node's span depends only on its children's: when it did not grow and its parents
    // have already been walked with it, walking them again changes nothing. This keeps the
    // walk from every leaf linear instead of once per path.
    if (evaluated.childSpan <= before && spanSettled.contains(index)) return;
    spanSettled.insert(index);
    for (ChapterNodeModel* parent : GetParentNodes(node)) FindChildSpan(parent);
}

// --- Drawing -----------------------------------------------------------------------------

void ChapterSelectionGraphBehaviour::DrawNode(ChapterNodeModel* node, float y) {
    const int index = IndexOf(node);
    if (index < 0 || chapterNodeLinks.size() != allChapterNodes.size()) return;
    const ChapterID id = node->ChapterID();
    // A node with several parents is placed by whichever reaches it first.
    if (drawnNodeDict.contains(id)) return;
    const EvaluatedNode& evaluated = evaluatedNodeDict.at(id);
    const float hs = horizontalSpacing, vs = verticalSpacing;
    const float x = spawnPosition.x + hs * static_cast<float>(evaluated.depth);
    // Asks the matrix, not the child list, so a node whose children were all left out is drawn as
    // an ending.
    const bool hasChildren = HasDrawnChildren(index);
    const bool dummy = IsDummyNode(node);

    // 1. The node.
    const std::string label = hasChildren ? std::to_string(id.Section()) : LeafLabel(node->NodeType(), id.Section());
    GameObject* object = Spawn(hasChildren ? mainSelectNodePrefab : endingSelectNodePrefab, nodeParent, {x, y},
                               (dummy ? "DummyNode_" : "ChapterNode_") + id.Identifier());
    auto* drawn = object ? object->GetComponent<ChapterSelectNodeBehaviour>() : nullptr;
    if (!drawn) {
        Log::Error(Format("The chapter graph of {0}: the node template for {1} has no node; it is left out.",
                          routeStart.Identifier(), id.Identifier()));
        if (object) GameObject::Destroy(object);
        return;
    }
    // Taken once from the first node with children, then used as the width for every node's
    // half-links, endings included.
    if (hasChildren && mainNodeSize.x <= 0.0f) {
        if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) mainNodeSize = rect->SizeDelta();
    }
    drawn->Initialise(id, evaluated.depth, label, false, false, false);
    // Hidden but still registered, because DrawVerticalLinks needs its position.
    if (dummy) object->SetActive(false);
    drawnNodeDict.emplace(id, drawn);
    drawnNodeList.push_back(drawn);

    // 2, 3. Half-links to the column midpoints; a dummy's two make one bar through it.
    const float w = mainNodeSize.x;
    // With spacing 250 and width 124, a half-link starts 62 from the centre and runs 63, ending at
    // 125, halfway between columns. A dummy's starts at its centre and runs the full 125.
    const float halfLink = dummy ? hs * 0.5f : (hs - w) * 0.5f;
    const float offset = dummy ? 0.0f : w * 0.5f;
    if (evaluated.depth != 0) DrawLink(chapterToChapterLinkPrefab, {x - offset, y}, halfLink, -180.0f, "Link to " + id.Identifier());
    if (hasChildren) DrawLink(chapterToChapterLinkPrefab, {x + offset, y}, halfLink, 0.0f, "Link from " + id.Identifier());

    // 4. Game-over endings below.
    DrawGameOverEndings(node, evaluated.depth, x, y);

    // 5. Children one column away, stacked within this node's span around its row.
    const float span = evaluated.childSpan;
    for (ChapterNodeModel* child : GetChildeNodes(node)) {
        const int childDepth = DepthOf(child);
        if (childDepth - evaluated.depth > 1) continue;
        const float childSpan = ChildSpanOf(child);
        float childY = 0.0f;
        // Children are stacked from the top of the span in child-list order. With y 0, span 2,
        // spacing 170 and two children of span 1, the first lands at 170 - 0 - 85 = 85 and the
        // second at 170 - 170 - 85 = -85.
        if (span > childSpan) {
            float above = 0.0f;
            for (ChapterNodeModel* sibling : node->ChildNodes()) {
                if (sibling == child) break;
                if (sibling && IndexOf(sibling) >= 0 && DepthOf(sibling) == evaluated.depth + 1) {
                    above += ChildSpanOf(sibling) * vs;
                }
            }
            childY = y + span * vs * 0.5f - above - childSpan * vs * 0.5f;
        } else {
            // The child needs as many rows as this node or more, so it is centred on all its
            // parents together, taking this node as the top one. For parents of span 1 at 85 and
            // -85, the first gives 85 - 170 + 85 = 0. With one parent the terms cancel and the
            // child keeps its row.
            float parentsSpan = 0.0f;
            for (ChapterNodeModel* parent : GetParentNodes(child)) parentsSpan += ChildSpanOf(parent);
            childY = y - parentsSpan * vs * 0.5f + span * vs * 0.5f;
        }
        if (!drawnNodeDict.contains(child->ChapterID())) DrawNode(child, childY);
    }

    // 6.
    EnlargeContent({x, y});
}

// Hangs a node under the section for each GAME_OVER ending; other kinds are passed over. These
// nodes carry the section's own identifier but go in a list of their own, so SetNode does not
// touch them and they stay as Initialise left them.
void ChapterSelectionGraphBehaviour::DrawGameOverEndings(ChapterNodeModel* node, int depth, float x, float y) {
    const float vs = verticalSpacing;
    const ChapterID id = node->ChapterID();
    float g = y;
    float previous = y;
    float previousHalf = mainNodeSize.y * 0.5f;
    int k = 0;
    for (const EndingInfo& ending : node->EndingInfos()) {
        if (ending.EndingType() != StoryEndingType::GAME_OVER) continue;
        ++k;
        g -= vs * static_cast<float>(k);
        const std::string suffix = k == 1 ? "" : "_" + std::to_string(k);
        GameObject* object = Spawn(gameOverSelectNodePrefab, nodeParent, {x, g}, "GameOverNode_" + id.Identifier() + suffix);
        auto* drawn = object ? object->GetComponent<ChapterSelectNodeBehaviour>() : nullptr;
        if (!drawn) {
            // The row is already used up, so a failed node leaves a gap, and the next link starts
            // from the last one drawn.
            if (object) GameObject::Destroy(object);
            continue;
        }
        drawn->Initialise(id, depth, GameOverLabel(), false, false, false);
        drawnGameOverEndingNodeList.push_back(drawn);
        float g0 = 0.0f;
        if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) g0 = rect->SizeDelta().x;
        // The first link runs from the section down to its game-over node; a later one from
        // the game-over node above it, so every one of them hangs on the column.
        const float top = previous - previousHalf;
        const float length = k == 1 ? vs - (mainNodeSize.x + g0) * 0.5f : (previous - g) - g0;
        DrawLink(chapterToGameOverLinkPrefab, {x, top}, length, -90.0f, "Game over link from " + id.Identifier());
        previous = g;
        previousHalf = g0 * 0.5f;
        EnlargeContent({x, g});
    }
}

// Joins the half-links of neighbouring columns where parent and child sit on different rows. It
// reads the placed objects, so DrawNode must have finished.
void ChapterSelectionGraphBehaviour::DrawVerticalLinks(ChapterNodeModel* node) {
    const int index = IndexOf(node);
    if (index < 0 || chapterNodeLinks.size() != allChapterNodes.size()) return;
    const ChapterID id = node->ChapterID();
    if (drawnNodeLinkDict.contains(id)) return;
    ChapterSelectNodeBehaviour* from = GetNode(id);
    for (ChapterNodeModel* child : GetChildeNodes(node)) {
        if (DepthOf(child) - DepthOf(node) > 1) continue;
        ChapterSelectNodeBehaviour* to = GetNode(child->ChapterID());
        if (from && to && from->rectTransform && to->rectTransform) {
            const Vector2 pn = from->rectTransform->AnchoredPosition();
            const float yc = to->rectTransform->AnchoredPosition().y;
            if (pn.y - yc != 0.0f) {
                // Starts where the parent's half-link ends. For a parent at 0 and a child at 85 it
                // is 85 long and turned 90 degrees, upwards; a lower child gets -90.
                DrawLink(chapterToChapterLinkPrefab, {pn.x + horizontalSpacing * 0.5f, pn.y}, std::fabs(pn.y - yc),
                         pn.y < yc ? 90.0f : -90.0f, "Vertical link from " + id.Identifier());
            }
        }
        DrawVerticalLinks(child);
    }
    drawnNodeLinkDict.insert(id);
}

void ChapterSelectionGraphBehaviour::Build(ChapterNodeModel* start) {
    TraverseNode(start);
    if (allChapterNodes.empty()) return;
    InitialiseChapterNodeLinkArray();
    LayeringNode();
    // Dummies need the columns, and must exist before the spans, in which they count as children
    // of the start.
    AssignDummyNode(start);
    const std::vector<ChapterNodeModel*> leaves = lastChapterNode;
    for (ChapterNodeModel* leaf : leaves) FindChildSpan(leaf);
    DrawNode(start, 0.0f);
    DrawVerticalLinks(start);
}

void ChapterSelectionGraphBehaviour::DrawLink(const engine::PrefabPtr& prefab, Vector2 position, float width,
                                              float degrees, const std::string& name) {
    if (width <= 0.0f) return;
    GameObject* object = Spawn(prefab, linkParent, position, name);
    auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    if (!rect) return;
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    rect->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

GameObject* ChapterSelectionGraphBehaviour::Spawn(const engine::PrefabPtr& prefab, RectTransform* parent,
                                                  Vector2 position, const std::string& name) {
    if (!prefab || !parent) return nullptr;
    GameObject* object = prefab->Instantiate(*parent);
    if (!object) return nullptr;
    object->SetName(name);
    if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) rect->SetAnchoredPosition(position);
    return object;
}

void ChapterSelectionGraphBehaviour::EnlargeContent(Vector2 position) {
    if (!scrollViewContent) return;
    const Vector2 screen = engine::Screen::Size();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : REFERENCE_WIDTH / REFERENCE_HEIGHT;
    // The mean of the reference width and the screen's width at the reference height.
    const float l = (aspect * REFERENCE_HEIGHT + REFERENCE_WIDTH) * 0.5f;
    const Vector2 size = scrollViewContent->SizeDelta();
    // The x of SizeDelta is the extra width beyond the view, as the content's anchors stretch
    // across it. Two columns are kept past the node: x 2000, spacing 250 and `l` 1900 ask for 600.
    // The content only ever grows.
    const float width = std::max(size.x, position.x + 2.0f * horizontalSpacing - l);
    // Doubled because the graph is centred on its middle row: with spacing 170, a node at y -170
    // needs (170 + 85) * 2 = 510.
    const float height = std::max(size.y, (std::fabs(position.y) + verticalSpacing * 0.5f) * 2.0f);
    if (width != size.x || height != size.y) scrollViewContent->SetSizeDelta({width, height});
}

// --- Queries -----------------------------------------------------------------------------

ChapterSelectNodeBehaviour* ChapterSelectionGraphBehaviour::GetNode(const ChapterID& id) const {
    auto it = drawnNodeDict.find(id);
    return it == drawnNodeDict.end() ? nullptr : it->second;
}

void ChapterSelectionGraphBehaviour::SetNode(const std::vector<std::unique_ptr<ChapterRecordModel>>& entries) {
    std::vector<const ChapterRecordModel*> plain;
    plain.reserve(entries.size());
    for (const auto& entry : entries) plain.push_back(entry.get());
    SetNode(plain);
}

void ChapterSelectionGraphBehaviour::SetNode(const std::vector<const ChapterRecordModel*>& entries) {
    for (const ChapterRecordModel* entry : entries) {
        if (!entry) continue;
        ChapterSelectNodeBehaviour* node = GetNode(entry->ChapterID());
        if (!node) continue;
        // Being in the list unlocks a node; one without an entry stays locked, as Initialise left
        // it. The started ring follows the entry's IsUnlock.
        node->SetUnlock(true);
        node->SetAvailable(entry->IsAvailable());
        node->SetFinish(entry->IsFinish());
        node->SetStarted(entry->IsUnlock());
    }
}

std::vector<ChapterNodeModel*> ChapterSelectionGraphBehaviour::GetParentNodes(const ChapterNodeModel* node) const {
    std::vector<ChapterNodeModel*> parents;
    const int j = IndexOf(node);
    if (j < 0) return parents;
    for (std::size_t i = 0; i < chapterNodeLinks.size(); ++i) {
        if (chapterNodeLinks[i][static_cast<std::size_t>(j)] == 1) parents.push_back(allChapterNodes[i]);
    }
    return parents;
}

// The order is that of numbering, not of the child list, with dummies last.
std::vector<ChapterNodeModel*> ChapterSelectionGraphBehaviour::GetChildeNodes(const ChapterNodeModel* node) const {
    std::vector<ChapterNodeModel*> children;
    const int i = IndexOf(node);
    if (i < 0 || static_cast<std::size_t>(i) >= chapterNodeLinks.size()) return children;
    const std::vector<int>& row = chapterNodeLinks[static_cast<std::size_t>(i)];
    for (std::size_t j = 0; j < row.size(); ++j) {
        if (row[j] == 1) children.push_back(allChapterNodes[j]);
    }
    return children;
}

int ChapterSelectionGraphBehaviour::TotalNodeCount() const {
    return static_cast<int>(drawnNodeList.size()) -
           static_cast<int>(std::count_if(drawnNodeList.begin(), drawnNodeList.end(), [&](ChapterSelectNodeBehaviour* n) {
               return dummyNodeParentDict.contains(n->ChapterID());
           }));
}

const ChapterSelectionGraphBehaviour::EvaluatedNode* ChapterSelectionGraphBehaviour::GetEvaluatedNode(
    const ChapterID& id) const {
    auto it = evaluatedNodeDict.find(id);
    return it == evaluatedNodeDict.end() ? nullptr : &it->second;
}

bool ChapterSelectionGraphBehaviour::IsDummyNode(const ChapterNodeModel* node) const {
    return std::any_of(dummyNodes.begin(), dummyNodes.end(), [&](const auto& d) { return d.get() == node; });
}

// The result is -1 for null and for nodes left out of the traversal.
int ChapterSelectionGraphBehaviour::IndexOf(const ChapterNodeModel* node) const {
    auto it = nodeIndex.find(node);
    return it == nodeIndex.end() ? -1 : it->second;
}

bool ChapterSelectionGraphBehaviour::HasDrawnChildren(int index) const {
    const std::vector<int>& row = chapterNodeLinks[static_cast<std::size_t>(index)];
    return std::find(row.begin(), row.end(), 1) != row.end();
}

// at() throws for an unknown identifier, so pass only nodes that have a number.
float ChapterSelectionGraphBehaviour::ChildSpanOf(const ChapterNodeModel* node) const {
    return evaluatedNodeDict.at(node->ChapterID()).childSpan;
}

int ChapterSelectionGraphBehaviour::DepthOf(const ChapterNodeModel* node) const {
    return evaluatedNodeDict.at(node->ChapterID()).depth;
}

// --- Lifetime ----------------------------------------------------------------------------

void ChapterSelectionGraphBehaviour::OnDestroy() { RemoveDummyNodes(); }

void ChapterSelectionGraphBehaviour::RemoveDummyNodes() {
    // The dummy object itself is taken out (not the first child with its identifier), so
    // two graphs over the same route never remove each other's.
    for (const auto& dummy : dummyNodes) {
        auto it = dummyNodeParentDict.find(dummy->ChapterID());
        if (it == dummyNodeParentDict.end()) continue;
        // These lists belong to the chapter nodes, not the graph; a pointer left in them would
        // dangle once dummyNodes is cleared.
        std::vector<ChapterNodeModel*>& children = it->second->ChildNodes();
        auto found = std::find(children.begin(), children.end(), dummy.get());
        if (found != children.end()) children.erase(found);
    }
    dummyNodeParentDict.clear();
    dummyNodes.clear();
}
