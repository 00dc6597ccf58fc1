/*
 * Adapts a source's volume getter and setter into a float tween, passing the source's address as
 * its binding.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace engine::Tweens {

ValueTweenPtr<float> Fade(AudioSource& source, float volume, float duration) {
    return To<float>([&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); },
                     volume, duration, &source);
}

} // namespace engine::Tweens
