#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/UIStyle.h"
#include "ui/buttons/UIButtonCategory.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Toggle;
class Transform;
} // namespace engine
class AdvancedButton;

// The look of the game's screens and widgets, on top of the pop-up look (UIStyle: palette,
// type sizes, rounded sprites): the spacing every screen keeps, the card a group of widgets
// sits on, and builders for the pressable button, the on/off switch and the slider.
//
// Sizes are canvas units of the 1920x1080 reference canvas, which the screen fits whole
// (bars on the long sides). On a 6.1-inch phone held in landscape that canvas is about
// 11.5 cm wide, so one unit is about 0.06 mm: TEXT_SIZE (38) is an em of 2.3 mm and the
// smallest text (CAPTION_SIZE, 32) 1.9 mm; nothing a finger presses takes touches over
// less than TOUCH_HEIGHT (96, 5.8 mm), even where it looks slimmer (switch, slider). The
// builders make plain widgets; labels are added by the caller (usually localised) on the
// rect each builder returns for it.
//
// Keep positions and sizes whole canvas units: sliced images are drawn as nine pieces,
// and piece edges that fall between pixels show as hairline seams.
class UITheme {
public:
    // Spacing: the screen's edge, between widgets, inside a card.
    static constexpr float SCREEN_MARGIN = 64.0f;
    static constexpr float GAP = 32.0f;
    static constexpr float CARD_PADDING = 40.0f;

    // Type sizes beyond UIStyle's.
    static constexpr float SCREEN_TITLE_SIZE = 64.0f;
    static constexpr float SECTION_TITLE_SIZE = 46.0f;
    static constexpr float TEXT_SIZE = 38.0f;
    static constexpr float CAPTION_SIZE = 32.0f;

    // Colours beyond UIStyle's palette.
    static constexpr engine::Color BACKDROP = {0.937f, 0.910f, 0.945f, 1.0f};
    static constexpr engine::Color BAND = {0.878f, 0.827f, 0.890f, 1.0f};
    static constexpr engine::Color TRACK = {0.800f, 0.757f, 0.827f, 1.0f};
    static constexpr engine::Color MUTED_INK = {0.431f, 0.373f, 0.459f, 1.0f};
    // A pressed widget darkens to this (stronger than the toolkit's default grey, so the
    // press shows on the pale secondary buttons too).
    static constexpr engine::Color PRESSED_TINT = {0.70f, 0.68f, 0.74f, 1.0f};

    static constexpr float TOUCH_HEIGHT = 96.0f;
    static constexpr engine::Vector2 BUTTON_SIZE = {480.0f, 104.0f};
    // The switch's track; it takes touches over TOUCH_HEIGHT.
    static constexpr engine::Vector2 SWITCH_SIZE = {128.0f, 64.0f};
    static constexpr float SLIDER_KNOB = 60.0f;

    enum class ButtonKind { Primary, Secondary };

    struct ButtonParts {
        AdvancedButton* button = nullptr;
        engine::Image* fill = nullptr;
        engine::RectTransform* labelRect = nullptr;
    };

    // The label colour that goes with a button kind.
    static engine::Color LabelColor(ButtonKind kind);

    // A card: a pale rounded panel over a soft shadow, centred at `position` in `parent`.
    // Returns the card's rect; children are placed from its centre.
    static engine::RectTransform* AddCard(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                          engine::Vector2 size);

    // A rounded button that darkens while pressed, grows a little (UIButtonClickEffect)
    // and clicks with the sound of `category`. `labelRect` covers the button for its label.
    static ButtonParts AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size, ButtonKind kind,
                                 UIButtonCategory category = UIButtonCategory::Default);
    // The back pill of a full-screen panel: a secondary button of `size` resting at the
    // top-left corner inside the screen margin, with the back arrow at its left;
    // `labelRect` is the space beside the arrow, for the caller's label.
    static ButtonParts AddCornerBackButton(engine::Transform* parent, const std::string& name, engine::Vector2 size);

    // An on/off switch (a Toggle with a UISwitch look) starting at `isOn`: a track of
    // SWITCH_SIZE centred in a TOUCH_HEIGHT strip that takes the touches.
    static engine::Toggle* AddSwitch(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                     bool isOn);

    // A horizontal 0..1 slider `width` wide: a track, an accent fill up to the knob and a
    // round knob; the whole TOUCH_HEIGHT strip takes touches.
    static engine::Slider* AddSlider(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                     float width);
};
