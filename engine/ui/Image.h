#pragma once

#include <memory>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Sprite;

// A sprite drawn into its rect, tinted by its colour (without a sprite: a plain
// rectangle of the colour). Simple stretches the sprite over the rect; Sliced keeps
// the border (sprite pixels, left/bottom/right/top) at its size and stretches the
// middle; Filled shows part of the sprite by fill amount (0..1), horizontally,
// vertically or as a pie (ImageFill). Preserve aspect fits the sprite inside the rect
// at its own aspect, placed by the pivot. SetNativeSize sizes the rect to the sprite
// (pixels at 100 per unit are canvas units). Its layout size is the native size.
class Image : public UIGraphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    struct Border {
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    };

    Image() = default;
    explicit Image(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // A sprite of another size marks the layout (the native size is the preferred size).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    const Border& SliceBorder() const { return border_; }
    void SetSliceBorder(Border border) { border_ = border; }

    // The sprite's size in canvas units, or zero without a sprite.
    Vector2 NativeSize() const;
    void SetNativeSize();
    // The part of the local rect the sprite is drawn into (after preserve aspect).
    Rect DrawRect() const;

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    void Draw(CanvasDrawContext& context) override;

private:
    // One piece to draw: a local rectangle and the sprite's part for it (uv from the top-left).
    struct Piece {
        Rect local;
        Rect uv;
    };
    void CollectPieces(Rect area, Rect spriteUv, std::vector<Piece>& pieces) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    Border border_;
};

} // namespace engine
