#pragma once

namespace engine {

// A component that fades everything a canvas draws at and below its object (a
// canvas group, for one). The canvas multiplies the alphas it meets on the way down
// the hierarchy and hands the product to each graphic as CanvasDrawContext::Alpha().
class ICanvasAlphaSource {
public:
    virtual ~ICanvasAlphaSource() = default;
    virtual float CanvasAlpha() const = 0;
    // True: the alphas above are ignored and the product starts again from this
    // source's alpha (a group that ignores its parent groups), so its subtree shows
    // even below a group faded to zero.
    virtual bool IgnoresParentAlpha() const { return false; }
};

} // namespace engine
