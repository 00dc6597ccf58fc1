/*
 * Animates the category screen through one shared tween sequence and fills the CG panel on demand.
 * A category click first sets the panel's portrait and name, then takes a tile for each of the
 * category's models and shows the panel's menu. That menu lies over this screen's own menu, whose
 * push-down and pop-up callbacks slide the buttons out and back in. Tile clicks come back here,
 * and the CG's state at that moment decides what happens. A payment runs through the controller
 * and returns as OnCGAvailable, which clears the cover of the tile still on screen.
 */
#include "chapters/gallery/UIGallery.h"

#include <filesystem>

#include "chapters/gallery/GalleryCGState.h"
#include "chapters/gallery/GalleryController.h"
#include "chapters/gallery/UIGalleryCGPanel.h"
#include "chapters/gallery/UIGalleryItem.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"

using namespace engine;

namespace {

// A tile shows the CG small: its thumbnail (made beside the picture by the content
// build) when there is one, else the whole picture.
std::shared_ptr<Sprite> TilePicture(const StoryCGModel& model) {
    // The thumbnail's path comes from the picture's own: "a/b.png" loses its extension and becomes
    // "a/b.thumb.png". The error_code overload keeps a failed file check from throwing, so it
    // merely falls back to the whole picture.
    std::filesystem::path thumbnail = model.fullCG.File();
    if (!thumbnail.empty()) {
        thumbnail.replace_extension();
        thumbnail += ".thumb.png";
        std::error_code error;
        if (std::filesystem::is_regular_file(thumbnail, error)) return Sprite::LoadAhead(thumbnail.string());
    }
    return model.fullCG.Get();
}

constexpr const char* GALLERY_CG_LOCKED = "GALLERY_CG_LOCKED";
// The panel's way back takes this long before the buttons return.
constexpr float RETURN_DELAY = 1.0f;

} // namespace

void UIGallery::Awake() {
    // Taken before any slide has moved the button; every later slide aims at this position or its
    // mirror, never at where the button happens to be.
    if (backButtonRectTransform) backButtonRest = backButtonRectTransform->AnchoredPosition();
}

// A show asked for before the first frame (a panel opened as the scene starts) wins.
void UIGallery::Start() {
    if (!isShowAsked) Hide(true);
}

void UIGallery::OnEnable() {
    if (galleryController) {
        connections.push_back(galleryController->OnReady.Subscribe([this] { UpdateUI(); }));
        connections.push_back(
            galleryController->OnCGAvailable.Subscribe([this](const std::string& id) { OnCGAvailable(id); }));
    }
    if (uiMenu) {
        uiMenu->OnPushDown = [this] { EnterSubMenu(); };
        uiMenu->OnPopUp = [this] { ReturnFromSubMenu(); };
    }
    // The position in the list is the category, so an empty slot is skipped without shifting the
    // others: with slot 1 empty, the third button still opens category 2.
    for (std::size_t i = 0; i < galleryButtons.size(); ++i) {
        if (!galleryButtons[i]) continue;
        const int category = static_cast<int>(i);
        connections.push_back(galleryButtons[i]->OnClick().Subscribe([this, category] {
            SetCategoryLook(category);
            OpenCGPanel(category);
        }));
    }
}

void UIGallery::OnDisable() {
    connections.clear();
    // Both callbacks capture this screen, so the menu must not keep them once it is disabled.
    if (uiMenu) {
        uiMenu->OnPushDown = nullptr;
        uiMenu->OnPopUp = nullptr;
    }
    for (Button* button : galleryButtons) {
        if (button) button->RemoveAllListeners();
    }
}

void UIGallery::OnDestroy() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

// Finishes the running animation instead of dropping it, so its completion callback takes effect
// before the next animation starts. Callers therefore do this first and set their own state
// afterwards.
void UIGallery::CompleteSequence() {
    if (sequence) sequence->Complete();
    sequence.reset();
}

