#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichText;
class Sprite;
} // namespace engine
class GalleryBlurCache;

// One CG tile of the gallery: the picture, a frosted cover over it while the CG is locked
// or still to be paid for, a lock icon instead of the price while locked, and the price
// (the coin icon and the number) otherwise. Tiles come from the CG panel's pool; whoever
// takes one sets every part (Initialise, Lock, SetAvailable), so nothing of a tile's
// previous use shows. When a tile is handed back (deactivated), every click handler of
// its button is removed. A CG without a usable picture shows the placeholder instead.
//
// The parts live on the tile's own tree; the blur cache is the panel's.
class UIGalleryItem : public engine::Component {
public:
    static constexpr const char* COIN_TEXTEMOJI = "<sprite=\"TextEmoji\" name=\"Coin\">";
    // The tile's object is named after its CG, for scripted taps.
    static constexpr const char* OBJECT_NAME_PREFIX = "GalleryItem_";

    // Settings.
    engine::Image* cgImage = nullptr;
    engine::Button* button = nullptr;
    // Shown over the picture: the frosted copy and its veil.
    engine::GameObject* blurImage = nullptr;
    // The frosted copy inside blurImage; the picture's blurred copy from `blurCache`.
    engine::Image* blurPicture = nullptr;
    engine::GameObject* lockIcon = nullptr;
    engine::RichText* coinDisplay = nullptr;
    // The badge the price sits on (hidden with it); none: only the text hides.
    engine::GameObject* priceTag = nullptr;
    // Shown instead of the picture when the CG has none that can be drawn.
    engine::GameObject* missingPicture = nullptr;
    GalleryBlurCache* blurCache = nullptr;

    const std::string& Id() const { return id; }

    void Initialise(const std::string& cgId, std::shared_ptr<engine::Sprite> cgSprite, int coin);
    // Locked: the lock icon shows and the price does not.
    void Lock(bool isLock);
    // Available: no blur.
    void SetAvailable(bool isAvailable);

    bool IsBlurred() const;
    bool IsLockShown() const;
    bool IsPriceShown() const;
    bool HasPicture() const { return hasPicture; }

    void OnDisable() override;

private:
    engine::GameObject* PriceObject() const;

    std::string id;
    bool hasPicture = false;
};
