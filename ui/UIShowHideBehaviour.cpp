/*
 * Keeps a banner inactive until Prepare() turns on its animator and root; Show() only sets the
 * trigger, so Prepare() has to come first.
 */
#include "ui/UIShowHideBehaviour.h"

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"

void UIShowHideBehaviour::Awake() {
    if (animator) animator->SetEnabled(false);
    if (uiRoot) uiRoot->SetActive(false);
}

void UIShowHideBehaviour::Prepare() {
    if (animator) animator->SetEnabled(true);
    if (uiRoot) uiRoot->SetActive(true);
}

void UIShowHideBehaviour::Show() {
    if (animator) animator->SetTrigger(SHOW_TRIGGER);
}
