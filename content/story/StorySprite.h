#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

// A picture of story content, named by its content path ("art/story/characters/3_june/
// outlook_main_head.png", relative to the content folder) and decoded the first time
// Get() asks for it; the decoded sprite is then kept (and shared by every copy of this
// reference) until the last copy goes, which is when the model holding it is released.
// Loading a model therefore only reads its text; no picture is decoded in the frame the
// load completes. An empty reference (no path) is the "may be empty" of the models.
//
// Copies share one decoded sprite. Naming a picture file asks engine::PictureDecoder to
// decode it on a worker at once (unless told to wait for DecodeAhead: a character's many
// looks, of which a section shows a few), so a model's pictures are ready by the time its
// characters are built; Get() takes the decoded pixels (waiting only if that decode is
// still running, decoding here if it was never asked for) and makes the texture on the
// main thread. A picture that cannot be decoded is logged once and gives null from then on.
class StorySprite {
public:
    StorySprite() = default;
    // A picture file; `contentPath` is how content names it (its Name() is the file's
    // stem), `file` where it is on disk.
    StorySprite(std::string contentPath, std::filesystem::path file, engine::Vector2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = 100.0f, bool decodeAhead = true);
    // A sprite made in code (tools, tests); no path.
    explicit StorySprite(std::shared_ptr<engine::Sprite> sprite);

    bool IsEmpty() const { return !state_; }
    explicit operator bool() const { return !IsEmpty(); }
    // The picture, decoded now if it was not yet; null when empty or undecodable.
    std::shared_ptr<engine::Sprite> Get() const;
    bool IsLoaded() const;
    // Asks for the picture to be decoded on a worker now (once; nothing when it is
    // decoded already or has no file).
    void DecodeAhead() const;
    // Whether the picture was asked to be decoded ahead.
    bool IsDecodingAhead() const { return state_ && state_->requested; }

    // The content path as authored ("" for an empty or code-made sprite).
    const std::string& ContentPath() const;
    const std::filesystem::path& File() const;
    // The sprite's name: the file's stem ("outlook_main_head"), or the code-made sprite's name.
    std::string Name() const;
    engine::Vector2 Pivot() const;
    float PixelsPerUnit() const;

    // Same picture file (or the same code-made sprite).
    bool operator==(const StorySprite& other) const;

private:
    struct State {
        ~State(); // lets go of the picture's decode
        std::string contentPath;
        std::filesystem::path file;
        engine::Vector2 pivot {0.5f, 0.5f};
        float pixelsPerUnit = 100.0f;
        std::shared_ptr<engine::Sprite> sprite;
        bool tried = false;
        bool requested = false;
    };
    std::shared_ptr<State> state_;
};
