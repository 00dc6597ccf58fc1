/*
 * Plays a video clip into a texture shown by an image, with its sound on an AudioSource. Play
 * opens the clip through Prepare and shows the first picture through StartAt; each later Update
 * adds unscaled time to time_, advances the decoder and copies a changed frame into the texture.
 * The picture follows this clock alone, and the sound is started beside it without its position
 * being read back. StartAt and ShowCurrentFrame need the decoder and texture that a successful
 * Prepare guarantees.
 */
#include "engine/video/VideoPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoSoundTrack.h"

namespace engine {

namespace {

void ReportFailure(const std::string& clip, const std::string& reason) {
    Log::Error(Format("Video clip {0} cannot be played: {1}", clip, reason));
}

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClipPath(std::filesystem::path file) {
    // Stop must come before Close: StopSound recognises its clip by comparing with sound_, which
    // Close clears, and playing_ must be off before the decoder goes.
    Stop();
    Close();
    path_ = std::move(file);
    address_.clear();
}

void VideoPlayer::SetClipAddress(std::string address) {
    Stop();
    Close();
    address_ = std::move(address);
    path_.clear();
}

std::filesystem::path VideoPlayer::ClipFile() const {
    // An address takes precedence over a path; one not found in the catalog gives an empty path,
    // which Prepare reports as a failure.
    if (!address_.empty()) {
        const AssetCatalog::Entry* entry = Assets::System().Catalog().Find(address_);
        return entry ? entry->path : std::filesystem::path();
    }
    if (path_.empty() || path_.is_absolute()) return path_;
    return AudioSystem::ContentFolder() / path_;
}

void VideoPlayer::SetTargetImage(Image* image) {
    target_ = image;
    // If no clip has been opened yet there is no sprite, and Open hands it over later.
    if (image && sprite_) image->SetSprite(sprite_);
}

double VideoPlayer::Length() const { return decoder_ ? decoder_->Length() : 0.0; }
int VideoPlayer::Width() const { return decoder_ ? decoder_->Width() : 0; }
int VideoPlayer::Height() const { return decoder_ ? decoder_->Height() : 0; }
double VideoPlayer::FrameRate() const { return decoder_ ? decoder_->FrameRate() : 0.0; }
long VideoPlayer::FrameIndex() const { return decoder_ ? decoder_->CurrentIndex() : -1; }
long VideoPlayer::DroppedFrames() const { return decoder_ ? decoder_->DroppedFrames() : 0; }

bool VideoPlayer::Prepare() {
    if (decoder_) return true;
    // failed_ stays set until Close, so repeated calls neither retry the file nor log again.
    if (failed_) return false; // said once already
    std::filesystem::path file = ClipFile();
    if (file.empty()) {
        failed_ = true;
        ReportFailure(address_.empty() ? "(none)" : address_,
                      address_.empty() ? "no clip is set" : "the address is in no asset catalog");
        return false;
    }
    return Open(file);
}

bool VideoPlayer::Open(const std::filesystem::path& file) {
    std::string problem;
    decoder_ = VideoDecoder::Open(file, problem);
    if (!decoder_) {
        failed_ = true;
        ReportFailure(file.string(), problem);
        return false;
    }
    // A texture of the same size is kept, so a replay does not re-point the image.
    if (!texture_ || texture_->Width() != decoder_->Width() || texture_->Height() != decoder_->Height()) {
        texture_ =
            Texture::CreateSolid(decoder_->Width(), decoder_->Height(), Color::Black(), file.filename().string());
        sprite_ = Sprite::Create(texture_);
        if (sprite_) sprite_->SetName(file.stem().string());
        if (Image* image = target_.Get()) image->SetSprite(sprite_);
    }
    if (!texture_) {
        // Without this reset, the next Prepare would see a decoder and report success with no
        // texture to draw into.
        decoder_.reset();
        failed_ = true;
        ReportFailure(file.string(), "no room for its picture");
        return false;
    }
    if (!sound_) OpenSound(file);
    return true;
}

void VideoPlayer::OpenSound(const std::filesystem::path& file) {
    AudioSystem* audio = AudioSystem::Instance();
    // A missing audio system or sound track is not a failure: sound_ stays null and the clip plays
    // silently.
    if (!audio) return;
    if (std::optional<PcmSound> track = VideoSoundTrack::Decode(file)) {
        sound_ = audio->CreateClip(file.stem().string(), *track);
    }
}

void VideoPlayer::Close() {
    decoder_.reset();
    sound_.reset();
    time_ = 0.0;
    failed_ = false;
}

void VideoPlayer::Play() {
    Stop();
    playFrame_ = engine::Time::FrameCount();
    if (!Prepare()) {
        // A clip that cannot play still raises the end event, on a later frame's Update, so
        // listeners waiting for the end are not left hanging. Set after Stop, which clears it.
        endOwed_ = true;
        return;
    }
    StartAt(0.0);
}

void VideoPlayer::StartAt(double seconds) {
    // Decoding goes forward only: a clip that has shown frames starts over.
    if (decoder_->CurrentIndex() >= 0) decoder_->Rewind();
    // Setting the time directly lets a loop begin slightly after zero, carrying over the time by
    // which the last pass overran.
    time_ = seconds;
    if (decoder_->AdvanceTo(seconds)) ShowCurrentFrame();
    playing_ = true;
    PlaySound();
}

void VideoPlayer::Stop() {
    playing_ = false;
    endOwed_ = false;
    StopSound();
}

void VideoPlayer::Update() {
    long frame = engine::Time::FrameCount();
    if (frame <= playFrame_) return; // time starts with the frame after Play
    // Checked before playing_, which is false after a failed Play.
    if (endOwed_) {
        endOwed_ = false;
        onLoopPointReached_.Invoke(*this);
        return;
    }
    if (!playing_) return;
    if (soundOwed_) PlaySound();
    double length = decoder_->Length();
    double time = time_ + engine::Time::UnscaledDeltaTime();
    // time_ is held at the length, while the local time keeps the overshoot for the loop below.
    time_ = length > 0.0 ? std::min(time, length) : time;
    if (decoder_->AdvanceTo(time_)) ShowCurrentFrame();
    // A clip that does not know its length ends with its last frame.
    bool ended = length > 0.0 ? time >= length : decoder_->Finished();
    if (!ended) return;
    if (loop_) {
        // With a length of 10 s and a time of 10.03 s, the next pass starts at 0.03 s, so loops do
        // not drift behind the clock. fmod covers a frame longer than the whole clip.
        StartAt(length > 0.0 ? std::fmod(time - length, length) : 0.0);
    } else {
        playing_ = false;
    }
    // Last, so a listener may Stop or Play again.
    onLoopPointReached_.Invoke(*this);
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::ShowCurrentFrame() {
    SDL_Surface* surface = texture_->Surface();
    SDL_LockSurface(surface);
    // Converts straight into the texture's surface, which Open made the same size as the decoder's
    // output. Its pitch is passed because rows may be padded.
    bool converted = decoder_->ConvertCurrent(static_cast<std::uint8_t*>(surface->pixels), surface->pitch);
    SDL_UnlockSurface(surface);
    if (converted) texture_->MarkPixelsChanged();
}

void VideoPlayer::PlaySound() {
    if (!sound_ || !gameObject()) return;
    AudioSource* source = audio_.Get();
    if (!source) {
        // Uses a source already on the object before adding one, and remembers it for StopSound.
        source = gameObject()->GetComponent<AudioSource>();
        if (!source) source = gameObject()->AddComponent<AudioSource>();
        audio_ = source;
    }
    // A source added while its scene is still being built is not awake yet: the sound
    // then starts with the first update, when the picture starts moving too.
    soundOwed_ = !source->IsActiveAndEnabled();
    // While this is owed, Update calls again each frame during playback until the source is
    // active.
    if (soundOwed_) return;
    source->SetClip(sound_);
    // The source must not loop by itself, since StartAt restarts the sound on every pass.
    source->SetLoop(false);
    source->Play();
}

void VideoPlayer::StopSound() {
    soundOwed_ = false;
    // Stops the source only while it still holds this clip, so a different sound since put on it
    // plays on.
    if (AudioSource* source = audio_.Get(); source && source->Clip() == sound_.get()) source->Stop();
}

} // namespace engine
