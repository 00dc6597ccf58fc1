/*
 * Derives a rect's size from its aspect ratio, using either its own width or height or the
 * parent's size. Layout passes reach Apply through both axis callbacks, and LateUpdate asks the
 * rebuilder for a pass.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // NaN fails this test too, so the ratio stays positive and the divisions in Apply never meet
    // zero.
    if (ratio > 0.0f) SetLayoutSetting(*this, aspectRatio_, ratio);
}

void AspectRatioFitter::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    // Fitting and covering modes place the rect as well as size it.
    rect->SetPlacedByLayout(mode_ == AspectMode::FitInParent || mode_ == AspectMode::EnvelopeParent);
    Vector2 size = rect->Size();
    switch (mode_) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(1, size.x / aspectRatio_);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(0, size.y * aspectRatio_);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        auto* parent = dynamic_cast<RectTransform*>(rect->Parent());
        if (!parent) return;
        Vector2 parentSize = parent->Size();
        // With a ratio of 2 in an 800 by 600 parent, 600 * 2 = 1200 exceeds 800, so fitting uses
        // the width and gives 800 by 400, while enveloping uses the height and gives 1200 by 600.
        bool widthLimits = parentSize.y * aspectRatio_ > parentSize.x;
        if (mode_ == AspectMode::EnvelopeParent) widthLimits = !widthLimits;
        Vector2 wanted = widthLimits ? Vector2{parentSize.x, parentSize.x / aspectRatio_}
                                     : Vector2{parentSize.y * aspectRatio_, parentSize.y};
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        // With the anchors stretched over the parent, the size delta is the difference from the
        // parent's size.
        rect->SetSizeDelta(wanted - parentSize);
        // Centred on the parent whatever the pivot.
        Vector2 pivot = rect->Pivot();
        rect->SetAnchoredPosition({(pivot.x - 0.5f) * (wanted.x - parentSize.x), (pivot.y - 0.5f) * (wanted.y - parentSize.y)});
        return;
    }
    }
}

void AspectRatioFitter::LateUpdate() { LayoutRebuilder::RebuildForFrame(*this); }

} // namespace engine
