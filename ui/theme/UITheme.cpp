/*
 * Assembles cards, buttons, switches and sliders in code from plain rects and rounded images laid
 * out by UIStyle. A widget builder makes a root rect, hangs its images there or below, then adds
 * the interactive component to the root and hands it the parts it drives. In the switch and slider
 * a clear strip on the root takes the touches, so the visible pieces have raycasts turned off. The
 * corner back button is an ordinary secondary button, re-anchored and given an arrow afterwards.
 */
#include "ui/theme/UITheme.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/buttons/UIButtonClickEffect.h"
#include "ui/UIStyle.h"
#include "ui/theme/UISwitch.h"

using namespace engine;

namespace {

constexpr float SHADOW_DROP = 12.0f;
// Height of the slider's track; the switch's track takes its height from SWITCH_SIZE.
constexpr float TRACK_HEIGHT = 16.0f;
constexpr float KNOB_INSET = 6.0f;

ColorBlock PressColors() {
    ColorBlock colors;
    colors.pressedColor = UITheme::PRESSED_TINT;
    return colors;
}

// A rect inside `parent` spanning its width between horizontal insets, centred vertically,
// `height` tall.
RectTransform* AddBand(Transform* parent, const std::string& name, float inset, float height) {
    RectTransform* rect = UIStyle::AddStretched(parent, name);
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({1.0f, 0.5f});
    // The x anchors span the parent, so the width here is a difference from the parent's; the y
    // anchors coincide, so the height is absolute. An inset of 30 in a 700 wide parent gives 640.
    rect->SetSizeDelta({-2.0f * inset, height});
    return rect;
}

// An invisible image over the whole of the object's rect, so all of it takes touches.
void AddTouchStrip(GameObject* object) { object->AddComponent<Image>()->SetColor(Color::White().WithAlpha(0.0f)); }

} // namespace

// Pairs with the fill chosen in AddButton: ON_ACCENT on ACCENT, INK on SECONDARY. A new kind would
// fall into the secondary branch in both places.
Color UITheme::LabelColor(ButtonKind kind) { return kind == ButtonKind::Primary ? UIStyle::ON_ACCENT : UIStyle::INK; }

RectTransform* UITheme::AddCard(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* card = UIStyle::AddRect(parent, name, position, size);
    // Added before the background so that it draws behind it; being the same size, it shows as a
    // 12 unit strip below the panel.
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Shadow", {0.0f, -SHADOW_DROP}, size), UIStyle::PANEL_SHADOW)
        ->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Background", {0.0f, 0.0f}, size), UIStyle::PANEL);
    return card;
}

UITheme::ButtonParts UITheme::AddButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                        ButtonKind kind, UIButtonCategory category) {
    ButtonParts parts;
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    GameObject* object = rect->gameObject();
    // Half the height gives fully round ends, up to a radius of 40: a height of 64 gives 32, while
    // the standard 104 gives 40 rather than 52.
    parts.fill = UIStyle::AddRoundedImage(rect, kind == ButtonKind::Primary ? UIStyle::ACCENT : UIStyle::SECONDARY,
                                          static_cast<int>(std::min(size.y * 0.5f, 40.0f)));
    parts.button = object->AddComponent<AdvancedButton>();
    parts.button->SetTargetGraphic(parts.fill);
    parts.button->SetColors(PressColors());
    auto* effect = object->AddComponent<UIButtonClickEffect>();
    effect->uIButtonCategory = category;
    parts.labelRect = UIStyle::AddStretched(rect, "Label");
    parts.labelRect->SetSizeDelta({-2.0f * GAP, 0.0f});
    return parts;
}

Toggle* UITheme::AddSwitch(Transform* parent, const std::string& name, Vector2 position, bool isOn) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, {SWITCH_SIZE.x, TOUCH_HEIGHT});
    GameObject* object = rect->gameObject();
    // UISwitch::OnEnable returns without subscribing when it has no toggle, so it must not run
    // before the fields below are filled in.
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false); // the look wakes with every field set
    AddTouchStrip(object);
    RectTransform* trackRect = UIStyle::AddRect(rect, "Track", {0.0f, 0.0f}, SWITCH_SIZE);
    Image* track = UIStyle::AddRoundedImage(trackRect, isOn ? UIStyle::ACCENT : TRACK, static_cast<int>(SWITCH_SIZE.y * 0.5f));
    track->SetRaycastTarget(false);
    // 64 less 6 above and below leaves a knob of 52, with a radius of 26.
    const float knobSize = SWITCH_SIZE.y - 2.0f * KNOB_INSET;
    // The knob casts a small shadow, so it stands out on the pale track when off.
    const int knobRadius = static_cast<int>(knobSize * 0.5f);
    RectTransform* knob = UIStyle::AddRect(trackRect, "Knob", {0.0f, 0.0f}, {knobSize, knobSize});
    UIStyle::AddRoundedImage(UIStyle::AddRect(knob, "Shadow", {0.0f, -3.0f}, {knobSize, knobSize}), UIStyle::PANEL_SHADOW,
                             knobRadius)
        ->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddRect(knob, "Face", {0.0f, 0.0f}, {knobSize, knobSize}), UIStyle::ON_ACCENT,
                             knobRadius)
        ->SetRaycastTarget(false);

    auto* toggle = object->AddComponent<Toggle>();
    toggle->SetTargetGraphic(track);
    toggle->SetColors(PressColors());
    // Must come before the object is reactivated, as the look reads this state when it wakes.
    toggle->SetIsOnWithoutNotify(isOn);
    auto* look = object->AddComponent<UISwitch>();
    look->toggle = toggle;
    look->track = track;
    look->knob = knob;
    look->onColor = UIStyle::ACCENT;
    look->offColor = TRACK;
    // Keeps the same 6 unit inset at the ends: the travel is 32, so the knob's edge reaches 32 +
    // 26 = 58 of the track's half width of 64.
    look->knobTravel = (SWITCH_SIZE.x - SWITCH_SIZE.y) * 0.5f;
    // Under an active parent this wakes the look, which moves the knob from the centre, where it
    // was built, to its end.
    object->SetActive(wasActive);
    return toggle;
}

