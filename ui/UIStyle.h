#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Sprite;
class Transform;
} // namespace engine

// The look shared by the game's pop-ups and panels (colours, type sizes, corner radius)
// and the small building steps their builders use. Sizes are canvas units on the
// 1920x1080 reference canvas; the type sizes stay readable on a phone held in landscape.
class UIStyle {
public:
    // Palette.
    static constexpr engine::Color DIM = {0.06f, 0.03f, 0.10f, 0.62f};
    static constexpr engine::Color PANEL = {1.0f, 0.973f, 0.957f, 1.0f};
    static constexpr engine::Color PANEL_SHADOW = {0.12f, 0.04f, 0.14f, 0.30f};
    static constexpr engine::Color ACCENT = {0.784f, 0.294f, 0.486f, 1.0f};
    static constexpr engine::Color ACCENT_SOFT = {0.949f, 0.847f, 0.890f, 1.0f};
    static constexpr engine::Color INK = {0.231f, 0.180f, 0.255f, 1.0f};
    static constexpr engine::Color SECONDARY = {0.918f, 0.890f, 0.929f, 1.0f};
    static constexpr engine::Color ON_ACCENT = {1.0f, 1.0f, 1.0f, 1.0f};

    static constexpr int CORNER_RADIUS = 36;
    static constexpr float TITLE_SIZE = 54.0f;
    static constexpr float BODY_SIZE = 46.0f;
    static constexpr float BODY_MIN_SIZE = 30.0f;
    static constexpr float BUTTON_LABEL_SIZE = 46.0f;
    static constexpr engine::Vector2 BUTTON_SIZE = {380.0f, 116.0f};

    // A white rounded rectangle to draw sliced (its border is the radius), shared while used.
    static std::shared_ptr<engine::Sprite> RoundedSprite(int radius);

    // A child rect centred in `parent` at `position` with `size`.
    static engine::RectTransform* AddRect(engine::Transform* parent, std::string name, engine::Vector2 position,
                                          engine::Vector2 size);
    // A child rect stretched over the whole of `parent`.
    static engine::RectTransform* AddStretched(engine::Transform* parent, std::string name);
    // A row sized for `count` cards of `cardSize` with `spacing` between them, laying its
    // children out side by side at their own size, centred.
    static engine::RectTransform* AddCardRow(engine::Transform* parent, std::string name, engine::Vector2 position,
                                             engine::Vector2 cardSize, int count, float spacing);
    // A rounded, sliced image of `color` on the rect's object.
    static engine::Image* AddRoundedImage(engine::RectTransform* rect, engine::Color color, int radius = CORNER_RADIUS);
    // A centred, wrapping label of `size` and `color`.
    static engine::RichText* AddLabel(engine::RectTransform* rect, std::string text, float size, engine::Color color,
                                      bool bold = false);
    // A rounded button with a centred label; `label` receives the label's text component.
    static engine::Button* AddButton(engine::Transform* parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size, engine::Color fill, std::string text, engine::Color textColor,
                                     engine::RichText** label = nullptr);

    // The localised text of `key`, or `fallback` while the text table lacks the key.
    static std::string TextOr(std::string_view key, std::string_view fallback);
};
