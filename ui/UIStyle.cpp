/*
 * Builds interface pieces in code as child objects: rects, card rows, rounded images, labels and
 * buttons. AddRectChild() creates the object, AddRect() and AddStretched() set its anchors, and
 * the larger builders combine these with image, text and layout components. Rounded shapes come
 * from a texture painted pixel by pixel, whose sprite is shared between callers asking for the
 * same radius.
 */
#include "ui/UIStyle.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

// Coverage of a pixel by a quarter circle of `radius` centred at (radius, radius),
// sampled 4x4 so the edge is smooth.
float CornerCoverage(int px, int py, int radius) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            // Samples sit at the centres of quarter-pixel cells, so pixel 0 is tested at 0.125,
            // 0.375, 0.625 and 0.875.
            float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / 4.0f;
            float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / 4.0f;
            float dx = static_cast<float>(radius) - x, dy = static_cast<float>(radius) - y;
            // A sample level with or past the centre on either axis lies beyond the curve and
            // counts as inside, which keeps the straight edges and the middle solid. For radius 1
            // and pixel (0, 0), 13 of the 16 samples are inside: coverage 0.8125, which becomes
            // alpha 207.
            if (dx <= 0.0f || dy <= 0.0f || dx * dx + dy * dy <= static_cast<float>(radius * radius)) ++inside;
        }
    }
    return static_cast<float>(inside) / 16.0f;
}

std::shared_ptr<Texture> MakeRoundedTexture(int radius) {
    // Two corners plus a two-pixel middle for slicing to stretch: radius 36 gives 74 pixels.
    int size = radius * 2 + 2;
    std::shared_ptr<Texture> texture = Texture::CreateSolid(size, size, Color::White(), "RoundedRect");
    if (!texture) return nullptr;
    SDL_Surface* surface = texture->Surface();
    SDL_LockSurface(surface);
    for (int y = 0; y < size; ++y) {
        // The pitch is in bytes and may exceed the width of the pixels, so the row is found by
        // byte offset before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            // Mirror every pixel into the top-left corner's quarter circle.
            int cx = x < size / 2 ? x : size - 1 - x;
            // With size 74, row 73 maps to 0 and row 37 to 36, which is already past the curve and
            // fully covered.
            int cy = y < size / 2 ? y : size - 1 - y;
            float coverage = CornerCoverage(cx, cy, radius);
            auto alpha = static_cast<Uint8>(std::lround(coverage * 255.0f));
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
        }
    }
    SDL_UnlockSurface(surface);
    texture->MarkPixelsChanged();
    return texture;
}

// A child object with a rect transform. The plain transform it is born with is replaced
// while the object is inactive: replacing the transform of a live object would leave the
// frame loop holding the old one.
RectTransform* AddRectChild(Transform* parent, std::string name) {
    GameObject* object = parent->gameObject()->CreateChild(std::move(name));
    // Under an inactive parent the child is not live yet, so the transform can be replaced without
    // switching the object off and on.
    if (!object->ActiveInHierarchy()) return object->AddComponent<RectTransform>();
    object->SetActive(false);
    auto* rect = object->AddComponent<RectTransform>();
    object->SetActive(true);
    return rect;
}

} // namespace

std::shared_ptr<Sprite> UIStyle::RoundedSprite(int radius) {
    // Weak references let a sprite go once its last user drops it; a later request finds the entry
    // expired and makes the sprite again. The map has no lock, so calls must not overlap on
    // different threads.
    static std::map<int, std::weak_ptr<Sprite>> made;
    // Clamped before the lookup, so 0 and negative radii share the entry for 1.
    radius = std::max(radius, 1);
    if (auto existing = made[radius].lock()) return existing;
    std::shared_ptr<Sprite> sprite = Sprite::Create(MakeRoundedTexture(radius));
    if (sprite) sprite->SetName("RoundedRect" + std::to_string(radius));
    made[radius] = sprite;
    return sprite;
}

RectTransform* UIStyle::AddRect(Transform* parent, std::string name, Vector2 position, Vector2 size) {
    RectTransform* rect = AddRectChild(parent, std::move(name));
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Both anchors are at one point, so the size delta is the size itself.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* UIStyle::AddStretched(Transform* parent, std::string name) {
    RectTransform* rect = AddRectChild(parent, std::move(name));
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors on the parent's corners the size delta is a difference from the parent's
    // size, and zero means an exact fit that follows the parent.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

RectTransform* UIStyle::AddCardRow(Transform* parent, std::string name, Vector2 position, Vector2 cardSize, int count,
                                   float spacing) {
    // There is one gap fewer than there are cards: 3 cards 200 wide with spacing 20 need 640. The
    // max() keeps a count of 0 from adding a negative gap.
    const float width = static_cast<float>(count) * cardSize.x + static_cast<float>(std::max(0, count - 1)) * spacing;
    RectTransform* row = AddRect(parent, std::move(name), position, {width, cardSize.y});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // Control and expansion are off on both axes, so the layout only places the cards and leaves
    // their sizes alone.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return row;
}

Image* UIStyle::AddRoundedImage(RectTransform* rect, Color color, int radius) {
    auto* image = rect->gameObject()->AddComponent<Image>(RoundedSprite(radius));
    image->SetType(Image::Type::Sliced);
    float border = static_cast<float>(radius);
    // A border as wide as the radius keeps the corners out of the stretched part, so they stay
    // round at any size.
    image->SetSliceBorder({border, border, border, border});
    image->SetColor(color);
    return image;
}

RichText* UIStyle::AddLabel(RectTransform* rect, std::string text, float size, Color color, bool bold) {
    auto* label = rect->gameObject()->AddComponent<RichText>(std::move(text));
    if (bold) label->SetFontPath(FontCache::LATIN_BOLD_FONT);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->SetWrap(true);
    // The text takes no touches, so a tap on a button's caption goes to the button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

Button* UIStyle::AddButton(Transform* parent, std::string name, Vector2 position, Vector2 size, Color fill,
                           std::string text, Color textColor, RichText** label) {
    RectTransform* rect = AddRect(parent, std::move(name), position, size);
    // Half the height gives fully round ends, up to a cap of 40: a button 60 high gets radius 30,
    // one 116 high gets 40.
    AddRoundedImage(rect, fill, static_cast<int>(std::min(size.y * 0.5f, 40.0f)));
    auto* button = rect->gameObject()->AddComponent<Button>();
    RectTransform* labelRect = AddStretched(rect, "Label");
    RichText* caption = AddLabel(labelRect, std::move(text), BUTTON_LABEL_SIZE, textColor, true);
    // A long caption may shrink from the normal label size down to 26 to fit the button.
    caption->SetAutoSize(true, 26.0f, BUTTON_LABEL_SIZE);
    if (label) *label = caption;
    return button;
}

std::string UIStyle::TextOr(std::string_view key, std::string_view fallback) {
    std::string text = UIManager::GetLocalizedText(key);
    // A missing key is recognised by the lookup returning the key itself, so a real text identical
    // to its key also gives the fallback.
    return text == key ? std::string(fallback) : text;
}
