#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A decoded sound, shared by every source that plays it. Clips are always held by
// std::shared_ptr (made with Create): a source keeps the clip it plays alive, so a clip
// handed over as a plain pointer (from an asset handle or a content model) may be let go
// by its owner while it is still heard. The samples belong to the backend that decoded
// them (`Samples()`, opaque here); a clip without samples is silent but still "plays"
// for its length, which is what the null backend and tests use.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // `name` is what content looks clips up by (the file name without its extension).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             std::shared_ptr<void> samples = nullptr,
                                             std::filesystem::path file = {});

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds of one play-through; 0 when unknown.
    float Length() const { return length_; }
    const std::filesystem::path& File() const { return file_; }
    const std::shared_ptr<void>& Samples() const { return samples_; }

    // The shared owner of a clip given as a plain pointer (null stays null).
    static std::shared_ptr<AudioClip> Share(const AudioClip* clip);

private:
    AudioClip(std::string name, float length, std::shared_ptr<void> samples, std::filesystem::path file);

    std::string name_;
    float length_ = 0.0f;
    std::shared_ptr<void> samples_;
    std::filesystem::path file_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
