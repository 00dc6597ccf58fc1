#pragma once

namespace engine {

// A component that fades everything a canvas draws at and below its object (a
// canvas group, for one). The canvas multiplies the alphas it meets on the way down
// the hierarchy and hands the product to each graphic as CanvasDrawContext::Alpha().
class ICanvasAlphaSource {
public:
    virtual ~ICanvasAlphaSource() = default;
    virtual float CanvasAlpha() const = 0;
};

} // namespace engine
