/*
 * Keeps a chapter button's lock flag and node panel, and turns a progress share into its bar and
 * percentage text.
 */
#include "chapters/selection/UIChapterButton.h"

#include <cmath>

#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "ui/UIManager.h"

void UIChapterButton::Initialise(UIChapterNodeBehaviour* nodeBehaviour) { uIChapterNodeBehaviour = nodeBehaviour; }

// Records the flag and draws nothing itself.
void UIChapterButton::Lock(bool lock) { isLock = lock; }

int UIChapterButton::ProgressPercent(float progress) {
    // nearbyint follows the default rounding mode, round-half-to-even.
    return static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100.0));
}

// Bar and text are each optional; 0.375 sets the bar to 0.375 and formats 38 into the text.
void UIChapterButton::ShowProgress(float progress) {
    if (progressSlider) progressSlider->SetValueWithoutNotify(progress);
    if (progressText) progressText->SetText(engine::Format(Localised(PROGRESS_KEY), ProgressPercent(progress)));
}

std::string UIChapterButton::Localised(std::string_view key) const {
    if (textTable && textTable->HasField(key)) return textTable->GetFieldText(key);
    return UIManager::GetLocalizedText(key);
}
