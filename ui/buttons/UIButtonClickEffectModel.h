#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/buttons/UIButtonCategory.h"

// Authored content: the click sound of one button category. Shared, read only.
struct UIButtonClickEffectModel {
    UIButtonCategory uIButtonCategory = UIButtonCategory::Default;
    engine::AudioClipPtr clickSound;
};
