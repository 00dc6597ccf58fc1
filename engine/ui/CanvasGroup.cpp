/*
 * Answers whether an object may be interacted with or hit, and how opaque it is, by walking the
 * enabled groups from that object towards the root. With no groups, or a null object, everything
 * is allowed and the alpha is 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Calls `visit` for each enabled group from `object` upwards, stopping after a group
// that ignores its parents.
template <typename Visit>
void ForEachGroupUp(const GameObject* object, Visit visit) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            // Tested before the ignore flag, so a disabled group cannot cut off the groups above
            // it.
            if (!group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            if (group->IgnoreParentGroups()) return;
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        allowed = group.interactable_;
        // Returning false ends the walk, so one refusing group decides the answer whatever the
        // groups above it say.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts_;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        // A group at 0.5 below another at 0.5 gives 0.25.
        alpha *= group.alpha_;
        return true;
    });
    return alpha;
}

} // namespace engine
