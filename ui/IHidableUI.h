#pragma once

// An animated panel that can be shown and hidden. Implemented by components (a view
// finds the one on its own object), so GetComponent<IHidableUI>() reaches it.
class IHidableUI {
public:
    virtual ~IHidableUI() = default;
    virtual void Show() = 0;
    // true jumps to the hidden end state at once (used when a screen starts).
    virtual void Hide(bool isImmediate) = 0;
};
