#include "chapters/selection/UICommonRouteButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"

void UICommonRouteButton::Lock(bool lock) {
    UIChapterButton::Lock(lock);
    if (lockCover) lockCover->SetActive(lock);
}

void UICommonRouteButton::SetProgress(float progress) { ShowProgress(progress); }

void UICommonRouteButton::Awake() { RefreshTexts(); }

void UICommonRouteButton::RefreshTexts() {
    UIChapterButton::RefreshTexts();
    if (titleText) titleText->SetText(engine::Format(Localised(TITLE_KEY), chapterNumber));
}
