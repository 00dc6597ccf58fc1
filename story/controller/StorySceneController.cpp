/*
 * Builds the stage of a story section and carries out the operations that change it while the
 * conversation plays. Awake registers the controller in the context; Start builds the general
 * model and asks for the section's model, and OnSectionModelLoaded builds that one, starts the
 * decoding and raises OnModelReady. Building fills tables from ids to spawned objects or content,
 * and the operations look up their targets there, so an id is unknown until its model is built.
 * Subtitle events adapt a line's sequence to auto play, and the story's end clears the stage and
 * saves.
 */
#include "story/controller/StorySceneController.h"

#include <algorithm>
#include <cmath>

#include "dialogue/DialogueSystem.h"
#include "dialogue/flow/Subtitle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "records/ChapterRecordAsset.h"
#include "records/DialogueDatabaseRecordAsset.h"
#include "records/PlayerPersistentData.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StartConversationBehaviour.h"
#include "story/controller/StoryLookPrefetch.h"
#include "story/controller/StoryLocationRuntimeObject.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/controls/SkipDialogue.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "story/stage/CharacterCamera.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"

using engine::Format;
using engine::Log;


namespace {

constexpr float VIEW_FADE_SECONDS = 1.0f;

} // namespace

// Null before a controller's Awake has run and after its OnDestroy, so callers must test the
// result.
StorySceneController* StorySceneController::Instance() { return StorySceneContext::Active().controller; }

const std::optional<ChapterID>& StorySceneController::CurrentChapterID() { return StorySceneContext::Active().chapterID; }

void StorySceneController::SetCurrentChapterID(std::optional<ChapterID> id) { StorySceneContext::Active().chapterID = id; }

const StorySceneModel* StorySceneController::CurrentStorySceneModel() {
    return StorySceneContext::Active().storySceneModel;
}

// Uses the context wired into this controller when there is one and the active context otherwise.
// The static accessors above read the active one directly.
StorySceneContext& StorySceneController::Context() const { return context ? *context : StorySceneContext::Active(); }

dialogue::DialogueSystem& StorySceneController::System() const { return Context().System(); }

// ---- Start-up ------------------------------------------------------------------------

void StorySceneController::Awake() {
    // Without a stored choice, auto play keeps its initial value and nothing is written to the
    // preferences.
    if (engine::PreferenceStore::HasKey(AUTO_DIALOGUE_KEY)) {
        SetDialogueAuto(engine::PreferenceStore::GetInt(AUTO_DIALOGUE_KEY) == 1);
    }
    Context().controller = this;
    // CGs wait CG_PARKING_DEPTH below the height of their root until ShowCG brings them to its
    // origin.
    const float rootY = storyCGRuntimeRoot ? storyCGRuntimeRoot->Position().y : 0.0f;
    cgSpawnPosition = engine::Vector3 {0.0f, rootY - CG_PARKING_DEPTH, 0.0f};
    // Made here because the general model's locations are already placed under it in Start.
    storyLocationRuntimeRoot = gameObject()->scene()->CreateGameObject("Story Location Root")->transform();
    if (const std::optional<ChapterID>& id = Context().chapterID) {
        Log::Info(Format("Current chapter {0}, section {1}", id->Chapter(), id->Section()));
    } else {
        Log::Warning("Current chapter none: no section was chosen for the story scene.");
    }
}

void StorySceneController::OnEnable() {
    storyEndedConnection = StorySceneFlowController::OnStoryEnded().Subscribe(
        [this](StorySceneFlowController*, const StoryEndedEventArgs& args) { OnStoryEnded(args); });
    // The sequence is adapted first, then the panel switches to the speaker's figure. Both happen
    // while the line is being prepared.
    subtitleConnection = StorySceneDialogueEvent::OnSubtitlePrepare().Subscribe([this](dialogue::Subtitle& line) {
        OnSubtitlePrepare(line);
        ShowPanelFigureOf(line.speakerInfo.id);
    });
    if (characterCamera) {
        enterConnection = characterCamera->OnCharacterEnter.Subscribe([this](int id) { OnCharacterEnter(id); });
        exitConnection = characterCamera->OnCharacterExit.Subscribe([this](int id) { OnCharacterExit(id); });
    }
}

