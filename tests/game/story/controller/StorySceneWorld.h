#pragma once

#include "story/controls/StoryIntroBehaviour.h"

#include <memory>
#include <string>
#include <vector>

#include "content/story/StorySceneModel.h"
#include "dialogue/DialogueSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/cameras/StoryStageWorld.h"
#include "records/ChapterRecordAsset.h"
#include "story/StoryScene.h"
#include "story/cameras/StorySceneCamera.h"
#include "story/cameras/StoryVisualCamera.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StartConversationBehaviour.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/presenters/StoryComicsBehaviour.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "story/stage/CharacterCamera.h"

// The real story scene (StoryScene::Build) in a headless world, with a test context: a
// dialogue runtime of its own, a chapter record of its own, and a general model the test
// fills before Build() (characters 3 and 5, locations 1 and 2, the CG "CG_A", the item
// "ITEM_A", the comics "COMICS_A", unless the test changes `general`). No section is
// chosen unless the test sets one, so the stage holds the general content only.
struct StorySceneWorld : StoryStageWorld {
    dialogue::DialogueSystem system;
    ChapterRecordAsset chapterRecord;
    StorySceneContext context;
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
        context.dialogueSystem = &system;
        context.chapterRecordAsset = &chapterRecord;
        context.Activate();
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

    template <typename T>
    T* Find() const {
        auto found = scene->FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    // Ends the chapter intro now, as its five-second limit would: a test that starts its
    // own conversation must not have it replaced when the intro ends later.
    void EndIntroNow() {
        if (auto* intro = Find<StoryIntroBehaviour>()) intro->ForceEnd();
    }

    // Builds the scene through the game's own builder and runs its first frame (the
    // general model is built then).
    void Build() {
        context.generalSceneModel = general;
        StoryScene::Build(*scene, context);
        controller = Find<StorySceneController>();
        flow = Find<StorySceneFlowController>();
        dialogueEvent = Find<StorySceneDialogueEvent>();
        starter = Find<StartConversationBehaviour>();
        stage = Find<CharacterCamera>();
        visualCamera = Find<StoryVisualCamera>();
        sceneCamera = Find<StorySceneCamera>();
        comics = Find<StoryComicsBehaviour>();
        item = Find<StoryItemBehaviour>();
        Frame();
    }

    float FadeAlpha() const { return visualCamera->fadeScreenSpriteRenderer->GetColor().a; }
};
