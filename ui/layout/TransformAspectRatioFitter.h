#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Scales its object uniformly so content of `sourceSize` either fits inside a
// reference size (FIT_IN_PARENT: the smaller ratio) or covers it (ENVELOPE: the larger
// ratio). The story's picture display uses it to fit a CG of any size to the screen and
// to know how far the scaled picture overhangs each side.
class TransformAspectRatioFitter : public engine::Component {
public:
    enum class FittingType { FIT_IN_PARENT = 0, ENVELOPE = 1 };
    enum class BoundedSide { WIDTH = 0, HEIGHT = 1 };

    // Configured fields.
    engine::Vector2 sourceSize{1.0f, 1.0f};
    FittingType fittingType = FittingType::FIT_IN_PARENT;
    // The last computed scale.
    float fittedRatio = 1.0f;
    // Which side of the reference the last fit matched.
    BoundedSide boundedSide = BoundedSide::WIDTH;

    // Computes the scale for `referenceSize`, stores it and sets the local scale to it
    // on all three axes. Any other type scales by 1. A reference or source without area
    // leaves everything as it was (logged): there is no ratio to fit.
    void FitScale(engine::Vector2 referenceSize, FittingType type);

    // How far the scaled content overhangs each side, in unscaled units.
    engine::Vector2 SizeOffset() const;
    // The content's size after scaling.
    engine::Vector2 ActualSize() const { return sourceSize * fittedRatio; }
    float FittedRatio() const { return fittedRatio; }
    BoundedSide BoundedBy() const { return boundedSide; }
};
