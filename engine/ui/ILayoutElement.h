#pragma once

namespace engine {

// Something that tells layout groups and fitters how large it wants to be: texts,
// images, layout groups (from their children) and LayoutElement overrides. Sizes are
// in canvas units; a negative value means "no opinion". The rebuilder asks every
// element of a tree for its input bottom-up (children first), the width pass before
// the height pass, so a height may depend on a width just set (wrapped text).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among the elements of one object, a higher priority's opinion wins.
    virtual int LayoutPriority() const { return 0; }
};
} // namespace engine
