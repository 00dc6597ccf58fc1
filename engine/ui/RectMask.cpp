/*
 * Supplies the clip area by converting the object's own rect to canvas space, or an empty Rect
 * without a RectTransform.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGeometry.h"

namespace engine {

Rect RectMask::CanvasClipRect() const {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return {};
    return CanvasGeometry::LocalRectToCanvas(*rect, rect->GetRect());
}

} // namespace engine