void StorySceneController::OnDisable() {
    storyEndedConnection.Disconnect();
    subtitleConnection.Disconnect();
    enterConnection.Disconnect();
    exitConnection.Disconnect();
    // Comes after the disconnects, so events raised by stopping no longer reach the handlers
    // above.
    StopConversation();
}

void StorySceneController::Start() {
    // The records are loaded before anything of the stage is built.
    if (dialogueDatabaseRecordAsset) dialogueDatabaseRecordAsset->Load();
    // The general model goes first, so where an id occurs in both models, its entry is the one the
    // tables keep.
    if (generalSceneModel) GenerateSceneFromModel(*generalSceneModel);
    if (const std::optional<ChapterID>& id = Context().chapterID) {
        sceneModelHandle = engine::Assets::LoadAsync<StorySceneModel>(
            StorySceneModel::Address(*id), [this](StorySceneModel* model) { OnSectionModelLoaded(model); });
    } else {
        // Nothing to load: the failure path runs on the next frame as a failed load would.
        sceneModelHandle = engine::Assets::LoadAsync<StorySceneModel>(
            "", [this](StorySceneModel* model) { OnSectionModelLoaded(model); });
    }
    // A new scene starts unskipped.
    if (!skipDialogue) {
        auto found = gameObject()->scene()->FindObjectsOfType<SkipDialogue>(true);
        if (!found.empty()) skipDialogue = found.front();
    }
    if (skipDialogue) skipDialogue->skip = false;
    // Does not wait for the section's model; OnModelReady or OnModelFailed reports on that later.
    OnInitialise.Invoke();
}

void StorySceneController::OnSectionModelLoaded(StorySceneModel* model) {
    if (!model) {
        const std::optional<ChapterID>& id = Context().chapterID;
        const std::string address = id ? StorySceneModel::Address(*id) : std::string("(none)");
        Log::Error("The story scene model " + address +
                   " could not be loaded, so this section cannot be played; going back to the menu.");
        OnModelFailed.Invoke();
        LoadMainMenu();
        return;
    }
    // The context gets the model before the build and the event, so code that runs from either can
    // already read it through CurrentStorySceneModel.
    Context().storySceneModel = model;
    GenerateSceneFromModel(*model);
    // Needs the build above, because looks and places are found through the objects it spawned.
    DecodeSectionLooksAhead(*model);
    // Set before the event, so a listener that asks already sees the model as ready.
    modelReady = true;
    OnModelReady.Invoke();
}

void StorySceneController::OnDestroy() {
    // The handle holds the loaded model, so the context's pointer to it is cleared below along
    // with the release.
    if (sceneModelHandle.IsValid()) sceneModelHandle.Release();
    StorySceneContext& kept = Context();
    kept.storySceneModel = nullptr;
    // The panel may outlive the scene; its figures go back to their default look. Figures
    // that go with this scene may already be on their way out.
    for (const auto& character : uiStoryCharacterRefs) {
        if (character) character->ResetOutlook();
    }
    // Another controller may have registered itself by now, and its entry must stay.
    if (kept.controller == this) kept.controller = nullptr;
}

// ---- Building the stage ----------------------------------------------------------------

// The looks and places the section names are decoded on workers while its intro plays:
// those of its conversation and of the conversations it leads into (a fork's other way
// out, a game over).
void StorySceneController::DecodeSectionLooksAhead(const StorySceneModel& model) const {
    const dialogue::DialogueDatabase& database = System().MasterDatabase();
    const dialogue::Conversation* start = database.GetConversation(model.StartingConversation());
    if (!start) return;
    // An id without a spawned character gives null, which the prefetch skips.
    auto findCharacter = [this](int characterID) -> const StoryCharacterModel* {
        auto found = characterRuntimeObjects.find(characterID);
        return found == characterRuntimeObjects.end() || !found->second ? nullptr : found->second->CharacterModel();
    };
    auto decodeLocation = [this](int locationID) {
        StoryLocationRuntimeObject* location = GetLocation(locationID);
        if (location) location->DecodeAhead();
        return location != nullptr;
    };
    // This list is both the work still to do and the record of what was seen. If A links to B and
    // B back to A, it grows from {A} to {A, B} and the walk ends, since neither is added again.
    std::vector<const dialogue::Conversation*> section {start};
    // Runs by index because push_back in the loop may move the vector's storage, which would break
    // iterators. The inner loops walk the conversation itself, which does not move.
    for (std::size_t i = 0; i < section.size(); ++i) {
        StoryLookPrefetch::DecodeAhead(*section[i], findCharacter);
        StoryLookPrefetch::DecodeLocationsAhead(*section[i], decodeLocation);
        for (const dialogue::DialogueEntry& entry : section[i]->dialogueEntries) {
            for (const dialogue::Link& link : entry.outgoingLinks) {
                const dialogue::Conversation* next = database.GetConversation(link.destinationConversationID);
                if (next && std::find(section.begin(), section.end(), next) == section.end()) section.push_back(next);
            }
        }
    }
}

