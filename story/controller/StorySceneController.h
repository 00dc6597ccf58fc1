#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ChapterID.h"
#include "content/story/StoryAudioClip.h"
#include "content/story/StorySceneModel.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "story/cameras/StorySceneCamera.h"
#include "story/cameras/StoryVisualCamera.h"
#include "story/cameras/VibrateArg.h"
#include "story/presenters/StoryComicsBehaviour.h"
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"

class CharacterCamera;
class ChapterRecordAsset;
class DialogueDatabaseRecordAsset;
class StartConversationBehaviour;
class StoryCharacterRuntimeObject;
class StoryCGBehaviour;
class StoryItemBehaviour;
class StoryLocationRuntimeObject;
class SkipDialogue;
class StorySceneContext;
class UIDialoguePanel;
struct StoryEndedEventArgs;
namespace dialogue {
class DialogueSystem;
struct Subtitle;
} // namespace dialogue
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The spine of the story scene, which plays one chapter section. It builds the stage from
// the general scene model (first frame) and from the section's own model (loaded by its
// address, a later frame), hands the starting conversation to the conversation starter,
// and offers the operations the sequencer commands, Lua functions and controls call:
// locations, characters, looks, CGs, comics, items, camera effects, perspective changes,
// auto-advance and skip. It restores the dialogue variable state when the scene starts
// and saves it when the story ends.
//
// Ownership: the spawned characters, locations and CG copies are objects of the scene
// (they go with it); the cameras, presenters and the starter are components of the
// scene wired in as settings; the models are content (the section's model is held by
// this component's load handle and released when it is destroyed); the record assets
// live for the whole run, reached through the story context the scene was built with,
// which this controller holds. `Instance()`, `CurrentChapterID()` and
// `CurrentStorySceneModel()` forward to the active context.
class StorySceneController : public engine::Component {
public:
    static constexpr const char* AUTO_DIALOGUE_KEY = "AUTO_DIALOGUE";
    // Hidden CGs wait this far below the CG root.
    static constexpr float CG_PARKING_DEPTH = 30.0f;

    // Settings.
    // The context the scene was built with; null: the active one.
    StorySceneContext* context = nullptr;
    std::shared_ptr<const StorySceneModel> generalSceneModel;
    DialogueDatabaseRecordAsset* dialogueDatabaseRecordAsset = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::Vector3 characterDefaultSpawn {0.0f, -30.0f, 0.0f};
    int characterSpacing = 10;
    float characterDepthSpacing = 0.1f;
    StorySceneCamera* storySceneCamera = nullptr;
    engine::PrefabPtr locationPrefab;
    int locationSpacing = 30;
    StoryVisualCamera* storyVisualCamera = nullptr;
    engine::PrefabPtr storyCGPrefab;
    engine::Transform* storyCGRuntimeRoot = nullptr;
    StoryItemBehaviour* storyItemBehaviour = nullptr;
    StoryComicsBehaviour* storyComicsBehaviour = nullptr;
    StoryPerspectiveChangeBehaviour* storyPerspectiveChangeBehaviour = nullptr;
    StartConversationBehaviour* startConversationBehaviour = nullptr;
    // The dialogue panel whose figures follow the stage and which a skip continues;
    // null: the first one found in the scene.
    UIDialoguePanel* dialoguePanel = nullptr;
    // The skip to the next choice on the runtime's object; null: found on the first frame.
    SkipDialogue* skipDialogue = nullptr;

    // Raised at the end of the first frame's start-up (the control bar reads IsAuto then)
    // and when the section's model is loaded and built (the intro starts then).
    engine::Event<> OnInitialise;
    engine::Event<> OnModelReady;
    // Raised instead of OnModelReady when the section's model cannot be loaded.
    engine::Event<> OnModelFailed;

    // The active controller (null when none lives).
    static StorySceneController* Instance();
    // The section to play; survives scene changes.
    static const std::optional<::ChapterID>& CurrentChapterID();
    static void SetCurrentChapterID(std::optional<::ChapterID> id);
    // The loaded model of the current section (null until loaded, and after the scene).
    static const StorySceneModel* CurrentStorySceneModel();

