#pragma once

#include "chapters/selection/UIChapterButton.h"

namespace engine {
class GameObject;
}

// A common route chapter's button: its title and, while locked, a cover over it.
class UICommonRouteButton : public UIChapterButton {
public:
    // Settings.
    engine::RichText* titleText = nullptr;
    engine::GameObject* lockCover = nullptr;

    void Lock(bool isLock) override;
    void SetProgress(float progress) override;
};