// Characters and locations are required: if either fails, the steps after it are skipped and the
// start conversation is not set. Items, comics and clips keep the first entry of an id or name, so
// a second model adds to the tables without replacing anything.
bool StorySceneController::GenerateSceneFromModel(const StorySceneModel& model) {
    if (!BuildCharacters(model)) return false;
    CollectUICharacters();
    if (!BuildLocations(model)) return false;
    BuildCGs(model);
    for (const auto& item : model.StoryItemModels()) {
        if (item && !storyItemModelDict.contains(item->id)) storyItemModelDict.emplace(item->id, item);
    }
    for (const auto& comics : model.StoryComicsModels()) {
        if (comics && !storyComicsModelDict.contains(comics->id)) storyComicsModelDict.emplace(comics->id, comics);
    }
    for (const StoryAudioClip& clip : model.AudioClips()) {
        if (!clip.IsEmpty() && !audioClipDict.contains(clip.Name())) audioClipDict.emplace(clip.Name(), clip);
    }
    // Set by each model that builds fully, so the section's choice replaces the general model's.
    if (startConversationBehaviour) startConversationBehaviour->SetStartConversation(model.StartingConversation());
    return true;
}

// Spawns the models' characters in a row and enters each as stage character, speaker object and
// camera subject. The first prefab that cannot supply the component stops the build, and those
// spawned before it stay.
bool StorySceneController::BuildCharacters(const StorySceneModel& model) {
    engine::Scene& scene = *gameObject()->scene();
    const auto& models = model.StoryCharacterModels();
    for (std::size_t i = 0; i < models.size(); ++i) {
        const auto& characterModel = models[i];
        if (!characterModel) continue;
        const int id = characterModel->Id();
        if (characterRuntimeObjects.contains(id)) {
            Log::Warning(Format("A character object with id {0} is added. Check StoryCharacterModel to see any "
                                "duplicate character id.",
                                id));
            continue;
        }
        // The place follows the index in the list, so an empty or duplicate entry leaves a gap.
        // With a spawn x of 0 and a spacing of 5, the third model stands at x = 10 even if the
        // second was skipped.
        const engine::Vector3 position {characterDefaultSpawn.x + static_cast<float>(i) * characterSpacing,
                                        characterDefaultSpawn.y, characterDefaultSpawn.z};
        engine::PrefabPtr prefab = characterModel->CharacterPrefab().Prefab();
        engine::GameObject* object = prefab ? prefab->Instantiate(scene, nullptr, position) : nullptr;
        auto* character = object ? object->GetComponent<StoryCharacterRuntimeObject>() : nullptr;
        if (!character) {
            Log::Error(Format("Character {0} does not contain StoryCharacterRuntimeObject componet",
                              characterModel->CharacterName()));
            return false;
        }
        object->SetName("Character_" + characterModel->CharacterName());
        character->SetCharacterModel(characterModel);
        character->SetDepth(characterDepthSpacing * static_cast<float>(i));
        characterRuntimeObjects.emplace(id, character);
        // The character is the speaker object of its actor's lines.
        System().RegisterActorObject(id, object);
        if (characterCamera) characterCamera->AddCharacter(character, id);
    }
    return true;
}

