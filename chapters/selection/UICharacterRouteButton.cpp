/*
 * Switches a route button between its name and an unlock percentage, on top of the base button's
 * lock. The percentage text is written separately; Lock decides whether it is seen.
 */
#include "chapters/selection/UICharacterRouteButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGraphic.h"

void UICharacterRouteButton::Lock(bool lock) {
    UIChapterButton::Lock(lock);
    if (routeName) routeName->SetActive(!lock);
    if (unlockPercentageText) unlockPercentageText->gameObject()->SetActive(lock);
    if (chapterButton && chapterButton->TargetGraphic()) {
        chapterButton->TargetGraphic()->SetColor(lock ? lockColor : engine::Color {1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void UICharacterRouteButton::SetProgress(float progress) { ShowProgress(progress); }

int UICharacterRouteButton::ComputeUnlockPercentage(int currentValue, int maxValue) {
    // A route without a threshold is open from the start: no division by zero.
    if (maxValue <= 0) return 100;
    // Casting to double first avoids integer division, and flooring keeps a route short of its
    // threshold below 100: 199 of 200 gives 99.5, shown as 99. The clamp holds negative values at
    // 0 and excess at 100.
    const double share = std::floor(static_cast<double>(currentValue) / static_cast<double>(maxValue) * 100.0);
    return static_cast<int>(std::clamp(share, 0.0, 100.0));
}

void UICharacterRouteButton::SetUnlockPercentage(int currentValue, int maxValue) {
    unlockPercentage = ComputeUnlockPercentage(currentValue, maxValue);
    if (unlockPercentageText) unlockPercentageText->SetText(std::to_string(unlockPercentage) + "%");
}
