/*
 * Holds a picture reference whose copies share one State, so a decode or a failure seen through
 * one copy holds for the others. A file reference may ask the worker for its pixels early, through
 * the constructor or DecodeAhead; the first Get() then makes the sprite and marks the state as
 * tried. The requested flag decides which way Get() loads, and it also tells the State destructor
 * whether there is a request to give back. The flags have no lock, so copies of one reference
 * belong on one thread.
 */
#include "content/story/StorySprite.h"

#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"

StorySprite::StorySprite(std::string contentPath, std::filesystem::path file, engine::Vector2 pivot,
                         float pixelsPerUnit, bool decodeAhead)
    : state_(std::make_shared<State>()) {
    // The state exists even for an empty path, so IsEmpty() is false for a reference built here.
    state_->contentPath = std::move(contentPath);
    state_->file = std::move(file);
    state_->pivot = pivot;
    state_->pixelsPerUnit = pixelsPerUnit;
    // Decoded on a worker from now on, so Get() finds the pixels ready.
    if (decodeAhead) DecodeAhead();
}

StorySprite::State::~State() {
    // Runs when the last copy goes, and matches the one Request this state made; a state that
    // never asked has nothing to release.
    if (requested) engine::PictureDecoder::Release(file.string());
}

void StorySprite::DecodeAhead() const {
    // The requested check limits a state to one Request, and after Get() has tried there is
    // nothing left to prepare.
    if (!state_ || state_->file.empty() || state_->requested || state_->tried) return;
    state_->requested = true;
    engine::PictureDecoder::Request(state_->file.string());
}

StorySprite::StorySprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return;
    state_ = std::make_shared<State>();
    state_->pivot = sprite->Pivot();
    state_->pixelsPerUnit = sprite->PixelsPerUnit();
    state_->sprite = std::move(sprite);
    // Without this, Get() would try to load the empty file path and replace the sprite given here.
    state_->tried = true;
}

std::shared_ptr<engine::Sprite> StorySprite::Get() const {
    if (!state_) return nullptr;
    if (!state_->tried) {
        // Sprite::Load logs a file it cannot decode; it is not tried again.
        state_->tried = true;
        // A picture nobody asked for ahead is decoded when it is first drawn, not here:
        // screens built with the scene and shown later cost nothing until then.
        state_->sprite = state_->requested
                             ? engine::Sprite::Load(state_->file.string(), state_->pivot, state_->pixelsPerUnit)
                             : engine::Sprite::LoadWhenDrawn(state_->file.string(), state_->pivot, state_->pixelsPerUnit);
        if (state_->sprite) state_->sprite->SetName(state_->file.stem().string());
    }
    return state_->sprite;
}

bool StorySprite::IsLoaded() const { return state_ && state_->sprite; }

const std::string& StorySprite::ContentPath() const {
    static const std::string empty;
    return state_ ? state_->contentPath : empty;
}

const std::filesystem::path& StorySprite::File() const {
    static const std::filesystem::path empty;
    return state_ ? state_->file : empty;
}

std::string StorySprite::Name() const {
    if (!state_) return {};
    if (!state_->file.empty()) return state_->file.stem().string();
    return state_->sprite ? state_->sprite->Name() : std::string();
}

engine::Vector2 StorySprite::Pivot() const { return state_ ? state_->pivot : engine::Vector2 {0.5f, 0.5f}; }

float StorySprite::PixelsPerUnit() const { return state_ ? state_->pixelsPerUnit : 100.0f; }

bool StorySprite::operator==(const StorySprite& other) const {
    // Copies of one reference match here, and so do two empty references.
    if (state_ == other.state_) return true;
    if (!state_ || !other.state_) return false;
    // When one side has a file and the other was made in code, the empty path differs from the
    // real one and the result is false.
    if (!state_->file.empty() || !other.state_->file.empty()) return state_->file == other.state_->file;
    return state_->sprite == other.state_->sprite;
}