UIDialoguePanel* StorySceneController::Panel() const {
    // The wired panel wins. Otherwise the scene is searched on each call, and the result is not
    // kept.
    if (dialoguePanel) return dialoguePanel;
    auto panels = gameObject()->scene()->FindObjectsOfType<UIDialoguePanel>(true);
    return panels.empty() ? nullptr : panels.front();
}

void StorySceneController::CollectUICharacters() {
    UIDialoguePanel* panel = Panel();
    if (!panel) return;
    // These figures belong to the panel and are separate from the spawned stage characters, so one
    // character id may have a figure in both places.
    uiStoryCharacters = panel->gameObject()->GetComponentsInChildren<StoryCharacterRuntimeObject>(true);
    // Later code goes through these references and tests them first, because a figure may be gone
    // by then.
    uiStoryCharacterRefs.assign(uiStoryCharacters.begin(), uiStoryCharacters.end());
    for (StoryCharacterRuntimeObject* character : uiStoryCharacters) {
        const int id = character->CharacterID();
        // The first figure of an id is the one looks are set on; ShowPanelFigureOf goes through
        // the full list instead.
        if (!uiCharacterRuntimeObjects.contains(id)) uiCharacterRuntimeObjects.emplace(id, character);
    }
}

bool StorySceneController::BuildLocations(const StorySceneModel& model) {
    // Locations stand side by side: with a spacing of 30 they are at x = 0, 30 and 60. Unlike in
    // BuildCharacters, an empty entry takes up no place.
    float x = 0.0f;
    for (const auto& location : model.StoryLocationModels()) {
        if (!location) continue;
        engine::GameObject* object =
            locationPrefab ? locationPrefab->Instantiate(*gameObject()->scene(), storyLocationRuntimeRoot, {x, 0.0f, 0.0f})
                           : nullptr;
        auto* runtime = object ? object->GetComponent<StoryLocationRuntimeObject>() : nullptr;
        if (!runtime) {
            Log::Error(Format("Location {0} does not contain StoryLocationRuntimeObject componet", location->LocationName()));
            return false;
        }
        object->SetName(location->LocationName());
        runtime->SetLocation(*location);
        if (storyLocationRuntimeObjects.contains(location->Id())) {
            Log::Warning(Format("A location object with id {0} is added. Check StoryLocationModel to see any duplicate "
                                "location id.",
                                location->Id()));
        } else {
            storyLocationRuntimeObjects.emplace(location->Id(), runtime);
        }
        x += static_cast<float>(locationSpacing);
    }
    return true;
}

void StorySceneController::BuildCGs(const StorySceneModel& model) {
    float width = 0.0f;
    float height = 0.0f;
    if (storyVisualCamera && storyVisualCamera->MainCamera()) {
        engine::Camera* camera = storyVisualCamera->MainCamera();
        // An orthographic size is half the height of the view. A size of 5 with an aspect of 1.6
        // gives a height of 10 and a width of 16; without a camera both stay 0.
        height = 2.0f * camera->OrthographicSize();
        width = height * camera->Aspect();
    }
    for (const auto& cg : model.StoryCGModels()) {
        if (!cg) continue;
        if (storyCGBehaviourDict.contains(cg->id)) {
            Log::Warning("A CG with id " + cg->id + " is added twice; the first one is kept.");
            continue;
        }
        engine::GameObject* object =
            storyCGPrefab ? storyCGPrefab->Instantiate(*gameObject()->scene(), storyCGRuntimeRoot, cgSpawnPosition) : nullptr;
        auto* behaviour = object ? object->GetComponent<StoryCGBehaviour>() : nullptr;
        if (!behaviour) {
            Log::Error("CG " + cg->id + " cannot be shown: the CG template has no StoryCGBehaviour.");
            // A CG that cannot be shown is removed and the rest are still built, whereas a bad
            // character or location ends the build.
            if (object) engine::GameObject::Destroy(object);
            continue;
        }
        object->SetName("Story CG_" + cg->id);
        // Decoded on a worker from now on, so showing it never waits.
        cg->fullCG.DecodeAhead();
        behaviour->Initialise(*cg, width, height);
        storyCGBehaviourDict.emplace(cg->id, behaviour);
    }
}

// ---- Operations ------------------------------------------------------------------------

