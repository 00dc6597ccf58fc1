/*
 * Adds a cover to the base button's locking and hands progress on to ShowProgress.
 */
#include "chapters/selection/UICommonRouteButton.h"

#include "engine/core/GameObject.h"

void UICommonRouteButton::Lock(bool lock) {
    UIChapterButton::Lock(lock);
    if (lockCover) lockCover->SetActive(lock);
}

void UICommonRouteButton::SetProgress(float progress) { ShowProgress(progress); }