void UIGallery::Show() {
    isShowAsked = true;
    CompleteSequence();
    sequence = Tweens::NewSequence();
    // Has to follow CompleteSequence: finishing an interrupted Hide switches the canvas off, and
    // this switches it on again.
    if (canvas) canvas->SetEnabled(true);
    if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStart();
    if (backgroundCanvasGroup) sequence->Insert(0.0f, Tweens::Fade(*backgroundCanvasGroup, 1.0f, showDuration));
    // The back button comes last: with the default durations it starts at 0.6 s and rests at 0.95
    // s.
    if (backButtonRectTransform) {
        sequence->Insert(showDuration + 0.3f,
                         Tweens::AnchorPos(*backButtonRectTransform, backButtonRest, slideDuration)->SetEase(Ease::OutBack));
    }
    FadeHeader(*sequence, 0.0f, 1.0f);
    sequence->SetTarget(this);
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Show();
}

void UIGallery::FadeHeader(Sequence& into, float at, float alpha) {
    if (headerCanvasGroup) into.Insert(at, Tweens::Fade(*headerCanvasGroup, alpha, showDuration));
}

void UIGallery::SlideBackButtonOut(Sequence& into, float at) {
    if (!backButtonRectTransform) return;
    // The way out is the rest position mirrored in x: a button resting at x = 120 leaves to x =
    // -120 at the same height.
    const Vector2 away {-backButtonRest.x, backButtonRest.y};
    into.Insert(at, Tweens::AnchorPos(*backButtonRectTransform, away, slideDuration)->SetEase(Ease::InBack));
}

void UIGallery::Hide(bool isImmediate) {
    CompleteSequence();
    sequence = Tweens::NewSequence();
    SlideBackButtonOut(*sequence, 0.0f);
    FadeHeader(*sequence, 0.0f, 0.0f);
    if (backgroundCanvasGroup) {
        sequence->Insert(slideDuration + 0.3f, Tweens::Fade(*backgroundCanvasGroup, 0.0f, showDuration));
    }
    // The canvas stays enabled until the last fade has ended, at 0.95 s with the default
    // durations; switching it off earlier would cut the animation short.
    sequence->SetTarget(this).OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
        if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStop();
    });
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(isImmediate);
    // Completing at once jumps to the end values and runs the callback above, so an immediate hide
    // ends in the same state as an animated one.
    if (isImmediate) CompleteSequence();
}

// The background and the canvas are left alone here, unlike in Hide, because they stay visible
// behind the panel. If a return is still running, completing it shows the button group, which the
// Hide below then takes away again.
void UIGallery::EnterSubMenu() {
    CompleteSequence();
    sequence = Tweens::NewSequence();
    SlideBackButtonOut(*sequence, 0.0f);
    FadeHeader(*sequence, 0.0f, 0.0f);
    sequence->SetTarget(this);
    if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Hide(false);
}

void UIGallery::ReturnFromSubMenu() {
    CompleteSequence();
    sequence = Tweens::NewSequence();
    if (backButtonRectTransform) {
        sequence->Insert(RETURN_DELAY,
                         Tweens::AnchorPos(*backButtonRectTransform, backButtonRest, slideDuration)->SetEase(Ease::OutBack));
    }
    FadeHeader(*sequence, RETURN_DELAY, 1.0f);
    // The category buttons wait for the whole sequence, so they start only after the back button
    // and header are in place, at 1.35 s with the default slide.
    sequence->SetTarget(this).OnComplete([this] {
        if (uILayoutGroupTransitionBehaviour) uILayoutGroupTransitionBehaviour->Show();
    });
}