void StorySceneController::GoToLocation(int locationID) {
    // Going to the current place again neither moves the camera nor fades. As the id is noted
    // before the lookup, repeated requests for an unknown place warn once.
    if (locationID == lastLocationID) return;
    lastLocationID = locationID;
    auto found = storyLocationRuntimeObjects.find(locationID);
    if (found == storyLocationRuntimeObjects.end()) {
        Log::Warning(Format("Location id: {0} not spawned, please sure this location is added to StorySceneModel",
                            locationID));
        return;
    }
    if (storySceneCamera) storySceneCamera->GoTo(found->second->transform()->Position());
    // The first place appears without the fade that marks a change from one place to another.
    if (isFirstLocation) {
        isFirstLocation = false;
    } else {
        CameraFadeIn(VIEW_FADE_SECONDS);
    }
}

void StorySceneController::ShowCharacters(const std::vector<int>& characterIDs) {
    if (characterCamera) characterCamera->ShowCharacters(characterIDs);
}

StoryCharacterRuntimeObject* StorySceneController::GetStoryCharacter(int id) const {
    auto found = characterRuntimeObjects.find(id);
    return found == characterRuntimeObjects.end() ? nullptr : found->second;
}

StoryCharacterRuntimeObject* StorySceneController::GetUICharacter(int id) const {
    auto found = uiCharacterRuntimeObjects.find(id);
    return found == uiCharacterRuntimeObjects.end() ? nullptr : found->second;
}

bool StorySceneController::HasUICharacter(int id) const { return uiCharacterRuntimeObjects.contains(id); }

// Looks go to the stage figure and to the panel figure of the same id, whichever exist. Since
// OnCharacterEnter and OnCharacterExit swap the two, a look set on just one would change at the
// swap.
void StorySceneController::SetCharacterExpression(const std::string& expressionName, int characterID) {
    if (StoryCharacterRuntimeObject* character = GetStoryCharacter(characterID)) character->SetExpression(expressionName);
    if (StoryCharacterRuntimeObject* character = GetUICharacter(characterID)) character->SetExpression(expressionName);
}

void StorySceneController::SetCharacterOutlook(const std::string& outlookName, int characterID) {
    if (StoryCharacterRuntimeObject* character = GetStoryCharacter(characterID)) character->SetOutlook(outlookName);
    if (StoryCharacterRuntimeObject* character = GetUICharacter(characterID)) character->SetOutlook(outlookName);
}

StoryCGBehaviour* StorySceneController::GetCG(const std::string& id) const {
    auto found = storyCGBehaviourDict.find(id);
    return found == storyCGBehaviourDict.end() ? nullptr : found->second;
}

StoryLocationRuntimeObject* StorySceneController::GetLocation(int id) const {
    auto found = storyLocationRuntimeObjects.find(id);
    return found == storyLocationRuntimeObjects.end() ? nullptr : found->second;
}

void StorySceneController::ShowCG(const std::string& id) {
    StoryCGBehaviour* cg = GetCG(id);
    if (!cg) {
        Log::Warning("CG id: " + id + " not found.");
        return;
    }
    // Kept after HideCG as well; StoryResumeController compares the CG's position to learn whether
    // it is still on screen.
    lastCGId = id;
    // The CG is a child of the CG root, so the local origin is the root's own place.
    cg->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    cg->Show();
    CameraFadeIn(VIEW_FADE_SECONDS);
    // Showing a CG is what unlocks it in the chapter record, and this also happens when a resumed
    // section puts it back.
    if (chapterRecordAsset) chapterRecordAsset->ChapterRecord().UnlockCG(id);
}

void StorySceneController::HideCG(const std::string& id) {
    StoryCGBehaviour* cg = GetCG(id);
    if (!cg) {
        Log::Warning("CG id: " + id + " not found.");
        return;
    }
    // Back to the parking place, the position that marks a CG as hidden for the resume snapshot.
    cg->transform()->SetLocalPosition(cgSpawnPosition);
    cg->Hide();
    CameraFadeIn(VIEW_FADE_SECONDS);
}

