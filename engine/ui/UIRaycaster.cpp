/*
 * Finds the graphics under a screen point by walking the object tree of each active root canvas.
 * RaycastAll takes the canvases from the back of their list and passes each one's object to
 * Collect, which appends to one shared vector. Nothing sorts the hits afterwards: their
 * front-to-back order comes from the walk alone, so a change to the traversal changes what Raycast
 * returns.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGeometry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

void Collect(GameObject* object, Canvas* canvas, Vector2 screen, std::vector<UIRaycaster::Hit>& hits) {
    if (!object->ActiveInHierarchy()) return;
    // The root canvas was already checked by RaycastAll. A disabled canvas further down ends the
    // walk here, so its whole subtree is skipped.
    if (object != canvas->gameObject()) {
        if (Canvas* inner = object->GetComponent<Canvas>(); inner && !inner->Enabled()) return;
    }
    const auto& children = object->transform()->Children();
    // Last child first, and children before the object's own graphics: with children A and B the
    // hits run B's subtree, A's subtree, then this object.
    for (auto it = children.rbegin(); it != children.rend(); ++it) Collect((*it)->gameObject(), canvas, screen, hits);
    const auto& components = object->Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (!graphic || !graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) continue;
        RectTransform* rect = graphic->rectTransform();
        if (!rect || !rect->GetRect().Contains(CanvasGeometry::ScreenToLocal(*rect, screen))) continue;
        if (!CanvasGroup::AllowsRaycasts(object)) continue;
        hits.push_back({graphic, object, canvas});
    }
}

} // namespace

std::vector<UIRaycaster::Hit> UIRaycaster::RaycastAll(Vector2 screenPosition) {
    std::vector<Hit> hits;
    std::vector<Canvas*> canvases = Canvas::AllRootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->IsActiveAndEnabled()) continue;
        // The canvas lays out its root at the reference size when drawing; hits need the same.
        if (auto* root = dynamic_cast<RectTransform*>(canvas->RootTransform());
            root && root->SizeDelta() != canvas->ReferenceResolution()) {
            root->SetSizeDelta(canvas->ReferenceResolution());
        }
        Collect(canvas->gameObject(), canvas, screenPosition, hits);
    }
    return hits;
}

UIRaycaster::Hit UIRaycaster::Raycast(Vector2 screenPosition) {
    std::vector<Hit> hits = RaycastAll(screenPosition);
    return hits.empty() ? Hit{} : hits.front();
}

} // namespace engine