void UIGallery::SetCategoryLook(int category) {
    // The models are indexed by category as the buttons are, but the two lists may differ in
    // length, hence the range check. A category without a model leaves the panel's portrait and
    // name as they were.
    if (!uIGalleryCGPanel || category < 0 || category >= static_cast<int>(storyCharacterUIModels.size())) return;
    const std::shared_ptr<const StoryCharacterUIModel>& model = storyCharacterUIModels[static_cast<std::size_t>(category)];
    if (!model) return;
    uIGalleryCGPanel->SetPortrait(model->fullBodyPortrait.Get());
    uIGalleryCGPanel->SetName(UIManager::GetLocalizedText(model->characterName));
}

void UIGallery::OpenCGPanel(int category) {
    if (!galleryController || !uIGalleryCGPanel) return;
    // A panel still closing from the last category hands its tiles back first.
    uIGalleryCGPanel->DisableCGItem();
    const std::vector<const StoryCGModel*> models =
        galleryController->GetCGModel(static_cast<StoryCGModel::Category>(category));
    // Models come by ascending chapter and each tile is appended as the last child, so the grid
    // keeps that order.
    for (const StoryCGModel* model : models) {
        UIGalleryItem* item = uIGalleryCGPanel->SpawnCGItem();
        if (!item) break;
        std::shared_ptr<Sprite> picture = TilePicture(*model);
        if (!picture) {
            Log::Warning(Format("CG[{0}] has no picture that can be shown; its gallery tile shows a placeholder.", model->id));
        }
        item->Initialise(model->id, std::move(picture), model->coin);
        // A locked CG gets the lock and the cover, one still to be paid for gets the price and the
        // cover, and a viewable one has no cover but keeps its price.
        const GalleryCGState state = GalleryCGStateOf(galleryController->GetRecord(model->id), model->coin);
        item->Lock(state == GalleryCGState::Locked);
        item->SetAvailable(state == GalleryCGState::Viewable);
        if (item->button) {
            // The handler holds its own copy of the id and looks the CG up on each tap, so the
            // same handler opens the picture once the price is paid. Release leaves the
            // subscription on the button, where the tile's OnDisable removes it.
            const std::string id = model->id;
            item->button->OnClick().Subscribe([this, id] { OnGalleryItemClicked(id); }).Release();
        }
    }
    // Judged by the models and not by the tiles, so a category whose tiles could not be spawned is
    // not presented as empty.
    uIGalleryCGPanel->ShowEmptyState(models.empty());
    if (cgPanelMenu) cgPanelMenu->Show(true);
}

void UIGallery::OnGalleryItemClicked(const std::string& id) {
    if (!galleryController || !uIGalleryCGPanel) return;
    const StoryCGModel* model = galleryController->GetCGModel(id);
    if (!model) return;
    // The state is worked out afresh, since the record may have changed after the tile was set up.
    switch (GalleryCGStateOf(galleryController->GetRecord(id), model->coin)) {
    case GalleryCGState::Locked: {
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
            notice->SetDialogText(UIManager::GetLocalizedText(GALLERY_CG_LOCKED));
        }
        break;
    }
    case GalleryCGState::Viewable:
        model->fullCG.DecodeAhead(); // the whole picture, on a worker, for its first draw
        uIGalleryCGPanel->FocusCG(model->fullCG.Get());
        break;
    case GalleryCGState::ToBePaid:
        // A picture that cannot be shown is never sold.
        if (!model->fullCG.Get()) {
            Log::Warning(Format("CG[{0}] has no picture; it is not offered for sale.", id));
            break;
        }
        galleryController->SetCGAvailable(id);
        break;
    }
}

void UIGallery::OnCGAvailable(const std::string& id) {
    if (!uIGalleryCGPanel || !uIGalleryCGPanel->cgItemParent) return;
    for (Transform* child : uIGalleryCGPanel->cgItemParent->Children()) {
        // A tile handed back to the pool keeps its last id, so inactive children are passed over.
        if (!child->gameObject()->ActiveInHierarchy()) continue;
        UIGalleryItem* item = child->gameObject()->GetComponent<UIGalleryItem>();
        if (item && item->Id() == id) item->SetAvailable(true);
    }
}
