#pragma once

#include "chapters/selection/UIChapterButton.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// A character route's button. Unlocked it shows the route's name; locked it takes
// `lockColor` and shows instead how close the common relationship with the route's
// character is to the route's threshold, as a whole percentage.
class UICharacterRouteButton : public UIChapterButton {
public:
    // Settings.
    engine::Color lockColor = {0.55f, 0.50f, 0.60f, 1.0f};
    engine::GameObject* routeName = nullptr;
    engine::RichText* unlockPercentageText = nullptr;
    // Kept for templates that carry one; the percentage text is what shows.
    engine::Slider* characterRelationshipUnlockPercentage = nullptr;

    void Lock(bool isLock) override;
    void SetProgress(float progress) override;
    // min(100, floor(current / max × 100)); a threshold of 0 (or less) counts as reached.
    void SetUnlockPercentage(int currentValue, int maxValue);

    int UnlockPercentage() const { return unlockPercentage; }
    void SetUnlockPercentage(int percentage) { unlockPercentage = percentage; }

    static int ComputeUnlockPercentage(int currentValue, int maxValue);

private:
    int unlockPercentage = 0;
};
