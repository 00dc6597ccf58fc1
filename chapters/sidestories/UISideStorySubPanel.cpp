/*
 * Fades and slides a side story panel in and out, and takes its list buttons from a pool and gives
 * them up again. Show and Hide share one sequence field and each kills the running sequence before
 * building its own, so two runs never pull the same widgets in different directions. Both aim at
 * the positions stored in Awake, which therefore has to run before the first Hide in Start.
 */
#include "chapters/sidestories/UISideStorySubPanel.h"

#include <vector>

#include "chapters/sidestories/UISideStoryChapterButton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "ui/ObjectPool.h"

using namespace engine;

namespace {
// The back button waits for the panel to have faded in before it slides.
constexpr float BACK_BUTTON_DELAY = 0.3f;
} // namespace

void UISideStorySubPanel::Awake() {
    // Read before any tween has moved the widget; a later reading could catch it halfway through a
    // slide and make that its resting place.
    if (backButtonRectTransform) backButtonRestPosition = backButtonRectTransform->AnchoredPosition();
    if (characterPortrait) {
        portraitRestPosition = static_cast<RectTransform*>(characterPortrait->transform())->AnchoredPosition();
    }
}

void UISideStorySubPanel::Start() { Hide(true); }

// The completion callback in Hide captures this object, so the sequence must not outlive it.
void UISideStorySubPanel::OnDestroy() { KillSequence(); }

void UISideStorySubPanel::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

// With the default durations the fade runs from 0 to 0.3 s and the portrait from 0 to 0.4 s, while
// the back button starts at 0.3 + 0.3 = 0.6 s and arrives at 1.0 s.
void UISideStorySubPanel::Show() {
    KillSequence();
    if (canvas) canvas->SetEnabled(true);
    sequence = Tweens::NewSequence();
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(true);
        canvasGroup->SetInteractable(true);
        sequence->Insert(0.0f, Tweens::Fade(*canvasGroup, 1.0f, showDuration));
    }
    if (characterPortrait) {
        auto* portrait = static_cast<RectTransform*>(characterPortrait->transform());
        sequence->Insert(0.0f, Tweens::AnchorPos(*portrait, portraitRestPosition, slideDuration)->SetEase(Ease::OutQuad));
    }
    if (backButtonRectTransform) {
        sequence->Insert(showDuration + BACK_BUTTON_DELAY,
                         Tweens::AnchorPos(*backButtonRectTransform, backButtonRestPosition, slideDuration)
                             ->SetEase(Ease::OutBack));
    }
    sequence->SetTarget(this);
}

void UISideStorySubPanel::Hide(bool isImmediate) {
    KillSequence();
    sequence = Tweens::NewSequence();
    if (canvasGroup) {
        // Input is cut off before the animation starts, so a button cannot be clicked while the
        // panel is leaving.
        canvasGroup->SetBlocksRaycasts(false);
        canvasGroup->SetInteractable(false);
    }
    if (backButtonRectTransform) {
        // The button leaves by mirroring its x around the anchor: a rest position of 120 slides to
        // -120, with y unchanged.
        const Vector2 out {-backButtonRestPosition.x, backButtonRestPosition.y};
        sequence->Insert(0.0f, Tweens::AnchorPos(*backButtonRectTransform, out, slideDuration)->SetEase(Ease::InBack));
    }
    if (characterPortrait) {
        auto* portrait = static_cast<RectTransform*>(characterPortrait->transform());
        sequence->Insert(slideDuration, Tweens::AnchorPos(*portrait, portraitRestPosition + characterSlideOffset,
                                                          slideDuration)
                                            ->SetEase(Ease::InQuad));
    }
    // Starts together with the portrait, once the back button is out. By default the fade ends at
    // 0.7 s and the portrait at 0.8 s, and only then is the canvas switched off.
    if (canvasGroup) sequence->Insert(slideDuration, Tweens::Fade(*canvasGroup, 0.0f, showDuration));
    sequence->SetTarget(this).OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
        DisableAllChapterButton();
    });
    if (isImmediate) sequence->Complete();
}

UISideStoryChapterButton* UISideStorySubPanel::SpawnSideStoryChapterButton() {
    if (!chapterButtonPool) return nullptr;
    auto* button = chapterButtonPool->Take<UISideStoryChapterButton>();
    if (!button) return nullptr;
    if (chapterButtonParent) button->transform()->SetParent(chapterButtonParent, false);
    // A pooled button may already sit under this parent at an old place, so it is moved to the end
    // to keep the list in spawn order.
    button->transform()->SetAsLastSibling();
    return button;
}

void UISideStorySubPanel::SetPortrait(std::shared_ptr<Sprite> sprite) {
    if (!characterPortrait) return;
    characterPortrait->SetSprite(std::move(sprite));
    // Has to follow SetSprite, since the size comes from the new sprite.
    characterPortrait->SetNativeSize();
}

void UISideStorySubPanel::SetName(const std::string& text) {
    if (backButtonText) backButtonText->SetText(text);
}

void UISideStorySubPanel::DisableAllChapterButton() {
    if (!chapterButtonParent) return;
    // The buttons are gathered first and switched off afterwards, so changes to the children
    // cannot upset the index loop.
    std::vector<UISideStoryChapterButton*> active;
    for (int i = 0; i < chapterButtonParent->ChildCount(); ++i) {
        GameObject* child = chapterButtonParent->GetChild(i)->gameObject();
        if (!child->ActiveSelf()) continue;
        if (auto* button = child->GetComponent<UISideStoryChapterButton>()) active.push_back(button);
    }
    for (UISideStoryChapterButton* button : active) {
        button->RemoveClickHandlers();
        button->gameObject()->SetActive(false);
    }
}

void UISideStorySubPanel::ShowEmptyState(bool isShow) {
    if (emptyState) emptyState->SetActive(isShow);
}
