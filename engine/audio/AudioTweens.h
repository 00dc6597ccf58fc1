#pragma once

#include "engine/tweens/Tweens.h"

namespace engine {
class AudioSource;
}

// Volume tweens of an AudioSource, registered with the TweenManager like every factory
// of Tweens.h and bound to the source: once it is destroyed the tween stops silently,
// and TweenManager::Kill(source) ends it. They run on scaled time unless
// SetUpdate(true) is asked for.
namespace engine::Tweens {

// The source's volume from its value when the tween starts to `volume` over `duration`.
ValueTweenPtr<float> Fade(AudioSource& source, float volume, float duration);

} // namespace engine::Tweens
