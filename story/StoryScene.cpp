#include "story/StoryScene.h"

#include <utility>

#include "dialogue/DialogueSystemController.h"
#include "dialogue/DialogueSystemTrigger.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "story/cameras/StoryCameraPrefabs.h"
#include "story/cameras/StorySceneCamera.h"
#include "story/cameras/StoryVisualCamera.h"
#include "story/characters/DialogueActorController.h"
#include "story/characters/StoryCharacterOnConversationBehaviour.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/ActorLuaFunctions.h"
#include "story/commands/StorySequencerCommands.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StartConversationBehaviour.h"
#include "story/controller/StoryAutoplay.h"
#include "story/controller/StoryLocationPrefab.h"
#include "story/controller/StoryResumeController.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/controller/StoryTranscript.h"
#include "story/controls/StoryControlsPrefab.h"
#include "story/endings/StoryEndingPrefab.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "story/relationship/CharacterRelationshipLuaFunctions.h"
#include "story/relationship/StoryCharacterRelationshipController.h"
#include "story/relationship/StoryRelationshipDisplayPrefab.h"
#include "story/responses/StoryResponseMenuPrefab.h"
#include "story/stage/CharacterStagePrefab.h"
#include "ui/Constant_UI.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UIDialoguePanelPrefab.h"

using engine::GameObject;

namespace {

// The general model is an asset the controller refers to directly, as an editor would
// have assigned it; loaded with the scene.
std::shared_ptr<const StorySceneModel> LoadGeneralModel() {
    auto handle = engine::Assets::LoadNow<StorySceneModel>(StoryScene::GENERAL_MODEL_ADDRESS);
    if (!handle.Get()) {
        engine::Log::Error(std::string("The general story scene model ") + StoryScene::GENERAL_MODEL_ADDRESS +
                           " did not load; only the section's own content will be on stage.");
        return nullptr;
    }
    return handle.Shared();
}

// A figure inside the dialogue panel for every member of the cast, standing at the left end
// of the box: the one of a speaker who is off stage shows while that speaker talks.
void AddPanelCharacters(UIDialoguePanel& panel, const StorySceneModel* general) {
    if (!panel.characterRoot || !general) return;
    for (const auto& model : general->StoryCharacterModels()) {
        if (!model) continue;
        engine::PrefabPtr prefab = StoryCharacterPrefabs::DialoguePanelCharacterPrefab();
        GameObject* figure = prefab ? prefab->Instantiate(*panel.characterRoot) : nullptr;
        if (!figure) return;
        figure->SetActive(false);
        if (auto* character = figure->GetComponent<StoryCharacterRuntimeObject>()) character->SetCharacterModel(model);
        if (auto* rect = figure->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 0.0f});
            rect->SetPivot(StoryCharacterPrefabs::FIGURE_PIVOT);
            rect->SetAnchoredPosition({260.0f, 40.0f});
        }
        figure->SetName("Panel Character_" + model->CharacterName());
        figure->SetActive(true);
    }
}

} // namespace

void StoryScene::RegisterContent() {
    StorySequencerCommands::RegisterGlobal();
    if (!engine::PrefabRegistry::Find(StoryCharacterPrefabs::STAGE_PREFAB_NAME)) StoryCharacterPrefabs::Register();
    if (!engine::PrefabRegistry::Find(StoryPresenterPrefabs::CG_PREFAB_NAME)) StoryPresenterPrefabs::Register();
}

