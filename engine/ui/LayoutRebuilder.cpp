#include "engine/ui/LayoutRebuilder.h"

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

void CalculateInputs(Transform* transform, int axis) {
    GameObject* object = transform->gameObject();
    if (!object->ActiveInHierarchy()) return;
    for (Transform* child : transform->Children()) CalculateInputs(child, axis);
    for (auto& component : object->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        if (axis == 0) element->CalculateLayoutInputHorizontal();
        else element->CalculateLayoutInputVertical();
    }
}

void SetLayouts(Transform* transform, int axis) {
    GameObject* object = transform->gameObject();
    if (!object->ActiveInHierarchy()) return;
    // Fitters of the object first (they size it), then its groups (they place children).
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& component : object->Components()) {
            auto* controller = dynamic_cast<ILayoutController*>(component.get());
            if (!controller || !component->IsActiveAndEnabled()) continue;
            if (controller->ControlsSelf() != (pass == 0)) continue;
            if (axis == 0) controller->SetLayoutHorizontal();
            else controller->SetLayoutVertical();
        }
    }
    for (Transform* child : transform->Children()) SetLayouts(child, axis);
}

bool HasEnabledGroup(const GameObject* object) {
    for (LayoutGroup* group : object->GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) return true;
    }
    return false;
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    CalculateInputs(&root, 0);
    SetLayouts(&root, 0);
    CalculateInputs(&root, 1);
    SetLayouts(&root, 1);
}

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
    if (!done.insert(root).second) return;
    Rebuild(*root);
}

} // namespace engine
