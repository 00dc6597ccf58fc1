/*
 * Drives the whole route screen: its background, back button, consumable bar, and the two route
 * tabs. Show and Hide each build one timed sequence for the screen's own parts, while the route
 * behaviours animate their rows separately. Show enables the canvas first and Hide disables it
 * last, when its sequence completes. The tab buttons switch between the routes, and
 * isCommonRouteShown decides which one is painted as selected.
 */
#include "chapters/selection/UIChapterRoutePanel.h"

#include "chapters/selection/AnchorSlide.h"
#include "chapters/selection/UIChapterCharacterRouteBehaviour.h"
#include "chapters/selection/UIChapterRouteBehaviour.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UITweens.h"
#include "engine/core/GameObject.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UIStyle.h"

using namespace engine;

namespace {

// A part that is not wired yields zero, and the slides later skip it by their own null checks.
Vector2 RestOf(const RectTransform* rect) { return rect ? rect->AnchoredPosition() : Vector2 {}; }

float WidthOf(const RectTransform* rect) { return rect ? rect->SizeDelta().x : 0.0f; }

// The selected tab is filled with the accent colour and white text; the other is pale.
void PaintTab(Button* tab, bool selected) {
    if (!tab) return;
    if (UIGraphic* fill = tab->TargetGraphic()) fill->SetColor(selected ? UIStyle::ACCENT : UIStyle::PANEL);
    if (RichText* label = tab->gameObject()->GetComponentInChildren<RichText>()) {
        label->SetColor(selected ? UIStyle::ON_ACCENT : UIStyle::INK);
    }
}

} // namespace

// The rest positions have to be read before the first Hide, which slides the parts away from them.
void UIChapterRoutePanel::Awake() {
    backButtonRestPosition = RestOf(backButtonRectTransform);
    consumableBarRestPosition = RestOf(consumableBarRectTransform);
    commonRouteButtonRestPosition = RestOf(commonRouteButtonRectTransform);
    characterButtonRestPosition = RestOf(characterButtonRectTransform);
}

void UIChapterRoutePanel::Start() { StartRoutine(HideAfterStart()); }

Routine UIChapterRoutePanel::HideAfterStart() {
    co_await NextFrame();
    co_await NextFrame();
    // A Show during the two frames of waiting sets isShown, and the screen then stays open.
    if (!isShown) Hide(false);
}

void UIChapterRoutePanel::OnEnable() {
    if (commonRouteButton) tabConnections.push_back(commonRouteButton->OnClick().Subscribe([this] { ShowCommonRoute(); }));
    if (characterButton) tabConnections.push_back(characterButton->OnClick().Subscribe([this] { ShowCharacterRoute(); }));
}

// Clearing the list ends the subscriptions, so enabling again does not make one tap act twice.
void UIChapterRoutePanel::OnDisable() { tabConnections.clear(); }

void UIChapterRoutePanel::OnDestroy() {
    // Killed, not completed: completing would run the callback of a Hide while the panel is being
    // destroyed.
    if (sequence && sequence->IsActive()) sequence->Kill();
}

void UIChapterRoutePanel::CompleteSequence() {
    if (sequence && sequence->IsActive()) sequence->Complete();
    sequence.reset();
}

void UIChapterRoutePanel::StopBackground() {
    if (bgTextureScrollBehaviour && !bgTextureScrollBehaviour->IsStopped()) bgTextureScrollBehaviour->ScrollStop();
}

void UIChapterRoutePanel::Show() {
    // Comes before the canvas is enabled: finishing a pending Hide disables the canvas and stops
    // the background, which would otherwise undo the steps below.
    CompleteSequence();
    isShown = true;
    sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    if (chapterRouteCanvas) chapterRouteCanvas->SetEnabled(true);
    // The screen opens on the common route, whichever tab was selected before.
    ShowCommonRoute();
    if (bgTextureScrollBehaviour && bgTextureScrollBehaviour->IsStopped()) bgTextureScrollBehaviour->ScrollStart();
    // The background fades in first and the controls follow. With a showDuration of 0.5, the bar
    // and common tab start at 0.5, the character tab at 0.6 and the back button at 0.8.
    if (backgroundCanvasGroup) sequence->Insert(0.0f, Tweens::Fade(*backgroundCanvasGroup, 1.0f, showDuration));
    if (backButtonRectTransform) {
        auto slide = AnchorSlide::X(*backButtonRectTransform, backButtonRestPosition.x, slideDuration);
        slide->SetEase(Ease::OutBack);
        sequence->Insert(showDuration + 0.3f, slide);
    }
    if (consumableBarRectTransform) {
        sequence->Insert(showDuration, AnchorSlide::X(*consumableBarRectTransform, consumableBarRestPosition.x, slideDuration));
    }
    if (commonRouteButtonRectTransform) {
        sequence->Insert(showDuration, AnchorSlide::X(*commonRouteButtonRectTransform, 0.0f, slideDuration));
    }
    if (characterButtonRectTransform) {
        sequence->Insert(showDuration + 0.1f, AnchorSlide::X(*characterButtonRectTransform, 0.0f, slideDuration));
    }
}

