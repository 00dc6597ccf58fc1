#pragma once

#include "content/story/PostProcessEffect.h"
#include "content/story/PostProcessProfile.h"
#include "content/story/StoryFieldRule.h"

// One of the visual camera's effects and the look it applies while it is on, an
// authored data asset (catalog type "CameraPostProcessEffectModel"). Owned by the
// asset system and only read at run time.
class CameraPostProcessEffectModel {
public:
    PostProcessEffect effect = PostProcessEffect::NONE;
    PostProcessProfile postProcessProfile;

    template <class V>
    void VisitContent(V& v) {
        v("effect", effect, StoryFieldRule::Required);
        v("postProcessProfile", postProcessProfile, StoryFieldRule::Required);
    }
};
