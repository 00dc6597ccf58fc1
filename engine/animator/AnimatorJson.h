#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimatorController.h"
#include "engine/animator/AnimatorOverrideController.h"
#include "engine/storage/JsonValue.h"

namespace engine {

// Reads controllers, clips and override sets from their JSON (docs/animator.md).
// Reading is strict, because a typo in hand-authored animation data would otherwise
// play silently wrong: unknown keys, values of the wrong kind, references to missing
// states, clips or parameters, and conditions that do not fit their parameter all
// fail. A failure returns null with the first problem and where it is in `problem`
// ("states[1].clip: no clip named 'Shw'"); nothing here throws.
class AnimatorJson {
public:
    static std::shared_ptr<AnimatorController> ReadController(std::string_view text, std::string& problem);
    static std::shared_ptr<AnimatorController> ReadControllerJson(const JsonValue& json, std::string& problem);
    // A clip file; its name is its "name" key, or `fallbackName` without one.
    static std::shared_ptr<AnimationClip> ReadClip(std::string_view text, const std::string& fallbackName,
                                                   std::string& problem);
    static std::shared_ptr<AnimatorOverrideController> ReadOverride(std::string_view text, std::string& problem);
};

} // namespace engine
