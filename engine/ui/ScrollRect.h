#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// A view onto content larger than itself, moved by dragging. The content (a child
// rect of the viewport, by default this object's rect) follows the pointer on the
// enabled axes; on release it keeps moving with the drag's velocity, slowing by the
// deceleration rate per second (inertia). Clamped keeps the content's edges outside
// the view; Elastic lets it be pulled past them with resistance and springs back;
// Unrestricted does neither. Content smaller than the view rests at its pivot's side.
// Normalized positions run 0..1 (0 = left / bottom edge shown). Press a child button
// and drag: the drag takes the pointer over and the button gets no click.
class ScrollRect : public Component, public IDragHandler, public IPointerDownHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void SetContent(RectTransform* content);
    RectTransform* Content() const { return content_.Get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform* Viewport() const { return viewport_.Get(); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Raised with the normalized position whenever the content moved.
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's and the view's rectangles in the view's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to stop overhanging, if it moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void NotifyIfMoved();

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float elasticity_ = 0.1f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    Vector2 lastNotified_{-1.0f, -1.0f};
    Event<Vector2> onValueChanged_;
};

} // namespace engine
