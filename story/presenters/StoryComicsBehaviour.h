#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Sequence.h"
#include "story/cameras/VibrateArg.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// The comics panel of the story scene: one picture that enters with an effect (slide in
// from a side or zoom in), plays a chain of middle effects (a jelly bounce, a shake) and
// leaves with an exit effect; between shows it is parked at `startingPosition`. Each
// show or hide completes the running sequence first, so a show during an exit parks the
// panel at once and enters again.
//
// The sprite renderer is a part of this object's tree (the template wires it).
class StoryComicsBehaviour : public engine::Component {
public:
    enum class EntryEffect { SLIDE_IN_LEFT = 0, SLIDE_IN_RIGHT = 1, SLIDE_IN_TOP = 2, SLIDE_IN_BOTTOM = 3, ZOOM_IN = 4 };
    enum class ExitEffect { SLIDE_OUT_LEFT = 0, SLIDE_OUT_RIGHT = 1, SLIDE_OUT_TOP = 2, SLIDE_OUT_BOTTOM = 3, ZOOM_OUT = 4 };
    enum class MiddleEffect { JELLY = 0, VIBRATE = 1 };

    // Settings.
    engine::SpriteRenderer* comicsSpriteRenderer = nullptr;
    // Parking position (local).
    engine::Vector3 startingPosition {0.0f, -30.0f, 0.0f};
    float slideDistance = 20.0f;
    float bumpyMultiplier = 0.08f;
    VibrateArg vibrateEffect {0.4f, 0.2f, 20, 0.0f};
    float showDuration = 0.5f;
    float hideDuration = 0.4f;

    void Show(std::shared_ptr<engine::Sprite> sprite, EntryEffect entry, const std::vector<MiddleEffect>& middle = {});
    void Hide(ExitEffect exit);

    bool IsShow() const { return isShow; }
    const engine::SequencePtr& Sequence() const { return sequence; }

    void Awake() override;
    void OnDestroy() override;

private:
    void CompleteSequence();
    void Park();

    engine::SequencePtr sequence;
    bool isShow = false;
};