void StorySceneController::ShowComics(const std::string& id, StoryComicsBehaviour::EntryEffect entry,
                                      const std::vector<StoryComicsBehaviour::MiddleEffect>& middle) {
    auto found = storyComicsModelDict.find(id);
    if (found == storyComicsModelDict.end()) {
        Log::Warning("Comics id: " + id + " not found.");
        return;
    }
    // The comics share one behaviour, so HideComics needs no id.
    if (storyComicsBehaviour) storyComicsBehaviour->Show(found->second->comicsSprite.Get(), entry, middle);
}

void StorySceneController::HideComics(StoryComicsBehaviour::ExitEffect exit) {
    if (storyComicsBehaviour) storyComicsBehaviour->Hide(exit);
}

void StorySceneController::ShowItem(const std::string& id) {
    auto found = storyItemModelDict.find(id);
    if (found == storyItemModelDict.end()) {
        Log::Warning("Item id: " + id + " not found.");
        return;
    }
    if (storyItemBehaviour) storyItemBehaviour->ShowItem(found->second->itemSprite.Get());
}

void StorySceneController::HideItem() {
    if (storyItemBehaviour) storyItemBehaviour->HideItem();
}

bool StorySceneController::HasAudioClip(const std::string& name) const { return audioClipDict.contains(name); }

// Null for an unknown name. The pointer leads into this controller's own table, so it must not be
// kept beyond the controller's life.
const StoryAudioClip* StorySceneController::GetAudioClip(const std::string& name) const {
    auto found = audioClipDict.find(name);
    return found == audioClipDict.end() ? nullptr : &found->second;
}

void StorySceneController::CameraAnimation(StorySceneCamera::AnimationTrack track) {
    if (storySceneCamera) storySceneCamera->CameraAnimation(track);
}

void StorySceneController::CameraVibrate(const VibrateArg& arg) {
    // The three cameras draw different parts of the picture, and the same argument goes to those
    // that are wired.
    if (storySceneCamera) storySceneCamera->Vibrate(arg);
    if (characterCamera) characterCamera->Vibrate(arg);
    if (storyVisualCamera) storyVisualCamera->Vibrate(arg);
}

void StorySceneController::CameraFadeIn(float seconds) {
    if (storyVisualCamera) storyVisualCamera->FadeIn(seconds);
}

void StorySceneController::CameraFadeOut(float seconds) {
    if (storyVisualCamera) storyVisualCamera->FadeOut(seconds);
}

void StorySceneController::PerspectiveChange(int characterID, StoryPerspectiveChangeBehaviour::AnimationType type) {
    // Looks among the stage characters only; a figure that exists just in the panel does not
    // count.
    StoryCharacterRuntimeObject* character = GetStoryCharacter(characterID);
    if (!character) {
        Log::Warning(Format("Perspective Change failed. Cannot find character id:[{0}]", characterID));
        return;
    }
    if (storyPerspectiveChangeBehaviour) storyPerspectiveChangeBehaviour->PerspectiveChange(characterID, character, type);
}

// Also stores the choice, so Awake finds it the next time; SetDialogueAutoForSession changes the
// current run alone.
void StorySceneController::SetDialogueAuto(bool on) {
    SetDialogueAutoForSession(on);
    engine::PreferenceStore::SetInt(AUTO_DIALOGUE_KEY, on ? 1 : 0);
}

void StorySceneController::SetDialogueAutoForSession(bool on) {
    isAuto = on;
    // OnSubtitlePrepare affects only lines still to come, so the line now waiting has to be
    // continued here. Turning auto play off just clears the flag.
    if (on) System().PlaySequence("Continue();");
}

void StorySceneController::OnSubtitlePrepare(dialogue::Subtitle& subtitle) const {
    // When the perspective change reports that it has dealt with the line, the sequence must not
    // get a second continue command from here.
    if (storyPerspectiveChangeBehaviour && storyPerspectiveChangeBehaviour->PrepareSubtitle(subtitle, isAuto)) return;
    if (!isAuto) return;
    // A player's line or an empty one leaves nothing to wait for, so it continues at once. Other
    // lines continue after their reading time. In both cases the line's own commands stay behind
    // the added one.
    if (subtitle.speakerInfo.isPlayer || subtitle.formattedText.empty()) {
        subtitle.sequence = "Continue();" + subtitle.sequence;
    } else {
        subtitle.sequence = AutoContinueAfterLine(subtitle) + subtitle.sequence;
    }
}

