/*
 * Lays out a tree of rects by gathering its active objects into a flat parent-first list and
 * walking that list four times. CalculateInputs reads it backwards so children report sizes before
 * their parents, and SetLayouts reads it forwards so a parent is sized before its children are
 * placed. While the passes run, g_current exposes the components already found, which
 * CachedElements hands to size queries. RebuildForFrame is the gate in front of Rebuild: it finds
 * the layout root, lets it through once per frame and skips it when nothing it reads has changed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// One object of the tree being rebuilt, with its layout components found once (type
// checks are most of the cost of a rebuild otherwise).
struct Node {
    // A component that is both an element and a controller appears in two of these lists.
    GameObject* object = nullptr;
    std::vector<std::pair<Component*, ILayoutElement*>> elements;
    std::vector<std::pair<Component*, ILayoutController*>> selfControllers;
    std::vector<std::pair<Component*, ILayoutController*>> controllers;
    LayoutElement* layoutElement = nullptr;
};

// Points at a local of the running Rebuild, so it is null outside one and must never outlive that
// call.
const std::unordered_map<const GameObject*, const Node*>* g_current = nullptr;
long g_frameRebuilds = 0;

// Appends in pre-order, parent before children, which both walks depend on. An inactive object
// drops its whole subtree.
void Collect(Transform* transform, std::vector<Node>& nodes) {
    GameObject* object = transform->gameObject();
    if (!object->ActiveInHierarchy()) return;
    Node node;
    node.object = object;
    for (auto& component : object->Components()) {
        Component* c = component.get();
        if (auto* element = dynamic_cast<ILayoutElement*>(c)) {
            node.elements.emplace_back(c, element);
            // With several LayoutElements on an object the last one found is kept.
            if (auto* layoutElement = dynamic_cast<LayoutElement*>(c)) node.layoutElement = layoutElement;
        }
        if (auto* controller = dynamic_cast<ILayoutController*>(c)) {
            (controller->ControlsSelf() ? node.selfControllers : node.controllers).emplace_back(c, controller);
        }
    }
    nodes.push_back(std::move(node));
    for (Transform* child : transform->Children()) Collect(child, nodes);
}

void CalculateInputs(const std::vector<Node>& nodes, int axis) {
    // Reverse pre-order: every child before its parent.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        for (auto& [component, element] : it->elements) {
            if (!component->IsActiveAndEnabled()) continue;
            if (axis == 0) element->CalculateLayoutInputHorizontal();
            else element->CalculateLayoutInputVertical();
        }
    }
}

// Horizontal results are applied before vertical inputs are calculated, so heights that depend on
// width, such as wrapped text, see the final width.
void SetLayouts(const std::vector<Node>& nodes, int axis) {
    for (const Node& node : nodes) {
        // Fitters of the object first (they size it), then its groups (they place children).
        for (const auto* list : {&node.selfControllers, &node.controllers}) {
            for (auto& [component, controller] : *list) {
                if (!component->IsActiveAndEnabled()) continue;
                if (axis == 0) controller->SetLayoutHorizontal();
                else controller->SetLayoutVertical();
            }
        }
    }
}

bool HasEnabledGroup(const GameObject* object) {
    for (LayoutGroup* group : object->GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) return true;
    }
    return false;
}

// What a tree's layout reads from outside it.
RectTransform::LayoutSurroundings Surroundings(const RectTransform& root) {
    return {root.InnerSize(), root.ParentSize(), FontCache::FallbackVersion()};
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    std::vector<Node> nodes;
    Collect(&root, nodes);
    std::unordered_map<const GameObject*, const Node*> index;
    index.reserve(nodes.size());
    // Taken only once the list is complete, since growing the vector would move the nodes and
    // leave these pointers dangling.
    for (const Node& node : nodes) index[node.object] = &node;
    // Saved and put back at the end so that a rebuild started inside another leaves the outer
    // one's index in place.
    auto* outer = g_current;
    g_current = &index;
    CalculateInputs(nodes, 0);
    SetLayouts(nodes, 0);
    CalculateInputs(nodes, 1);
    SetLayouts(nodes, 1);
    g_current = outer;
}

bool LayoutRebuilder::CachedElements(const GameObject* object, std::vector<std::pair<Component*, ILayoutElement*>>& out,
                                     LayoutElement*& layoutElement) {
    if (!g_current) return false;
    auto it = g_current->find(object);
    if (it == g_current->end()) return false;
    out = it->second->elements;
    layoutElement = it->second->layoutElement;
    return true;
}

// Climbs while the parent is a rect with an enabled layout group. For A > B > C with groups on A
// and B, C's root is A; with B's group disabled, it is C itself.
RectTransform* LayoutRebuilder::LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    for (Transform* parent = rect.Parent(); parent; parent = parent->Parent()) {
        auto* parentRect = dynamic_cast<RectTransform*>(parent);
        if (!parentRect || !HasEnabledGroup(parent->gameObject())) break;
        root = parentRect;
    }
    return root;
}

void LayoutRebuilder::RebuildForFrame(const Component& controller) {
    static long frame = -1;
    static std::unordered_set<const void*> done;
    if (Time::FrameCount() != frame) {
        frame = Time::FrameCount();
        done.clear();
    }
    auto* rect = dynamic_cast<RectTransform*>(controller.transform());
    if (!rect) return;
    RectTransform* root = LayoutRoot(*rect);
    // Recorded before the change check, so later controllers of the same tree return here even
    // when the first found nothing to do.
    if (!done.insert(root).second) return;
    if (!root->LayoutChanged() && root->LaidOutSurroundings() == Surroundings(*root)) return;
    root->ClearLayoutChanged();
    Rebuild(*root);
    // Read again after the rebuild, because layout may have resized the root itself; keeping the
    // earlier values would look like a change next frame.
    root->LaidOutSurroundings() = Surroundings(*root);
    ++g_frameRebuilds;
}

void LayoutRebuilder::MarkForRebuild(const Component& component) {
    if (Transform* transform = component.transform()) transform->MarkLayoutChanged();
}

long LayoutRebuilder::FrameRebuildCount() { return g_frameRebuilds; }

} // namespace engine
