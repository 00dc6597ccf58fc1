#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/story/StorySceneModel.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/DialogueSystemController.h"
#include "dialogue/DialogueSystemTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/cameras/StoryStageWorld.h"
#include "records/ChapterRecordAsset.h"
#include "story/cameras/StoryCameraPrefabs.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/controller/StartConversationBehaviour.h"
#include "story/controller/StoryLocationPrefab.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "story/stage/CharacterCamera.h"
#include "story/stage/CharacterStagePrefab.h"

// A story scene in a headless world: the real cameras, stage, presenters and location
// template, a dialogue runtime of its own on the "Dialogue Manager" object, and a
// controller whose general model the test fills before Build() (characters 3 and 5,
// locations 1 and 2, the CG "CG_A", the item "ITEM_A", the comics "COMICS_A", the clip
// "Theme" unless the test changes `general`). No section model is loaded (no chapter is
// chosen), so the stage holds the general content only.
struct StorySceneWorld : StoryStageWorld {
    dialogue::DialogueSystem system;
    ChapterRecordAsset chapterRecord;
    std::shared_ptr<StorySceneModel> general = std::make_shared<StorySceneModel>(ChapterID(0, 0), "Start");
    StorySceneController* controller = nullptr;
    StorySceneFlowController* flow = nullptr;
    StorySceneDialogueEvent* dialogueEvent = nullptr;
    StartConversationBehaviour* starter = nullptr;
    CharacterCamera* stage = nullptr;
    StoryVisualCamera* visualCamera = nullptr;
    StorySceneCamera* sceneCamera = nullptr;
    StoryComicsBehaviour* comics = nullptr;
    StoryItemBehaviour* item = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void SetUp() override {
        StoryStageWorld::SetUp();
        StorySceneController::SetCurrentChapterID(std::nullopt);
        StoryCharacterPrefabs::Register();
        StoryPresenterPrefabs::Register();
        general->AddCharacter(MakeCharacter(3, "June"));
        general->AddCharacter(MakeCharacter(5, "Ye"));
        general->AddLocation(std::make_shared<StoryLocationModel>(1, "Lobby", Sprite("lobby")));
        general->AddLocation(std::make_shared<StoryLocationModel>(2, "Parking", Sprite("parking")));
        auto cg = std::make_shared<StoryCGModel>();
        cg->id = "CG_A";
        cg->fullCG = Sprite("cg");
        general->AddCG(cg);
        auto itemModel = std::make_shared<StoryItemModel>();
        itemModel->id = "ITEM_A";
        itemModel->itemSprite = Sprite("item");
        general->AddItem(itemModel);
        auto comicsModel = std::make_shared<StoryComicsModel>();
        comicsModel->id = "COMICS_A";
        comicsModel->comicsSprite = Sprite("comics");
        general->AddComics(comicsModel);
    }

    void TearDown() override {
        scenes.UnloadAll();
        StoryStageWorld::TearDown();
    }

    StorySprite Sprite(const std::string& name) {
        sprites.push_back(MakeSprite(name));
        return StorySprite(sprites.back());
    }

    std::shared_ptr<StoryCharacterModel> MakeCharacter(int id, const std::string& name) {
        auto model = std::make_shared<StoryCharacterModel>(id, name, StoryTemplateObject(StoryCharacterPrefabs::STAGE_PREFAB_NAME));
        model->AddOutlookModel(StoryCharacterOutlookModel("main", Sprite(name + "_head"), Sprite(name + "_body")));
        model->AddOutlookModel(StoryCharacterOutlookModel("casual", Sprite(name + "_head2"), Sprite(name + "_body2")));
        model->AddExpressionModel(StoryCharacterExpressionModel("Normal_01", Sprite(name + "_eyes"), Sprite(name + "_mouth"), {}, {}));
        model->AddExpressionModel(StoryCharacterExpressionModel("Happy_01", Sprite(name + "_eyes2"), Sprite(name + "_mouth2"), {}, {}));
        return model;
    }

    // Builds the scene and runs its first frame (the general model is built then).
    void Build() {
        sceneCamera = StoryCameraPrefabs::BuildSceneCamera(*scene);
        stage = CharacterStagePrefab::Build(*scene);
        visualCamera = StoryCameraPrefabs::BuildVisualCamera(*scene);
        engine::Transform* cgRoot = scene->CreateGameObject("Story CG Root", visualCamera->transform())->transform();
        comics = StoryPresenterPrefabs::BuildComicsPanel(*scene, visualCamera->transform());
        item = StoryPresenterPrefabs::BuildItemPopUp(*scene);

        engine::GameObject* runtime = scene->CreateGameObject("Dialogue Manager");
        runtime->SetActive(false);
        runtime->AddComponent<dialogue::DialogueSystemController>(system);
        dialogueEvent = runtime->AddComponent<StorySceneDialogueEvent>();
        dialogueEvent->dialogueSystem = &system;
        auto* trigger = runtime->AddComponent<dialogue::DialogueSystemTrigger>(system);
        starter = runtime->AddComponent<StartConversationBehaviour>();
        starter->dialogueTrigger = trigger;
        runtime->SetActive(true);

        flow = scene->CreateGameObject("Story Flow")->AddComponent<StorySceneFlowController>();

        engine::GameObject* object = scene->CreateGameObject("Story Scene Controller");
        object->SetActive(false);
        controller = object->AddComponent<StorySceneController>();
        controller->generalSceneModel = general;
        controller->chapterRecordAsset = &chapterRecord;
        controller->characterCamera = stage;
        controller->storySceneCamera = sceneCamera;
        controller->locationPrefab = StoryLocationPrefab::Prefab();
        controller->storyVisualCamera = visualCamera;
        controller->storyCGPrefab = StoryPresenterPrefabs::CGPrefab();
        controller->storyCGRuntimeRoot = cgRoot;
        controller->storyComicsBehaviour = comics;
        controller->storyItemBehaviour = item;
        controller->startConversationBehaviour = starter;
        controller->dialogueSystem = &system;
        object->SetActive(true);
        Frame();
    }

    float FadeAlpha() const { return visualCamera->fadeScreenSpriteRenderer->GetColor().a; }
};
