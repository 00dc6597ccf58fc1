/*
 * Answers size questions about a rect by merging what the layout elements on its object report.
 * The public queries pick an axis and a getter and pass them to Combine, which takes its elements
 * from FindElements. That comes from the running rebuild's index when there is one and from a scan
 * of the components otherwise, so the queries work both inside and outside a rebuild.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

using Elements = std::vector<std::pair<Component*, ILayoutElement*>>;

// The object's layout elements: from the running rebuild's cache, else found now.
void FindElements(const RectTransform& rect, Elements& elements, LayoutElement*& layoutElement) {
    // Callers reuse their buffers, so what an earlier call left must go first. Disabled components
    // are included; callers filter them, as enabled state can change after the list was cached.
    elements.clear();
    layoutElement = nullptr;
    if (LayoutRebuilder::CachedElements(rect.gameObject(), elements, layoutElement)) return;
    for (auto& component : rect.gameObject()->Components()) {
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
            elements.emplace_back(component.get(), element);
            if (auto* le = dynamic_cast<LayoutElement*>(component.get())) layoutElement = le;
        }
    }
}

template <typename Get>
float Combine(const RectTransform& rect, Get get, float fallback) {
    // Kept between calls to save an allocation per query. Each getter has its own instantiation
    // and so its own buffer, and a getter must not re-enter its own.
    thread_local Elements elements;
    LayoutElement* layoutElement = nullptr;
    FindElements(rect, elements, layoutElement);
    float best = fallback;
    int bestPriority = -1000000;
    bool found = false;
    for (auto& [component, element] : elements) {
        if (!component->IsActiveAndEnabled()) continue;
        float value = get(*element);
        if (value < 0.0f) continue;
        int priority = element->LayoutPriority();
        // With 50 and 80 at priority 0 the result is 80; adding 30 at priority 1 makes it 30,
        // while -1 at priority 1 is skipped and leaves 80. The found flag lets the first valid
        // value replace the fallback whatever its priority.
        if (!found || priority > bestPriority) {
            best = value;
            bestPriority = priority;
            found = true;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (axis == 0) return Combine(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
    return Combine(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // Preferred is never below min.
    float min = GetMinSize(rect, axis);
    float preferred = axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                                : Combine(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // A min of 100 with a preferred of 60 gives 100.
    return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (axis == 0) return Combine(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
    return Combine(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    thread_local Elements elements;
    LayoutElement* layoutElement = nullptr;
    FindElements(rect, elements, layoutElement);
    // Quick exit for objects without a LayoutElement. The pointer says only that one exists;
    // whether it is enabled and ignoring is checked below.
    if (!layoutElement) return false;
    // More than one LayoutElement on an object is rare; look at all of them then.
    for (LayoutElement* element : rect.gameObject()->GetComponents<LayoutElement>()) {
        if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace engine
