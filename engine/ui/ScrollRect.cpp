/*
 * Scrolls a content transform inside a view by drag, with inertia and a spring or clamp at the
 * edges. The drag handlers place the content directly, while LateUpdate measures the drag's speed
 * and, after release, moves the content on from it; both share velocity_. Edge handling rests on
 * CalculateOffset, which compares ContentBounds with ViewBounds in the view's space and returns
 * the correction needed. LateUpdate and SetNormalizedPosition finish with NotifyIfMoved, which
 * reports the normalized position to listeners when it has changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Maps a pull past the edge to a smaller visible one that approaches viewSize but never reaches
// it. With a view of 500, a pull of 100 gives (1 - 1 / 1.11) * 500, about 49.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // If the step reached or passed the target, it lands exactly on it and stops, so the spring
    // doesn't swing to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = WeakRef<RectTransform>(content);
    // Without this, the distance between the old and the new content's positions would be read as
    // drag speed.
    hasPrevious_ = false;
}

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = WeakRef<RectTransform>(viewport); }

// Falls back to this object's own transform when no viewport is set or it is gone. Null if that is
// not a RectTransform, so callers check.
RectTransform* ScrollRect::View() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    RectTransform* view = View();
    if (!content || !view) return {};
    Rect local = content->GetRect();
    Vector2 a = view->InverseTransformPoint(content->TransformPoint(Vector3(local.Min()))).XY();
    Vector2 b = view->InverseTransformPoint(content->TransformPoint(Vector3(local.Max()))).XY();
    // Taking the minimum and the absolute difference keeps the rectangle's size positive when a
    // negative scale swaps the corners.
    Rect bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // Content smaller than the view behaves as if it filled it, resting on its pivot's side.
    Rect viewRect = ViewBounds();
    Vector2 pivot = content->Pivot();
    // Content 60 wide in a view of 100 gains 40: pivot 0 adds it all after the content, pivot 1
    // all before it, 0.5 adds 20 on each side.
    if (bounds.width < viewRect.width) {
        bounds.x -= (viewRect.width - bounds.width) * pivot.x;
        bounds.width = viewRect.width;
    }
    if (bounds.height < viewRect.height) {
        bounds.y -= (viewRect.height - bounds.height) * pivot.y;
        bounds.height = viewRect.height;
    }
    return bounds;
}

// The shift that brings the content back over the view once it has moved by delta; zero when no
// edge is exposed. For a view from 0 to 100 and content from 0 to 300, a delta of 20 gives -20 and
// a delta of -230 gives 30. ContentBounds is at least as large as the view, so only one side per
// axis can be exposed.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 min = content.Min() + delta, max = content.Max() + delta;
    if (horizontal_) {
        if (min.x > view.x) offset.x = view.x - min.x;
        else if (max.x < view.x + view.width) offset.x = view.x + view.width - max.x;
    }
    if (vertical_) {
        if (min.y > view.y) offset.y = view.y - min.y;
        else if (max.y < view.y + view.height) offset.y = view.y + view.height - max.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its current position, whatever the caller worked out for
    // it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

// A press stops content that is still gliding.
void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* content = content_.Get();
    RectTransform* view = View();
    if (!content || !view) return;
    dragging_ = true;
    velocity_ = {};
    // From the press, so the content moves with the finger from where it went down.
    pointerStart_ = event.LocalPressPosition(*view);
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* content = content_.Get();
    RectTransform* view = View();
    if (!dragging_ || !content || !view) return;
    // Worked out from the start of the drag rather than added up per event, so edge corrections
    // don't accumulate.
    Vector2 position = contentStart_ + (event.LocalPosition(*view) - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Rect viewRect = ViewBounds();
        // position now sits at the edge and offset points back inwards, so subtracting the damped
        // amount leaves the content partly past the edge on the side it was pulled to.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewRect.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewRect.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 position = content->AnchoredPosition();
    if (!dragging_ && dt > 0.0f) {
        Vector2 offset = CalculateOffset({});
        float* axes[2] = {&position.x, &position.y};
        float* velocities[2] = {&velocity_.x, &velocity_.y};
        float offsets[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over the glide's velocity, so the content slows and
            // returns without a jump. The axes are handled apart: one can spring back while the
            // other glides.
            if (movementType_ == MovementType::Elastic && offsets[axis] != 0.0f) {
                *axes[axis] = SmoothDamp(*axes[axis], *axes[axis] + offsets[axis], *velocities[axis], elasticity_, dt);
            } else if (inertia_) {
                *velocities[axis] *= std::pow(decelerationRate_, dt);
                // The rate is the share of speed kept after one second, whatever the frame rate:
                // at 0.25, half is left after 0.5 s. Below 1 unit per second the glide ends, as
                // decay alone would never reach zero.
                if (std::fabs(*velocities[axis]) < 1.0f) *velocities[axis] = 0.0f;
                *axes[axis] += *velocities[axis] * dt;
            } else {
                *velocities[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Bounds still reflect the content's old position, so the planned move is passed as
            // the delta. This also pulls content back when it is out of range without any glide.
            Vector2 clamp = CalculateOffset(position - content->AnchoredPosition());
            position += clamp;
            if (clamp.x != 0.0f) velocity_.x = 0.0f;
            if (clamp.y != 0.0f) velocity_.y = 0.0f;
        }
        SetContentPosition(position);
    }
    // Blends the measured speed in over several frames so one uneven frame doesn't decide the
    // throw. At dt 0.016 the new value weighs 0.16; from 0.1 s on it replaces the old one.
    if (dragging_ && inertia_ && dt > 0.0f && hasPrevious_) {
        Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    previousPosition_ = content->AnchoredPosition();
    hasPrevious_ = true;
    // OnDrag doesn't notify, so moves made by dragging are reported here.
    NotifyIfMoved();
}

// Per axis, 0 when the low edges of content and view meet and 1 when the high edges do. A view
// from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. An axis with nothing to scroll
// is left at its default, which also avoids dividing by zero.
Vector2 ScrollRect::NormalizedPosition() const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 out;
    if (content.width > view.width) out.x = (view.x - content.x) / (content.width - view.width);
    if (content.height > view.height) out.y = (view.y - content.y) / (content.height - view.height);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 normalized) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    Vector2 position = content->AnchoredPosition();
    // The inverse of NormalizedPosition: first align the low edges, then move back by the wanted
    // share of the overflow. With content from -50 to 250 and 0.5 asked, that is 50 - 100 = -50,
    // so the content ends at -100.
    if (bounds.width > view.width) position.x += (view.x - bounds.x) - normalized.x * (bounds.width - view.width);
    if (bounds.height > view.height) position.y += (view.y - bounds.y) - normalized.y * (bounds.height - view.height);
    SetContentPosition(position);
    // A glide still running would otherwise carry the content away from the position just set.
    velocity_ = {};
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vector2 now = NormalizedPosition();
    if (now == lastNotified_) return;
    // Stored before the call, so a listener that sets the same position again doesn't trigger
    // another round.
    lastNotified_ = now;
    onValueChanged_.Invoke(now);
}

} // namespace engine
