/*
 * Resizes a rect to its measured minimum or preferred size, one axis at a time. The layout
 * callbacks call Fit for axis 0 (horizontal) and axis 1 (vertical), and LateUpdate asks the
 * rebuilder for a pass.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::LateUpdate() { LayoutRebuilder::RebuildForFrame(*this); }

} // namespace engine
