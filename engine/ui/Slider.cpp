/*
 * Keeps a value within a range and mirrors it into the anchors of a fill and a handle rect.
 * Pointer input becomes a fraction in UpdateDrag, passes through SetNormalizedValue and ends in
 * Set, as value changes from code do. Set clamps, updates the anchors and then notifies, so
 * listeners see the rects already moved.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RectTransform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clamp(float value) const {
    // The bounds are ordered first because std::clamp needs low <= high, and minValue_ may be the
    // larger one.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    if (clamped == value_) {
        // A changed minimum or maximum can move the fraction while the value stays: 5 in 0..10 is
        // 0.5, but in 0..20 it is 0.25.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (minValue_ == maxValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        // With n = 0.25, a left-to-right fill spans x from 0 to 0.25, and a right-to-left one
        // spans 0.75 to 1.
        if (Reversed()) (axis == 0 ? min.x : min.y) = 1.0f - n;
        else (axis == 0 ? max.x : max.y) = n;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        float at = Reversed() ? 1.0f - n : n;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::UpdateDrag(const PointerEventData& event) {
    // The area the value is measured along: the handle's or fill's parent, else the slider.
    RectTransform* area = nullptr;
    // The handle's parent is preferred; the fill's is used only when the handle gives no
    // RectTransform.
    for (RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
        if (!area && part) area = dynamic_cast<RectTransform*>(part->Parent());
    }
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Rect rect = area->GetRect();
    Vector2 local = event.LocalPosition(*area);
    float length = Axis() == 0 ? rect.width : rect.height;
    if (length <= 0.0f) return;
    // With rect.x = -100, width 200 and local.x = 50, t is 150 / 200 = 0.75, or 0.25 once
    // reversed. Positions past either end are clamped in SetNormalizedValue.
    float t = Axis() == 0 ? (local.x - rect.x) / length : (local.y - rect.y) / length;
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(event);
    UpdateDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!IsInteractable()) return;
    UpdateDrag(event);
}

} // namespace engine
