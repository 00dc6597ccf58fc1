/*
 * Converts the pointer's current and press positions from screen pixels into a rect's local space
 * through CanvasGeometry.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/CanvasGeometry.h"

namespace engine {

Vector2 PointerEventData::LocalPosition(const RectTransform& rect) const {
    return CanvasGeometry::ScreenToLocal(rect, position);
}

Vector2 PointerEventData::LocalPressPosition(const RectTransform& rect) const {
    return CanvasGeometry::ScreenToLocal(rect, pressPosition);
}

} // namespace engine
