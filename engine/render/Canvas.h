#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/CanvasScaler.h"

namespace engine {

class CanvasDrawContext;
class DrawList;
class GameObject;
class IRenderBackend;
class Transform;

// A screen-space canvas: its object's tree is laid out in reference units
// (1920x1080 by default) and drawn over every camera, scaled to fit the screen with
// bars on the sides that do not fill. Canvases draw in ascending sort order (ties:
// oldest first). A canvas below another canvas draws as part of the outer one, in
// hierarchy order: depth first, an object's graphics before its children, so later
// siblings draw on top. Give the canvas object a RectTransform; the canvas keeps its
// size at the reference resolution.
//
// On the way down, components that are ICanvasAlphaSource (canvas groups) multiply
// the alpha handed to the graphics below (or restart it, when they ignore their
// parents), and ICanvasClipSource components (masks) clip them; graphics at zero
// alpha are not drawn and a subtree clipped away is skipped.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    const CanvasScaler& Scaler() const { return scaler_; }
    Vector2 ReferenceResolution() const { return scaler_.referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) {
        scaler_.referenceResolution = resolution;
        FitRoot();
    }
    // Screen pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    Transform* RootTransform() const { return transform(); }
    // True for a canvas with no canvas above it (only those draw on their own).
    bool IsRootCanvas() const;
    std::uint64_t CreationOrder() const { return creationOrder_; }

    // Lays out the canvas's tree and records its drawing (the render system calls this).
    void Draw(IRenderBackend& backend, DrawList& list);

    // Enabled root canvases of every loaded scene, in drawing order.
    static std::vector<Canvas*> AllRootCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawTree(GameObject* object, CanvasDrawContext& context, float alpha);
    // Keeps the canvas object's rect transform at the reference size.
    void FitRoot();

    int sortOrder_ = 0;
    CanvasScaler scaler_;
    std::uint64_t creationOrder_;
};

} // namespace engine