void UIChapterRoutePanel::Hide(bool isImmediate) {
    CompleteSequence();
    isShown = false;
    sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    // The cast gives both list entries the same pointer type; a tab that is not wired stays null
    // and is skipped.
    for (UIChapterRouteBehaviour* tab : {uICommonRouteBehaviour, static_cast<UIChapterRouteBehaviour*>(uiCharacterRouteBehaviour)}) {
        if (!tab) continue;
        tab->Hide(isImmediate);
        tab->HideAllUIChapterNode();
    }
    if (backButtonRectTransform) {
        auto slide = AnchorSlide::X(*backButtonRectTransform, -backButtonRestPosition.x, slideDuration);
        slide->SetEase(Ease::InBack);
        sequence->Insert(0.0f, slide);
    }
    if (consumableBarRectTransform) {
        // Mirrors the rest position and adds 100: a bar resting at x = -40 slides to 140.
        sequence->Insert(0.3f, AnchorSlide::X(*consumableBarRectTransform, 100.0f - consumableBarRestPosition.x, slideDuration));
    }
    if (characterButtonRectTransform) {
        // A tab button moves left by its own width from x = 0, so one 300 wide ends at -300.
        sequence->Insert(0.3f, AnchorSlide::X(*characterButtonRectTransform, -WidthOf(characterButtonRectTransform), slideDuration));
    }
    if (commonRouteButtonRectTransform) {
        sequence->Insert(0.4f, AnchorSlide::X(*commonRouteButtonRectTransform, -WidthOf(commonRouteButtonRectTransform), slideDuration));
    }
    // The fade overlaps the last slide by 0.1: with a slideDuration of 0.5, the common tab moves
    // from 0.4 to 0.9 and the fade starts at 0.8.
    if (backgroundCanvasGroup) sequence->Insert(slideDuration + 0.3f, Tweens::Fade(*backgroundCanvasGroup, 0.0f, showDuration));
    // Left to the end because disabling the canvas earlier would cut off the slides and the fade.
    sequence->OnComplete([this] {
        if (chapterRouteCanvas) chapterRouteCanvas->SetEnabled(false);
        StopBackground();
    });
    // Completing at once also runs the callback above, so the canvas is off when this returns.
    if (isImmediate) CompleteSequence();
}

// A tab shows its route and hides the other; the other's node panels go with it, so a
// panel never stays over the row of the route beside it.
void UIChapterRoutePanel::ShowCommonRoute() {
    isCommonRouteShown = true;
    if (uiCharacterRouteBehaviour) {
        uiCharacterRouteBehaviour->Hide(false);
        uiCharacterRouteBehaviour->HideAllUIChapterNode();
    }
    if (uICommonRouteBehaviour) {
        // Closes this route's own open panel as well, so tapping the selected tab again leads back
        // from a graph to the row.
        uICommonRouteBehaviour->HideAllUIChapterNode();
        uICommonRouteBehaviour->Show();
    }
    MarkSelectedTab();
}

// Mirrors ShowCommonRoute; the flag is set before MarkSelectedTab reads it.
void UIChapterRoutePanel::ShowCharacterRoute() {
    isCommonRouteShown = false;
    if (uICommonRouteBehaviour) {
        uICommonRouteBehaviour->Hide(false);
        uICommonRouteBehaviour->HideAllUIChapterNode();
    }
    if (uiCharacterRouteBehaviour) {
        uiCharacterRouteBehaviour->HideAllUIChapterNode();
        uiCharacterRouteBehaviour->Show();
    }
    MarkSelectedTab();
}

// Both tabs are repainted on each switch, so the one just left loses its accent.
void UIChapterRoutePanel::MarkSelectedTab() {
    PaintTab(commonRouteButton, isCommonRouteShown);
    PaintTab(characterButton, !isCommonRouteShown);
}
