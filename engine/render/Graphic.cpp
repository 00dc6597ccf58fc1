/*
 * Finds a graphic's rectangle by downcasting its object's transform.
 */
#include "engine/render/Graphic.h"

#include "engine/render/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

} // namespace engine
