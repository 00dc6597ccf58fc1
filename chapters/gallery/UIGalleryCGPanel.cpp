/*
 * Shows one category's tiles and the full-screen view of a single CG. The owner fills the panel
 * with SpawnCGItem, SetPortrait and SetName before its menu shows it, and Show and Hide then move
 * the parts between the rest positions read in Awake and their places off to the side. Show and
 * Hide share one sequence, and starting either kills the other. The tiles go back when a Hide
 * completes, or earlier when DisableCGItem is called to refill the grid.
 */
#include "chapters/gallery/UIGalleryCGPanel.h"

#include <vector>

#include "chapters/gallery/UIGalleryItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "ui/ObjectPool.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"

using namespace engine;

namespace {

Vector2 RestOf(const RectTransform* rect) { return rect ? rect->AnchoredPosition() : Vector2 {}; }
RectTransform* RectOf(const Image* image) {
    // Null when there is no image or its transform is not a RectTransform; callers then leave that
    // part out of the animation.
    return image ? dynamic_cast<RectTransform*>(image->gameObject()->transform()) : nullptr;
}

} // namespace

void UIGalleryCGPanel::Awake() {
    // Must be read before the first Hide, which moves all three parts away from these positions.
    backButtonRest = RestOf(backButtonRectTransform);
    portraitRest = RestOf(RectOf(characterPortrait));
    shadowRest = RestOf(RectOf(characterShadow));
}

// A show asked for before the first frame (a panel opened as the scene starts) wins.
void UIGalleryCGPanel::Start() {
    if (!isShowAsked) Hide(true);
}

void UIGalleryCGPanel::OnEnable() {
    if (exitFocusButton) exitClick = exitFocusButton->OnClick().Subscribe([this] { UnFocusCG(); });
}

void UIGalleryCGPanel::OnDisable() { exitClick.Disconnect(); }

void UIGalleryCGPanel::OnDestroy() { KillSequence(); }

// Kills and does not complete: a Hide's completion hands back every tile, and when a category is
// reopened during the closing animation, the new tiles are already under cgItemParent by the time
// Show runs.
void UIGalleryCGPanel::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UIGalleryCGPanel::SetCanvasShown(bool isShown) {
    if (canvas) canvas->SetEnabled(isShown);
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(isShown);
}

void UIGalleryCGPanel::Show() {
    isShowAsked = true;
    KillSequence();
    sequence = Tweens::NewSequence();
    // An interrupted Hide may have left the group fading and refusing raycasts, so both are
    // restored before the fade back in.
    SetCanvasShown(true);
    if (canvasGroup) sequence->Insert(0.0f, Tweens::Fade(*canvasGroup, 1.0f, showDuration));
    if (RectTransform* portrait = RectOf(characterPortrait)) {
        sequence->Insert(0.0f, Tweens::AnchorPos(*portrait, portraitRest, slideDuration)->SetEase(Ease::OutQuad));
    }
    if (RectTransform* shadow = RectOf(characterShadow)) {
        sequence->Insert(0.0f, Tweens::AnchorPos(*shadow, shadowRest, slideDuration)->SetEase(Ease::OutQuad));
    }
    if (backButtonRectTransform) {
        // Starts 0.3 s after the fade has ended, which is 0.6 s with the default durations.
        sequence->Insert(showDuration + 0.3f,
                         Tweens::AnchorPos(*backButtonRectTransform, backButtonRest, slideDuration)->SetEase(Ease::OutBack));
    }
    sequence->SetTarget(this);
}

