/*
 * Puts a character's sprite into the prompt's image and passes a ratio taken from its texture to
 * the aspect fitter. A missing sprite still reaches the image, while the fitter then keeps its
 * earlier ratio.
 */
#include "app/mainmenu/UIAskReviewBehaviour.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

void UIAskReviewBehaviour::Initialise(const std::shared_ptr<engine::Sprite>& characterSprite) {
    if (characterImage) characterImage->SetSprite(characterSprite);
    if (!characterAspectRatioFitter || !characterSprite || !characterSprite->GetTexture()) return;
    const engine::Texture& texture = *characterSprite->GetTexture();
    // A texture of width 0 is skipped, as the width is the divisor below.
    if (texture.Width() > 0) {
        characterAspectRatioFitter->SetAspectRatio(static_cast<float>(texture.Height()) / static_cast<float>(texture.Width()));
    }
}
