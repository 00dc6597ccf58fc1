#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/controller/StoryStageSnapshot.h"

class StoryResumeRecordAsset;
class StorySceneController;
class StorySceneFlowController;
struct StoryResumePoint;
namespace dialogue {
struct Subtitle;
}

// Lets a section that was left midway continue from its last line. While the section
// plays, each line about to show becomes the section's resume point in the resume record:
// the line's conversation and entry and the stage as it stands before that line's
// commands run (they run again when the line is shown again). That is memory only; the
// record reaches the disk with the others when the app saves (focus loss, quit). The
// point is forgotten when the section's story ends and when the player starts over.
//
// When the conversation is about to start (the intro has ended), ChooseStart asks the
// player, if the section has a usable point, whether to continue where they left off:
// yes rebuilds the stage from the snapshot and starts at the saved entry; no forgets the
// point and starts at the first line. A point that cannot be used (the snapshot does not
// read, or it names a character, look, location, CG, clip or line the section lacks) is
// logged and forgotten, and the section starts at its first line.
//
// Not owned: the controller, the record asset (lives for the whole run).
class StoryResumeController : public engine::Component {
public:
    // Where a continued section starts: the conversation (by title) and the entry.
    struct StartLine {
        std::string conversationTitle;
        int entryID = -1;
    };
    using StartCallback = std::function<void(std::optional<StartLine>)>;

    static constexpr const char* RESUME_CONFIRM_KEY = "STORY_RESUME_CONFIRM";
    // Seconds the music of a continued section fades in over.
    static constexpr float MUSIC_FADE_SECONDS = 1.0f;

    // Settings.
    StorySceneController* storySceneController = nullptr;
    StorySceneFlowController* storySceneFlowController = nullptr;
    StoryResumeRecordAsset* recordAsset = nullptr;

    // Calls `start` with the line to continue at, or nothing for the first line; at once
    // when there is nothing to ask, else when the player has answered.
    void ChooseStart(StartCallback start);
    // The stage as it stands now.
    StoryStageSnapshot CaptureStage() const;
    // Puts the stage back as the snapshot has it.
    void RestoreStage(const StoryStageSnapshot& snapshot);
    // Forgets the resume point of the section being played.
    void Forget();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Remember(const dialogue::Subtitle& line);
    const StoryResumePoint* CurrentPoint() const;
    // The line and snapshot of a point, or nothing (the reason in `problem`).
    std::optional<StartLine> UsableStart(const StoryResumePoint& point, StoryStageSnapshot& snapshot,
                                         std::string& problem) const;
    std::string MissingFromSection(const StoryStageSnapshot& snapshot) const;
    void Ask(StartLine line, StoryStageSnapshot snapshot, StartCallback start);

    engine::Connection lineConnection;
    engine::Connection storyEndedConnection;
};
