/*
 * Assembles the motel scene: shared records and loaded content feed the gifting and operation
 * controllers, the set and the screen are built around them, and then the logic is switched on.
 * The order matters, because the parts are wired through plain pointers and lists that have to be
 * filled before the logic object wakes.
 */
#include "motel/BreedingScene.h"

#include "app/GameSceneServices.h"
#include "economy/AdsManager.h"
#include "motel/OperationSpeedUpAdsEventHandler.h"
#include "economy/PlayerAccountManager.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "motel/BreedingOperationController.h"
#include "motel/MotelContent.h"
#include "motel/set/MotelSetPrefab.h"
#include "motel/ui/UIBreedingCanvasPrefab.h"
#include "records/CharacterGiftingController.h"
#include "records/GameRecordAssets.h"

using namespace engine;

void BreedingScene::Build(Scene& scene) {
    GameSceneServices::Build(scene);
    GameRecordAssets& records = GameRecordAssets::Shared();

    // The logic wakes after the screen, so the screen hears its first announcements.
    GameObject* logic = scene.CreateGameObject("Breeding Logic");
    // Inactive while it is put together, so no component wakes before its fields are set.
    logic->SetActive(false);
    auto* content = logic->AddComponent<MotelContent>();
    // Has to come before GiftingItems() and Operations() are read below; until then both return
    // empty lists.
    content->Load();
    logic->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    auto* giftingController =
        logic->AddComponent<CharacterGiftingController>(&records.characterGiftingRecordAsset, content->GiftingItems());
    auto* controller = logic->AddComponent<BreedingOperationController>();
    controller->playerAccountRecordAsset = &records.playerAccountRecordAsset;
    controller->breedingOperationRecordAsset = &records.breedingOperationRecordAsset;
    controller->characterGiftingController = giftingController;
    // Must be set before the logic wakes, since the controller indexes its models by id in Awake.
    controller->breedingOperationModels = content->Operations();
    logic->AddComponent<AdsManager>();
    auto* speedUpHandler = logic->AddComponent<OperationSpeedUpAdsEventHandler>();
    speedUpHandler->breedingOperationController = controller;
    auto* speedUpRequester = logic->AddComponent<RewardedVideoAdsRequester>();
    // Closes the advert's chain: the requester holds the handler, and the handler holds the
    // operation controller.
    speedUpRequester->rewardedVideoEventHandler = speedUpHandler;

    // The motel at dusk with its walking figures; its controller plays the music.
    MotelSetPrefab::Build(scene, giftingController);

    UIBreedingCanvasPrefab::Build(scene, controller, giftingController, speedUpRequester,
                                  &records.playerAccountRecordAsset);
    logic->SetActive(true);
}
