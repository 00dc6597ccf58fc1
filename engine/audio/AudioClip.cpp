/*
 * Makes clips that are owned by a shared pointer from birth, which is what lets Share() turn a
 * plain pointer back into an owner.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, std::shared_ptr<void> samples, std::filesystem::path file)
    : name_(std::move(name)), length_(length), samples_(std::move(samples)), file_(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, std::shared_ptr<void> samples,
                                             std::filesystem::path file) {
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), lengthSeconds < 0.0f ? 0.0f : lengthSeconds, std::move(samples),
                      std::move(file)));
}

std::shared_ptr<AudioClip> AudioClip::Share(const AudioClip* clip) {
    if (!clip) return nullptr;
    // On a const clip shared_from_this() gives a pointer to const, hence the cast; the result
    // joins the existing owners.
    return std::const_pointer_cast<AudioClip>(clip->shared_from_this());
}

} // namespace engine
