/*
 * Turns a reference size and the source size into one uniform scale, stores it for SizeOffset and
 * applies it to the object's transform.
 */
#include "ui/layout/TransformAspectRatioFitter.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void TransformAspectRatioFitter::FitScale(engine::Vector2 referenceSize, FittingType type) {
    if (referenceSize.x <= 0.0f || referenceSize.y <= 0.0f || sourceSize.x <= 0.0f || sourceSize.y <= 0.0f) {
        engine::Log::Warning(engine::Format("TransformAspectRatioFitter on {0}: cannot fit {1}x{2} to {3}x{4}",
                                            gameObject() ? gameObject()->Name() : std::string("?"), sourceSize.x,
                                            sourceSize.y, referenceSize.x, referenceSize.y));
        return;
    }
    const float reference = referenceSize.x / referenceSize.y;
    const float source = sourceSize.x / sourceSize.y;
    const float byWidth = referenceSize.x / sourceSize.x;
    const float byHeight = referenceSize.y / sourceSize.y;
    float scale = 1.0f;
    switch (type) {
    case FittingType::FIT_IN_PARENT:
        // A 100x50 source in a 200x200 reference has ratio 2 against 1, so the width decides:
        // scale 2 gives 200x100.
        scale = reference >= source ? byHeight : byWidth;
        boundedSide = reference >= source ? BoundedSide::HEIGHT : BoundedSide::WIDTH;
        break;
    case FittingType::ENVELOPE:
        // The same sizes go by the height here: scale 4 gives 400x200, which covers the reference.
        scale = reference >= source ? byWidth : byHeight;
        boundedSide = reference >= source ? BoundedSide::WIDTH : BoundedSide::HEIGHT;
        break;
    default:
        break;
    }
    fittedRatio = scale;
    transform()->SetLocalScale({scale, scale, scale});
}

// Half the growth over the source size, divided by the scale to return to unscaled units: 100 wide
// at scale 4 gives 300 / 2 / 4 = 37.5.
engine::Vector2 TransformAspectRatioFitter::SizeOffset() const {
    return sourceSize * (fittedRatio - 1.0f) / (2.0f * fittedRatio);
}