std::string StorySceneController::AutoContinueAfterLine(const dialogue::Subtitle& subtitle) const {
    // The player's auto-advance delay: the finished line stays that long after it counts as read.
    const float delay = ReadingSettings::AutoAdvanceDelay();
    // With no extra delay the end time is not computed here; the {{end}} marker goes into the
    // sequence as it stands.
    if (delay <= 0.0f) return "Continue()@{{end}};";
    const float end = System().GetSettings().subtitleTiming.EndSeconds(subtitle.formattedText);
    // The time is rounded to thousandths of a second: an end of 2.3456 and a delay of 1 give
    // 3345.6, rounded to 3346, so the command is timed at 3.346.
    return engine::Format("Continue()@{0};", std::round((end + delay) * 1000.0f) / 1000.0f);
}

void StorySceneController::ShowPanelFigureOf(int speakerID) {
    // Figures other than the speaker's are hidden, so a speaker without a figure in the panel
    // leaves none showing.
    for (const auto& character : uiStoryCharacterRefs) {
        StoryCharacterVisualBehaviour* visual = character ? character->VisualBehaviour() : nullptr;
        if (!visual) continue;
        // A figure whose character stands on the stage is switched off as a whole.
        if (character->CharacterID() == speakerID) visual->Show(0.0f);
        else visual->Hide(0.0f);
    }
}

void StorySceneController::SkipDialogueToResponse() {
    ClearAllVisualElement();
    // The flag must be set before the panel continues, so that the lines which follow already find
    // it set.
    if (skipDialogue) skipDialogue->skip = true;
    if (UIDialoguePanel* panel = Panel()) panel->ContinueConversation();
}

void StorySceneController::ClearAllVisualElement() {
    // An empty id means no CG has been shown yet; without this test HideCG would warn about an
    // unknown CG.
    if (!lastCGId.empty()) HideCG(lastCGId);
    if (storyVisualCamera) storyVisualCamera->StopPostProcessEffect();
    HideComics(StoryComicsBehaviour::ExitEffect::SLIDE_OUT_RIGHT);
    HideItem();
}

void StorySceneController::StopConversation() { System().StopConversation(); }

void StorySceneController::LoadMainMenu() {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes) return;
    const StorySceneContext& settings = Context();
    // A copy, because it may be replaced by the fallback below while the context keeps its own
    // setting.
    std::string target = settings.menuScene;
    if (!scenes->HasScene(target)) {
        const std::string& fallback = settings.fallbackMenuScene;
        // With neither scene available nothing is loaded, and the player stays in the story scene.
        if (fallback.empty() || !scenes->HasScene(fallback)) {
            Log::Warning("There is no " + target + " to go back to; the story scene stays.");
            return;
        }
        Log::Warning("There is no " + target + " in this build; going to " + fallback + " instead.");
        target = fallback;
    }
    // A loader set in the context takes precedence over the scene manager's own loading.
    if (settings.loadScene) settings.loadScene(target, true);
    else scenes->LoadSceneAsync(target);
}

// ---- Events -----------------------------------------------------------------------------

void StorySceneController::OnStoryEnded(const StoryEndedEventArgs&) {
    // An empty list asks for a stage with no characters on it.
    ShowCharacters({});
    ClearAllVisualElement();
    // The section's CGs, variables and relationships reach the disk now, not at quit.
    if (!PlayerPersistentData::SaveAtCheckpoint() && dialogueDatabaseRecordAsset) dialogueDatabaseRecordAsset->Save();
}

// The panel figure is switched off while its character is on the stage, so the same person is not
// shown twice; OnCharacterExit switches it on again. Characters without a panel figure need
// nothing.
void StorySceneController::OnCharacterEnter(int id) {
    if (StoryCharacterRuntimeObject* character = GetUICharacter(id)) character->gameObject()->SetActive(false);
}

void StorySceneController::OnCharacterExit(int id) {
    if (StoryCharacterRuntimeObject* character = GetUICharacter(id)) character->gameObject()->SetActive(true);
}
