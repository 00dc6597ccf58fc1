#pragma once

namespace engine {

// Something that sets rect sizes and positions from layout input: layout groups
// (their children) and fitters (their own rect). Called top-down, widths first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters drive their own rect and run before the object's group lays out children.
    virtual bool ControlsSelf() const { return false; }
};

} // namespace engine
