/*
 * Sets up a pooled gallery tile for one CG and switches its parts on and off. Initialise fills in
 * the content, while Lock and SetAvailable each control separate parts and so can be called in
 * either order.
 */
#include "chapters/gallery/UIGalleryItem.h"

#include "chapters/gallery/GalleryBlurCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

void UIGalleryItem::Initialise(const std::string& cgId, std::shared_ptr<engine::Sprite> cgSprite, int coin) {
    id = cgId;
    gameObject()->SetName(OBJECT_NAME_PREFIX + cgId);
    // Noted before the sprite is moved into the image below, after which cgSprite is empty.
    hasPicture = cgSprite != nullptr;
    // Without a cache or a picture the old blurred copy is cleared, so a reused tile does not show
    // another CG's.
    if (blurPicture) blurPicture->SetSprite(blurCache && cgSprite ? blurCache->BlurOf(cgSprite) : nullptr);
    if (cgImage) {
        cgImage->SetSprite(std::move(cgSprite));
        cgImage->gameObject()->SetActive(hasPicture);
    }
    if (missingPicture) missingPicture->SetActive(!hasPicture);
    if (coinDisplay) coinDisplay->SetText(COIN_TEXTEMOJI + std::to_string(coin));
}

void UIGalleryItem::Lock(bool isLock) {
    if (lockIcon) lockIcon->SetActive(isLock);
    if (engine::GameObject* price = PriceObject()) price->SetActive(!isLock);
}

engine::GameObject* UIGalleryItem::PriceObject() const {
    if (priceTag) return priceTag;
    return coinDisplay ? coinDisplay->gameObject() : nullptr;
}

void UIGalleryItem::SetAvailable(bool isAvailable) {
    if (blurImage) blurImage->SetActive(!isAvailable);
}

bool UIGalleryItem::IsBlurred() const { return blurImage && blurImage->ActiveSelf(); }
bool UIGalleryItem::IsLockShown() const { return lockIcon && lockIcon->ActiveSelf(); }
bool UIGalleryItem::IsPriceShown() const {
    engine::GameObject* price = PriceObject();
    return price && price->ActiveSelf();
}

// Without this a reused tile would also answer for the CG it showed before.
void UIGalleryItem::OnDisable() {
    if (button) button->RemoveAllListeners();
}
