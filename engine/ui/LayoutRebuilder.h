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
// per frame however many of its controllers ask, and only when something it reads
// changed since it was last laid out: the root's layout mark (Transform::
// MarkLayoutChanged, set by every change inside the tree) or the root's or its
// parent's size. The mark is cleared before the rebuild, so a rebuild that itself
// moved something is checked by one more the next frame, and input that changes
// every frame (a tween) rebuilds every frame.
class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now.
    static void Rebuild(RectTransform& root);
    // The layout root of a controller's object, rebuilt at most once per frame and
    // only when something it reads changed.
    static void RebuildForFrame(const Component& controller);
    // Marks the layout a component's settings feed (its object and every ancestor).
    static void MarkForRebuild(const Component& component);
    // How many trees RebuildForFrame has laid out since the process started (tests
    // compare it before and after a frame).
    static long FrameRebuildCount();
    // The rect whose tree a controller on `rect` belongs to.
    static RectTransform* LayoutRoot(RectTransform& rect);
    // During a rebuild: the layout elements of an object of the tree, found once.
    // False outside a rebuild or for objects outside the tree.
    static bool CachedElements(const GameObject* object, std::vector<std::pair<Component*, ILayoutElement*>>& out,
                               LayoutElement*& layoutElement);
};

// Sets a layout setting of `owner`, marking its layout when the value changed.
template <typename T, typename U>
void SetLayoutSetting(const Component& owner, T& setting, U&& value) {
    if (setting == value) return;
    setting = std::forward<U>(value);
    LayoutRebuilder::MarkForRebuild(owner);
}

} // namespace engine
