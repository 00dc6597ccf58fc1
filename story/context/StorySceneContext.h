#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/ChapterID.h"
#include "engine/core/Event.h"
#include "story/context/StorySceneAudio.h"
#include "story/controller/ConversationFinishEventArgs.h"
#include "story/controller/StoryEndedEventArgs.h"

class ChapterRecordAsset;
class CharacterGiftingRecordAsset;
class CharacterRelationshipRecordAsset;
class DialogueDatabaseRecordAsset;
class PlayerAccountRecordAsset;
class StoryResumeRecordAsset;
class StorySceneController;
class StorySceneDialogueEvent;
class StorySceneFlowController;
class StorySceneModel;
namespace dialogue {
class DialogueSystem;
class TextTable;
struct Subtitle;
} // namespace dialogue

// Everything a story scene plays with, built once by the app from its options and passed
// to StoryScene::Build: the section to play, the designers' switches, the dialogue
// runtime, the records, the audio and the scene to go back to. It also carries the
// scene-wide state and events that the story's own names reach statically
// (StorySceneController::CurrentChapterID() and Instance(), the flow and line events,
// the last line shown): those are thin forwards to the active context.
//
// Ownership: the app (or a test) owns the context and keeps it alive longer than any
// scene built with it; the context owns nothing but its events and values. The runtime,
// records and text tables it points to are owned elsewhere and live for the whole run.
// Exactly one context is active at a time: the last one activated, until it is destroyed.
class StorySceneContext {
public:
    // Designer and test switches, from the command line.
    struct DesignerOptions {
        // Auto-advance on and the first enabled response taken at every menu.
        bool autoplay = false;
        // Where every shown line and menu is written; empty: nowhere.
        std::string transcriptPath;
        // Quit the run (status 0) once the section has ended and its follow-up shows.
        bool exitAtEnd = false;
        // Play on through other endings; quit once the route choice shows.
        bool exitAtRouteChoice = false;
    };

    StorySceneContext();
    ~StorySceneContext();
    StorySceneContext(const StorySceneContext&) = delete;
    StorySceneContext& operator=(const StorySceneContext&) = delete;

    // The context the static story names forward to. With none activated, a default
    // one that has nothing wired (so a lone component or command finds no scene).
    static StorySceneContext& Active();
    // Makes this the active context.
    void Activate();
    bool IsActive() const;

    // ---- What the app sets -----------------------------------------------------------
    // The section to play; survives scene changes (the chapter selection sets it).
    std::optional<ChapterID> chapterID;
    DesignerOptions designerOptions;
    // The runtime conversations run in; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;
    DialogueDatabaseRecordAsset* dialogueDatabaseRecordAsset = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    CharacterRelationshipRecordAsset* characterRelationshipRecordAsset = nullptr;
    CharacterGiftingRecordAsset* characterGiftingRecordAsset = nullptr;
    // The account diamond-locked choices and the next-section offer spend from (tickets,
    // diamonds); null: the game's shared one.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    // Where sections were left; null: every section starts at its first line.
    StoryResumeRecordAsset* storyResumeRecordAsset = nullptr;
    // The names SetDisplayName switches actors to; null: the field names are shown.
    std::shared_ptr<const dialogue::TextTable> displayNameTextTable;
    // The intro's chapter titles by section identifier; null: the intro leaves its texts blank.
    std::shared_ptr<const dialogue::TextTable> chapterTitlesTextTable;
    // Content shared by every section; null: the shipped general model is loaded.
    std::shared_ptr<const StorySceneModel> generalSceneModel;
    // Where the music and sound commands send their clips.
    StorySceneAudio audio;
    // The scene "back to the menu" loads, and the one used while a build has no menu.
    std::string menuScene = "MainMenuScene";
    std::string fallbackMenuScene;
    // How the story changes scenes (the app's scene loader, with or without its loading
    // screen); empty: straight through the scene manager.
    std::function<void(const std::string& sceneName, bool useLoadingScene)> loadScene;
    // Whether this build ships a section's content (the chapter selection charges nothing
    // for one it lacks); empty: every section counts as shipped.
    std::function<bool(const ChapterID&)> hasSection;

    // ---- What the scene keeps here while it runs ---------------------------------------
    // The active controller (null when none lives).
    StorySceneController* controller = nullptr;
    // The loaded model of the current section (null until loaded, and after the scene).
    const StorySceneModel* storySceneModel = nullptr;
    // Whether a story scene of this run has started the transcript file (later ones add to it).
    bool transcriptStarted = false;
    // Conversation and entry id of the last line shown.
    int lastConversationID = -1;
    int lastConversationSubtitleID = -1;

    // The scene-wide events (raised by the flow controller and the line relay).
    engine::Event<StorySceneFlowController*> onIntroEnded;
    engine::Event<StorySceneFlowController*, const StoryEndedEventArgs&> onStoryEnded;
    engine::Event<dialogue::Subtitle&> onSubtitlePrepare;
    engine::Event<const dialogue::Subtitle&> onSubtitleSpoken;
    engine::Event<StorySceneDialogueEvent*, const ConversationFinishEventArgs&> onConversationFinish;

    // The runtime in use: `dialogueSystem`, else the game's one runtime.
    dialogue::DialogueSystem& System() const;
};
