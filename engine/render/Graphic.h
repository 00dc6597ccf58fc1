#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class CanvasDrawContext;
class RectTransform;

// Something a canvas draws: the base of texts, images and the other widgets. The
// canvas calls Draw for each enabled graphic of its tree in hierarchy order (depth
// first, siblings in order), so later siblings draw on top. A graphic draws into its
// object's RectTransform rectangle; RaycastTarget says whether touches may hit it.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The object's rect transform, or null when it has a plain transform (nothing is drawn).
    RectTransform* rectTransform() const;

    // Draws into the canvas; context.Alpha() is the inherited alpha to multiply in.
    virtual void Draw(CanvasDrawContext& context) = 0;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine
