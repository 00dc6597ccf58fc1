#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip;
class AudioSource;
class Image;
class Sprite;
class Texture;
class VideoDecoder;

// Plays a video clip into a texture, with its sound through the engine's audio.
//
// The clip is a file (a relative path is under the content folder) or an asset address
// from the catalogs. Prepare (or the first Play) opens it: the picture gets a texture
// of the clip's size and a sprite over it, handed to the target image when one is set,
// and the sound track, when there is one, is decoded whole into a clip played by an
// AudioSource on this object (added when missing). Playback time is unscaled real time
// (Time::UnscaledDeltaTime), so a paused game (time scale 0) does not stop an intro;
// every Update shows the last frame due by then, and frames overtaken between two
// updates are decoded but never converted (dropped). Decoding runs on the main thread:
// a frame of the shipped 960x540 clip costs about a millisecond (bench_video).
//
// OnLoopPointReached is raised once when playback reaches the clip's end (the last
// frame stays shown), or each time round when it loops. Stop raises nothing. A clip that is missing or cannot be read logs
// one error naming the file and the reason, and Play then raises the event in the next
// frame, so whoever waits for the end goes straight on.
//
// Owns its decoder, texture and sprite; the image and the audio source are components
// of the scene, held weakly. Everything runs on the main thread.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Choosing a clip closes the one open and forgets an earlier failure.
    void SetClipPath(std::filesystem::path file);
    void SetClipAddress(std::string address);
    // The file that is (or will be) opened; empty until a clip is set.
    std::filesystem::path ClipFile() const;

    // The image the picture shows in; its sprite is replaced when the clip opens.
    void SetTargetImage(Image* image);
    Image* TargetImage() const { return target_.Get(); }

    // Opens the clip now (Play opens it when needed). False when it cannot be read
    // (logged the first time).
    bool Prepare();
    bool IsPrepared() const { return decoder_ != nullptr; }
    // Plays from the start (again, if it was playing or had finished).
    void Play();
    // Stops where it is (the frame stays shown, the sound stops); no event.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // A looping clip starts again at its end (raising the end event each time).
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Seconds into the clip (unscaled time since Play, or since the last loop), at most Length().
    double Time() const { return time_; }
    // The clip's length in seconds; 0 until it is open.
    double Length() const;
    int Width() const;
    int Height() const;
    double FrameRate() const;
    // The number of the frame shown (0-based), -1 before the first.
    long FrameIndex() const;
    long DroppedFrames() const;

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // The clip's sound, null when it has none or no audio system is open.
    const std::shared_ptr<AudioClip>& SoundClip() const { return sound_; }

    // Raised when playback reaches the end (each time, when looping), or in the frame
    // after a failed Play.
    Event<VideoPlayer&>& OnLoopPointReached() { return onLoopPointReached_; }

    void Update() override;
    void OnDisable() override;

private:
    void Close();
    bool Open(const std::filesystem::path& file);
    void OpenSound(const std::filesystem::path& file);
    // Starts the picture and the sound over from `seconds` into the clip.
    void StartAt(double seconds);
    void ShowCurrentFrame();
    void PlaySound();
    void StopSound();

    std::filesystem::path path_;
    std::string address_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<AudioClip> sound_;
    WeakRef<Image> target_;
    WeakRef<AudioSource> audio_;
    Event<VideoPlayer&> onLoopPointReached_;
    double time_ = 0.0;
    long playFrame_ = -1; // the frame Play was called in: time starts with the next one
    bool playing_ = false;
    bool loop_ = false;
    bool failed_ = false;
    bool endOwed_ = false; // a failed Play raises the end next frame
    bool soundOwed_ = false; // Play came before the audio source was awake
};

} // namespace engine
