/*
 * Lays out and draws the object tree of a canvas, and keeps a shared list of the enabled canvases.
 * Draw sizes the root, lays out the active tree, and then walks it depth first, handing each
 * graphic a context that carries the current alpha and clip. Alpha travels down as a by-value
 * argument, while clips live on a stack in the context and must be popped on the way back up.
 * AllRootCanvases filters and sorts the shared list, so nested canvases are reached only through
 * their outer one.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/CanvasDrawContext.h"
#include "engine/render/Graphic.h"
#include "engine/render/ICanvasAlphaSource.h"
#include "engine/render/ICanvasClipSource.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

void SyncTree(Transform* transform) {
    if (auto* rect = dynamic_cast<RectTransform*>(transform)) rect->SyncLayout();
    for (Transform* child : transform->Children()) {
        // The child's own flag is enough, because the walk never goes below an inactive child.
        if (child->gameObject()->ActiveSelf()) SyncTree(child);
    }
}

} // namespace

Canvas::Canvas() : creationOrder_(NextCreationOrder()) {}

Canvas::~Canvas() { std::erase(EnabledCanvases(), this); }

void Canvas::FitRoot() {
    // A canvas inside another is laid out by its parent like any rect.
    if (!IsRootCanvas()) return;
    if (auto* root = dynamic_cast<RectTransform*>(transform())) {
        // Writes only on a difference, so calling this on each Draw does not set an unchanged size
        // again.
        if (root->SizeDelta() != scaler_.referenceResolution) root->SetSizeDelta(scaler_.referenceResolution);
    }
}

void Canvas::OnEnable() {
    FitRoot();
    if (std::find(EnabledCanvases().begin(), EnabledCanvases().end(), this) == EnabledCanvases().end()) EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

float Canvas::ScaleFactor() const { return scaler_.ScaleFactor(Screen::Size()); }

bool Canvas::IsRootCanvas() const {
    Transform* parent = transform()->Parent();
    // The search starts at the parent so that the canvas does not find itself.
    return !parent || parent->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

std::vector<Canvas*> Canvas::AllRootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : EnabledCanvases()) {
        if (canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder_ != b->sortOrder_) return a->sortOrder_ < b->sortOrder_;
        return a->creationOrder_ < b->creationOrder_;
    });
    return roots;
}

void Canvas::Draw(IRenderBackend& backend, DrawList& list) {
    FitRoot();
    SyncTree(transform());
    CanvasDrawContext context(backend, scaler_, list);
    DrawTree(gameObject(), context, 1.0f);
}

void Canvas::DrawTree(GameObject* object, CanvasDrawContext& context, float alpha) {
    if (!object->ActiveInHierarchy()) return;
    // A disabled canvas below this one hides its part of the tree.
    if (object != gameObject()) {
        if (Canvas* inner = object->GetComponent<Canvas>(); inner && !inner->Enabled()) return;
    }
    int clips = 0;
    // Alpha and clip sources get a pass of their own before any graphic draws, so they affect all
    // graphics on this object whatever the component order.
    for (auto& component : object->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* source = dynamic_cast<ICanvasAlphaSource*>(component.get())) {
            // With 0.5 from above and a group at 0.5, the result is 0.25, or 0.5 if the group
            // ignores its parents. Siblings of this object keep their own alpha.
            alpha = source->IgnoresParentAlpha() ? source->CanvasAlpha() : alpha * source->CanvasAlpha();
        }
        if (auto* clip = dynamic_cast<ICanvasClipSource*>(component.get())) {
            context.PushClip(clip->CanvasClipRect());
            ++clips;
        }
    }
    if (context.ClipVisible()) {
        if (alpha > 0.0f) {
            // Set for each object, since drawing an earlier subtree may have left a different
            // alpha in the shared context.
            context.SetAlpha(alpha);
            for (auto& component : object->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->IsActiveAndEnabled()) graphic->Draw(context);
            }
        }
        // Below zero alpha only a group that ignores its parents can show; the walk
        // still goes down to find one, drawing nothing on the way.
        for (Transform* child : object->transform()->Children()) DrawTree(child->gameObject(), context, alpha);
    }
    // Pops exactly what this object pushed, also when its subtree was skipped, so siblings see the
    // clip that was in force before.
    for (int i = 0; i < clips; ++i) context.PopClip();
}

} // namespace engine
