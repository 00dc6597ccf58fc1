#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"

class StorySceneController;
class StorySceneFlowController;
namespace dialogue {
class TextTable;
}
namespace engine {
class AudioClip;
class Canvas;
class Image;
class RectTransform;
class RichText;
} // namespace engine

// The chapter intro that opens every section: when the section's model is ready, a banner
// with the section ("Chapter 1-1") and its title slides in from the left, drifts a little
// while it stays, and slides out to the right while the backdrop behind it fades away. The
// intro ends once, when the banner has gone or at the latest FORCE_END_SECONDS after it
// began, and ending it starts the conversation (StorySceneFlowController::EndIntro).
//
// Every field is a non-owning reference into the scene (the canvas, the banner and its
// texts, the backdrop) or to content that lives for the run (the titles table, the sound).
class StoryIntroBehaviour : public engine::Component {
public:
    static constexpr float FORCE_END_SECONDS = 5.0f;

    // Settings.
    StorySceneController* storySceneController = nullptr;
    StorySceneFlowController* storySceneFlowController = nullptr;
    engine::Canvas* canvas = nullptr;
    // The sliding banner.
    engine::RectTransform* introRectTransform = nullptr;
    // Texts "Chapter 1-1;The Key to Room 7" by section identifier.
    const dialogue::TextTable* chapterTitlesTable = nullptr;
    engine::RichText* sectionText = nullptr;
    engine::RichText* titleText = nullptr;
    std::shared_ptr<const engine::AudioClip> chapterStartSound;
    engine::Image* bgImage = nullptr;
    float slideDuration = 0.6f;
    float stayDuration = 2.2f;
    float slideRangeOffset = 36.0f;

    // Shows the current section's title and plays the banner (on the model being ready).
    void StartIntro();
    // Ends the intro now unless it has ended.
    void ForceEnd();
    bool IsEnded() const { return isEnded; }
    bool IsRunning() const;

    // Fills the two texts from a title text "Section;Title"; anything else leaves them as
    // they are and logs a warning naming the section identifier.
    void ApplyChapterTitle(const std::string& chapterIdentifier, const std::string& title);
    // The section's title text, empty when the table has none.
    std::string ChapterTitle(const std::string& chapterIdentifier) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayBanner();
    void EndIntro();

    bool isEnded = false;
    engine::SequencePtr introSequence;
    engine::TweenPtr forceEndCall;
    engine::Vector2 bannerStartPosition;
    float backdropAlpha = 1.0f;
    engine::Connection readyConnection;
};