void UIGalleryCGPanel::Hide(bool isImmediate) {
    KillSequence();
    sequence = Tweens::NewSequence();
    // Input stops at once, while the canvas stays visible until the animation is over, so a
    // closing panel takes no taps on its tiles.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    if (backButtonRectTransform) {
        const Vector2 away {-backButtonRest.x, backButtonRest.y};
        sequence->Insert(0.0f, Tweens::AnchorPos(*backButtonRectTransform, away, slideDuration)->SetEase(Ease::InBack));
    }
    // The character leaves once the back button is out, from 0.35 s to 0.7 s by default. With the
    // default offset, a portrait resting at x = 100 ends at x = -160.
    if (RectTransform* portrait = RectOf(characterPortrait)) {
        sequence->Insert(slideDuration, Tweens::AnchorPos(*portrait, portraitRest + characterSlideOffset, slideDuration));
    }
    if (RectTransform* shadow = RectOf(characterShadow)) {
        sequence->Insert(slideDuration, Tweens::AnchorPos(*shadow, shadowRest + characterSlideOffset, slideDuration));
    }
    if (canvasGroup) sequence->Insert(slideDuration, Tweens::Fade(*canvasGroup, 0.0f, showDuration));
    sequence->SetTarget(this).OnComplete([this] {
        SetCanvasShown(false);
        DisableCGItem();
    });
    // Completion applies the end values and runs the callback, so an immediate hide also disables
    // the canvas and returns the tiles.
    if (isImmediate) sequence->Complete();
}

UIGalleryItem* UIGalleryCGPanel::SpawnCGItem() {
    if (!cgItemPool) {
        Log::Error("UIGalleryCGPanel has no tile pool; the category shows no CG.");
        return nullptr;
    }
    UIGalleryItem* item = cgItemPool->Take<UIGalleryItem>();
    if (!item) return nullptr;
    Transform* tile = item->gameObject()->transform();
    if (cgItemParent) {
        tile->SetParent(cgItemParent, false);
        // A reused tile may already sit among the children at an old place; moving it to the end
        // makes the grid follow the order of the calls.
        tile->SetAsLastSibling();
    }
    return item;
}

void UIGalleryCGPanel::SetPortrait(std::shared_ptr<Sprite> sprite) {
    // The shadow uses the same sprite as the portrait. The sprite is set before the native size,
    // which is taken from it, and without a sprite both images are disabled.
    for (Image* image : {characterPortrait, characterShadow}) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetNativeSize();
        image->SetEnabled(sprite != nullptr);
    }
}

void UIGalleryCGPanel::SetName(const std::string& text) {
    if (backButtonText) backButtonText->SetText(text);
}

void UIGalleryCGPanel::FocusCG(std::shared_ptr<Sprite> sprite) {
    if (!sprite) {
        Log::Warning("A gallery CG without a picture cannot be shown full-screen.");
        return;
    }
    const Rect size = sprite->PixelRect();
    if (focusCGImage) focusCGImage->SetSprite(sprite);
    // The fitter takes width over height, so a 1920 x 1080 picture gives about 1.78. A height of
    // zero would make the division meaningless, so the previous ratio stays.
    if (focusPanelAspectRatioFitter && size.height > 0.0f) focusPanelAspectRatioFitter->SetAspectRatio(size.width / size.height);
    if (focusCGOverlay) focusCGOverlay->Show(true);
}

void UIGalleryCGPanel::UnFocusCG() {
    if (focusCGOverlay) focusCGOverlay->Show(false);
}

bool UIGalleryCGPanel::IsFocused() const {
    UIController* ui = UIManager::Instance();
    // True only while the CG view is the topmost overlay; another overlay above it makes this
    // false.
    return ui && focusCGOverlay && ui->PeekOverlay() == focusCGOverlay;
}

void UIGalleryCGPanel::DisableCGItem() {
    if (!cgItemParent) return;
    // The children are copied first because deactivating a tile hands it back to the pool, and the
    // walk should not depend on the child list staying unchanged meanwhile.
    std::vector<GameObject*> tiles;
    for (Transform* child : cgItemParent->Children()) tiles.push_back(child->gameObject());
    for (GameObject* tile : tiles) {
        if (tile->GetComponent<UIGalleryItem>()) tile->SetActive(false);
    }
}

void UIGalleryCGPanel::ShowEmptyState(bool isEmpty) {
    if (emptyState) emptyState->SetActive(isEmpty);
}
