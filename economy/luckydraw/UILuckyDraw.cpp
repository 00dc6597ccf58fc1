/*
 * Drives the lucky draw screen with one tween sequence at a time: Show and Hide each finish the
 * running sequence before starting their own, so two of them do not pull at the button or the fade
 * together. Awake records where the back button rests, and both animations are computed from that
 * position. Start then hides the screen and fills the prize table once.
 */
#include "economy/luckydraw/UILuckyDraw.h"

#include <string>

#include "economy/luckydraw/LuckyDrawController.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "economy/luckydraw/UILuckyDrawListItem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"

using namespace engine;

namespace {

// The back button waits this long after the screen's own fade before it slides in.
constexpr float BACK_BUTTON_DELAY = 0.3f;

} // namespace

void UILuckyDraw::Awake() {
    // Read before Start hides the screen, because that hide moves the button away from this
    // position.
    if (backButtonRectTransform) backButtonDefaultPosition = backButtonRectTransform->AnchoredPosition();
}

// A show asked for before the first frame (--panel LuckyDraw) wins over the start's hide.
void UILuckyDraw::Start() {
    if (!isShowAsked) Hide(true);
    BuildList();
}

void UILuckyDraw::OnEnable() {
    if (luckyDrawListButton) listClick_ = luckyDrawListButton->OnClick().Subscribe([this] { ShowLuckyDrawList(); });
}

void UILuckyDraw::OnDisable() { listClick_.Disconnect(); }

void UILuckyDraw::OnDestroy() {
    // Killed rather than completed, since completing a hide runs a callback that uses this screen.
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UILuckyDraw::BuildList() {
    if (!luckyDrawController || !luckyDrawListItemParent || !luckyDrawListItemPrefab) return;
    for (const auto& prize : luckyDrawController->luckyDrawItemModels) {
        if (!prize) continue;
        GameObject* row = luckyDrawListItemPrefab->Instantiate(*luckyDrawListItemParent);
        auto* item = row ? row->GetComponent<UILuckyDrawListItem>() : nullptr;
        if (!item) continue;
        // The number counts rows already built, so a skipped prize leaves no gap in the names.
        row->SetName("LuckyDrawListItem_" + std::to_string(listItems.size()));
        // Both fields must be set before LocalisedDescription reads them below.
        item->descriptionKey = prize->Description();
        item->quantity = prize->Quantity();
        item->Initialise(item->LocalisedDescription(), Format("{0}%", prize->Probability()));
        // The second, fourth, ... rows.
        item->SetDark(listItems.size() % 2 == 1);
        listItems.push_back(item);
    }
}

void UILuckyDraw::CompleteSequence() {
    if (sequence) sequence->Complete();
    sequence.reset();
}

void UILuckyDraw::Show() {
    isShowAsked = true;
    // Finishing a pending hide turns the canvas off, so this has to come before the canvas is
    // enabled.
    CompleteSequence();
    sequence = Tweens::NewSequence();
    if (canvas) canvas->SetEnabled(true);
    if (contentCanvasGroup) {
        contentCanvasGroup->SetBlocksRaycasts(true);
        sequence->Insert(0.0f, Tweens::Fade(*contentCanvasGroup, 1.0f, showDuration));
    }
    if (backButtonRectTransform) {
        sequence->Insert(showDuration + BACK_BUTTON_DELAY,
                         Tweens::AnchorPos(*backButtonRectTransform, backButtonDefaultPosition, slideDuration)
                             ->SetEase(Ease::OutBack));
    }
    sequence->SetTarget(this);
}

void UILuckyDraw::Hide(bool isImmediate) {
    CompleteSequence();
    sequence = Tweens::NewSequence();
    if (backButtonRectTransform) {
        // Mirrored in x only: a resting x of 80 gives -80 at the same height.
        const Vector2 away {-backButtonDefaultPosition.x, backButtonDefaultPosition.y};
        sequence->Insert(0.0f, Tweens::AnchorPos(*backButtonRectTransform, away, slideDuration)->SetEase(Ease::InBack));
    }
    if (contentCanvasGroup) {
        // Clicks stop at once, not when the fade ends.
        contentCanvasGroup->SetBlocksRaycasts(false);
        sequence->Insert(0.0f, Tweens::Fade(*contentCanvasGroup, 0.0f, slideDuration));
    }
    sequence->SetTarget(this).OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
    });
    // The immediate hide builds the same sequence and jumps to its end, so both kinds of hide
    // leave the same final state.
    if (isImmediate) CompleteSequence();
}

void UILuckyDraw::ShowLuckyDrawList() {
    if (luckyDrawOverlay) luckyDrawOverlay->Show(true);
}
