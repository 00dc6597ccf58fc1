#pragma once

#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
class ILayoutElement;
class LayoutElement;
class RectTransform;

// Runs layout over a tree of rects in the four passes sizes depend on: every layout
// element's horizontal input bottom-up, every controller's horizontal layout top-down,
// then the same for the vertical axis. Layout groups and fitters call
// RebuildForFrame from LateUpdate (after tweens, before drawing); the tree rebuilt is
// the one rooted at the highest ancestor of an unbroken chain of layout groups, once
// per frame however many of its controllers ask.
class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now.
    static void Rebuild(RectTransform& root);
    // The layout root of a controller's object, rebuilt at most once per frame.
    static void RebuildForFrame(const Component& controller);
    // The rect whose tree a controller on `rect` belongs to.
    static RectTransform* LayoutRoot(RectTransform& rect);
    // During a rebuild: the layout elements of an object of the tree, found once.
    // False outside a rebuild or for objects outside the tree.
    static bool CachedElements(const GameObject* object, std::vector<std::pair<Component*, ILayoutElement*>>& out,
                               LayoutElement*& layoutElement);
};

} // namespace engine