    void GoToLocation(int locationID);
    void ShowCharacters(const std::vector<int>& characterIDs);
    StoryCharacterRuntimeObject* GetStoryCharacter(int id) const;
    StoryCharacterRuntimeObject* GetUICharacter(int id) const;
    bool HasUICharacter(int id) const;
    void SetCharacterExpression(const std::string& expressionName, int characterID);
    void SetCharacterOutlook(const std::string& outlookName, int characterID);
    void ShowCG(const std::string& id);
    void HideCG(const std::string& id);
    void ShowComics(const std::string& id, StoryComicsBehaviour::EntryEffect entry,
                    const std::vector<StoryComicsBehaviour::MiddleEffect>& middle);
    void HideComics(StoryComicsBehaviour::ExitEffect exit);
    void ShowItem(const std::string& id);
    void HideItem();
    bool HasAudioClip(const std::string& name) const;
    // The clip of that name, or null.
    const StoryAudioClip* GetAudioClip(const std::string& name) const;
    void CameraAnimation(StorySceneCamera::AnimationTrack track);
    void CameraVibrate(const VibrateArg& arg);
    void CameraFadeIn(float seconds);
    void CameraFadeOut(float seconds);
    void PerspectiveChange(int characterID, StoryPerspectiveChangeBehaviour::AnimationType type);
    // Turns auto-advance on or off, remembered across runs; on advances the line shown.
    void SetDialogueAuto(bool on);
    // Auto-advance for this scene only, not remembered (designer and test runs).
    void SetDialogueAutoForSession(bool on);
    bool IsAuto() const { return isAuto; }
    void SkipDialogueToResponse();
    void ClearAllVisualElement();
    void StopConversation();
    void LoadMainMenu();

    // The one place a line's sequence gets the scene's prefixes, in this order (each is
    // put in front of what is there): the perspective card's wait when the line plays a
    // card, else the auto-advance when it is on. A card's line always continues when its
    // card ends, and an earlier auto continue would cut the card short. The speaker's
    // talk prefix is added by the talk behaviour before the line reaches the scene.
    void OnSubtitlePrepare(dialogue::Subtitle& subtitle) const;
    // The auto-advance prefix of a spoken line: "Continue()@{{end}};", or, with the
    // player's auto-advance delay, a Continue at the line's end time plus that delay.
    std::string AutoContinueAfterLine(const dialogue::Subtitle& subtitle) const;

    // The dialogue-panel figure of the speaker shows while the speaker is off stage; every
    // other panel figure hides.
    void ShowPanelFigureOf(int speakerID);

    const std::string& LastCGId() const { return lastCGId; }
    int LastLocationID() const { return lastLocationID; }
    engine::Vector3 CGSpawnPosition() const { return cgSpawnPosition; }
    engine::Transform* StoryLocationRuntimeRoot() const { return storyLocationRuntimeRoot; }
    StoryCGBehaviour* GetCG(const std::string& id) const;
    StoryLocationRuntimeObject* GetLocation(int id) const;
    const std::vector<StoryCharacterRuntimeObject*>& UIStoryCharacters() const { return uiStoryCharacters; }
    // The stage characters by id.
    const std::map<int, StoryCharacterRuntimeObject*>& StoryCharacters() const { return characterRuntimeObjects; }
    bool IsModelReady() const { return modelReady; }
    dialogue::DialogueSystem& System() const;
    StorySceneContext& Context() const;

    // Builds the stage from one model; false when a template lacked its component and the
    // rest of that model was abandoned.
    bool GenerateSceneFromModel(const StorySceneModel& model);
    void DecodeSectionLooksAhead(const StorySceneModel& model) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool BuildCharacters(const StorySceneModel& model);
    void CollectUICharacters();
    bool BuildLocations(const StorySceneModel& model);
    void BuildCGs(const StorySceneModel& model);
    void OnSectionModelLoaded(StorySceneModel* model);
    void OnStoryEnded(const StoryEndedEventArgs& args);
    void OnCharacterEnter(int id);
    void OnCharacterExit(int id);
    UIDialoguePanel* Panel() const;

    std::map<int, StoryCharacterRuntimeObject*> characterRuntimeObjects;
    std::map<int, StoryCharacterRuntimeObject*> uiCharacterRuntimeObjects;
    std::vector<StoryCharacterRuntimeObject*> uiStoryCharacters;
    // The same figures, checked for life when the scene goes (the panel may go first).
    std::vector<engine::WeakRef<StoryCharacterRuntimeObject>> uiStoryCharacterRefs;
    std::map<int, StoryLocationRuntimeObject*> storyLocationRuntimeObjects;
    std::map<std::string, StoryCGBehaviour*, std::less<>> storyCGBehaviourDict;
    std::map<std::string, std::shared_ptr<const StoryItemModel>, std::less<>> storyItemModelDict;
    std::map<std::string, std::shared_ptr<const StoryComicsModel>, std::less<>> storyComicsModelDict;
    std::map<std::string, StoryAudioClip, std::less<>> audioClipDict;
    engine::Transform* storyLocationRuntimeRoot = nullptr;
    int lastLocationID = -1;
    bool isFirstLocation = true;
    engine::Vector3 cgSpawnPosition;
    std::string lastCGId;
    bool isAuto = false;
    bool modelReady = false;
    engine::AssetHandle<StorySceneModel> sceneModelHandle;

    engine::Connection storyEndedConnection;
    engine::Connection subtitleConnection;
    engine::Connection enterConnection;
    engine::Connection exitConnection;
};
