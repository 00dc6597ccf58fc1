#pragma once

#include "chapters/selection/UIChapterButton.h"

namespace engine {
class GameObject;
}

// A common route chapter's button: its title ("Chapter 1": `titleKey` with {0} =
// `chapterNumber`) and, while locked, a cover over it.
class UICommonRouteButton : public UIChapterButton {
public:
    static constexpr const char* TITLE_KEY = "UI_CHAPTER_SELECTION_CHAPTER";

    // Settings.
    engine::RichText* titleText = nullptr;
    engine::GameObject* lockCover = nullptr;
    int chapterNumber = 0;

    void Lock(bool isLock) override;
    void SetProgress(float progress) override;

    void Awake() override;

protected:
    void RefreshTexts() override;
};