Slider* UITheme::AddSlider(Transform* parent, const std::string& name, Vector2 position, float width) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, {width, TOUCH_HEIGHT});
    GameObject* object = rect->gameObject();
    AddTouchStrip(object);

    const float half = SLIDER_KNOB * 0.5f;
    RectTransform* track = AddBand(rect, "Background", 0.0f, TRACK_HEIGHT);
    UIStyle::AddRoundedImage(track, TRACK, static_cast<int>(TRACK_HEIGHT * 0.5f))->SetRaycastTarget(false);

    // Fill and knob move over the track less half a knob at each end, so the knob's
    // centre sits on the value and never leaves the track.
    RectTransform* fillArea = AddBand(rect, "Fill Area", half, TRACK_HEIGHT);
    RectTransform* fill = UIStyle::AddStretched(fillArea, "Fill");
    // With a centred pivot, 30 extra units of width shifted left by 15 all fall on the left side.
    // The fill thus starts at the track's own end, while its right edge stays on the value, under
    // the knob's centre.
    fill->SetSizeDelta({half, 0.0f});
    fill->SetAnchoredPosition({-half * 0.5f, 0.0f});
    UIStyle::AddRoundedImage(fill, UIStyle::ACCENT, static_cast<int>(TRACK_HEIGHT * 0.5f))->SetRaycastTarget(false);

    RectTransform* handleArea = AddBand(rect, "Handle Slide Area", half, SLIDER_KNOB);
    RectTransform* handle = UIStyle::AddStretched(handleArea, "Handle");
    // The width becomes exactly 60 once the slider brings both x anchors together at the value;
    // the height follows the area, also 60, so a radius of 30 makes a circle.
    handle->SetSizeDelta({SLIDER_KNOB, 0.0f});
    Image* handleImage = UIStyle::AddRoundedImage(handle, UIStyle::ACCENT, static_cast<int>(half));
    handleImage->SetRaycastTarget(false);
    constexpr float DOT = 24.0f;
    RectTransform* dot = UIStyle::AddRect(handle, "Dot", {0.0f, 0.0f}, {DOT, DOT});
    UIStyle::AddRoundedImage(dot, UIStyle::ON_ACCENT, static_cast<int>(DOT * 0.5f))->SetRaycastTarget(false);

    auto* slider = object->AddComponent<Slider>();
    slider->SetTargetGraphic(handleImage);
    slider->SetColors(PressColors());
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // From here the slider positions both rects through their anchors, which is why the offsets
    // above are relative to them. No starting value is set; that is left to the caller.
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

UITheme::ButtonParts UITheme::AddCornerBackButton(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
    ButtonParts parts = AddButton(parent, name, {0.0f, 0.0f}, size, ButtonKind::Secondary, UIButtonCategory::Default_UI_Back);
    auto* rect = static_cast<engine::RectTransform*>(parts.button->transform());
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    // Places the centre, so half the size is added to the margin. A 300 by 104 button lands at
    // (214, -116), with its left and top edges 64 from the corner.
    rect->SetAnchoredPosition({SCREEN_MARGIN + size.x * 0.5f, -SCREEN_MARGIN - size.y * 0.5f});
    // Measured from the button's left edge, the arrow's rect runs from 20 to 68 whatever the
    // width.
    engine::RectTransform* arrow = UIStyle::AddRect(rect, "Arrow", {-size.x * 0.5f + 44.0f, 2.0f}, {48.0f, 80.0f});
    UIStyle::AddLabel(arrow, "\xE2\x80\xB9", UIStyle::BUTTON_LABEL_SIZE + 14.0f, UIStyle::ACCENT, true)->SetRaycastTarget(false);
    // Replaces the even insets from AddButton: 96 narrower and shifted right by 24, the label
    // starts 72 from the left edge, just past the arrow, and ends 24 from the right.
    parts.labelRect->SetAnchoredPosition({24.0f, 0.0f});
    parts.labelRect->SetSizeDelta({-96.0f, 0.0f});
    return parts;
}