void StoryScene::Build(engine::Scene& scene, StorySceneContext& context) {
    RegisterContent();
    context.Activate();
    dialogue::DialogueSystem& system = context.System();
    std::shared_ptr<const StorySceneModel> general = context.generalSceneModel ? context.generalSceneModel : LoadGeneralModel();

    // The three cameras, back to front.
    StorySceneCamera* sceneCamera = StoryCameraPrefabs::BuildSceneCamera(scene);
    CharacterCamera* stage = CharacterStagePrefab::Build(scene);
    StoryVisualCamera* visualCamera = StoryCameraPrefabs::BuildVisualCamera(scene);
    engine::Transform* visualRig = visualCamera->transform();
    engine::Transform* cgRoot = scene.CreateGameObject("Story CG Root", visualRig)->transform();
    StoryComicsBehaviour* comics = StoryPresenterPrefabs::BuildComicsPanel(scene, visualRig);
    StoryPerspectiveChangeBehaviour* perspective = StoryPresenterPrefabs::BuildPerspectiveCard(scene, visualRig, &system);

    // The screen: the dialogue panel with its figures, and the item pop-up above it.
    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta(Constant_UI::referenceResolution);
    canvasObject->AddComponent<engine::Canvas>();
    // Diamond-locked choices: the story's own response menu and buttons.
    UIDialoguePanel* panel = UIDialoguePanelPrefab::Build(canvasObject->transform(), &system, StoryResponseMenuPrefab::MenuParts());
    AddPanelCharacters(*panel, general.get());
    StoryItemBehaviour* item = StoryPresenterPrefabs::BuildItemPopUp(scene);

    // The gateway of the scripts' relationship changes, into the records.
    auto* relationship = scene.CreateGameObject("Story Character Relationship Controller")
                             ->AddComponent<StoryCharacterRelationshipController>();
    relationship->recordAsset = context.characterRelationshipRecordAsset;
    relationship->characterGiftingRecordAsset = context.characterGiftingRecordAsset;

    // The dialogue runtime's object.
    GameObject* runtime = scene.CreateGameObject("Dialogue Manager");
    runtime->SetActive(false);
    runtime->AddComponent<dialogue::DialogueSystemController>(system);
    runtime->AddComponent<StorySceneDialogueEvent>()->dialogueSystem = &system;
    runtime->AddComponent<StoryCharacterOnConversationBehaviour>()->dialogueSystem = &system;
    auto* trigger = runtime->AddComponent<dialogue::DialogueSystemTrigger>(system);
    auto* starter = runtime->AddComponent<StartConversationBehaviour>();
    starter->dialogueTrigger = trigger;
    auto* actorController = runtime->AddComponent<DialogueActorController>();
    actorController->dialogueSystem = &system;
    actorController->displayNameTextTable = context.displayNameTextTable.get();
    auto* luaFunctions = runtime->AddComponent<ActorLuaFunctions>();
    luaFunctions->dialogueActorController = actorController;
    luaFunctions->dialogueSystem = &system;
    runtime->AddComponent<CharacterRelationshipLuaFunctions>()->dialogueSystem = &system;
    // Diamond-locked choices: locked, paid and recorded on the runtime's side.
    StoryResponseMenuPrefab::AddControllers(scene, *runtime, context);

    GameObject* flowObject = scene.CreateGameObject("Story Flow");
    auto* flow = flowObject->AddComponent<StorySceneFlowController>();

    GameObject* controllerObject = scene.CreateGameObject("Story Scene Controller");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<StorySceneController>();
    controller->context = &context;
    controller->generalSceneModel = general;
    controller->dialogueDatabaseRecordAsset = context.dialogueDatabaseRecordAsset;
    controller->chapterRecordAsset = context.chapterRecordAsset;
    controller->characterCamera = stage;
    controller->storySceneCamera = sceneCamera;
    controller->locationPrefab = StoryLocationPrefab::Prefab();
    controller->storyVisualCamera = visualCamera;
    controller->storyCGPrefab = StoryPresenterPrefabs::CGPrefab();
    controller->storyCGRuntimeRoot = cgRoot;
    controller->storyItemBehaviour = item;
    controller->storyComicsBehaviour = comics;
    controller->storyPerspectiveChangeBehaviour = perspective;
    controller->startConversationBehaviour = starter;
    controller->dialoguePanel = panel;
    luaFunctions->storySceneController = controller;

    // Continuing where the player left the section; designer runs always play from the top.
    if (context.storyResumeRecordAsset && !context.designerOptions.autoplay) {
        auto* resume = flowObject->AddComponent<StoryResumeController>();
        resume->storySceneController = controller;
        resume->storySceneFlowController = flow;
        resume->recordAsset = context.storyResumeRecordAsset;
        starter->resumeController = resume;
    }

    // The conversation controls: the intro banner, the control bar and skip, the story
    // menu, the log and the keys.
    engine::RectTransform* storyMenuButtons = StoryControlsPrefab::Build(scene, {context, *controller, *flow, *runtime, *panel});

    const StorySceneContext::DesignerOptions& options = context.designerOptions;
    if (options.autoplay) {
        auto* autoplay = controllerObject->AddComponent<StoryAutoplay>();
        autoplay->storySceneController = controller;
        autoplay->dialogueSystem = &system;
    }
    if (!options.transcriptPath.empty()) {
        auto* transcript = runtime->AddComponent<StoryTranscript>();
        transcript->path = options.transcriptPath;
        // One transcript for the whole run: each section's lines follow the one before.
        transcript->append = std::exchange(context.transcriptStarted, true);
        transcript->dialogueSystem = &system;
    }

    // The relationship pop-up and panels, their buttons in the story menu.
    StoryRelationshipDisplayPrefab::Build(scene, storyMenuButtons, relationship, context);

    runtime->SetActive(true);
    controllerObject->SetActive(true);

    // The endings: built last, so the stage clears before the ending view shows.
    StoryEndingPrefab::Build(scene, context, flow);
}
