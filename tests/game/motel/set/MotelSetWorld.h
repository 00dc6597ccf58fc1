#pragma once

#include <memory>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorAssets.h"
#include "engine/animator/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/support/GameWorld.h"
#include "motel/set/MiniCharacterController.h"
#include "motel/set/MiniCharacterModel.h"
#include "motel/set/MiniCharacterMovement.h"
#include "motel/set/MiniCharacterPrefab.h"
#include "motel/set/MotelSetPrefab.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordAsset.h"

// A headless motel: an empty scene with a gifting controller on a record of the test's
// own, the figures' shipped animator, and figure models made by the test (no pictures
// unless a test loads the shipped ones). Frames are a quarter second, so timers add up
// exactly.
struct MotelSetWorld : GameWorld {
    static constexpr float STEP = 0.25f;

    CharacterGiftingRecordAsset giftingAsset;
    engine::Scene* scene = nullptr;
    CharacterGiftingController* gifting = nullptr;
    std::shared_ptr<const engine::AnimatorController> figureAnimator;
    std::vector<std::unique_ptr<MiniCharacterModel>> models;

    void SetUp() override {
        GameWorld::SetUp();
        engine::AssetSystem& assets = engine::Assets::System();
        if (!assets.HasLoader("AnimatorController")) engine::AnimatorAssets::Register(assets);
        MiniCharacterModel::RegisterLoader(assets);
        figureAnimator = engine::Assets::LoadNow<engine::AnimatorController>(MotelSetPrefab::ANIMATOR_ADDRESS).Shared();
        scenes.RegisterScene("Motel", [](engine::Scene&) {});
        scene = scenes.LoadScene("Motel");
        gifting = scene->CreateGameObject("Gifting")->AddComponent<CharacterGiftingController>(
            &giftingAsset, std::vector<const GiftingItemModel*>{});
    }

    void Step(int frames = 1) { Frames(frames, STEP); }

    void GiveGiftingLevel(int characterID, int level) {
        CharacterGiftingRecordModel model(characterID);
        model.SetGiftingLv(level);
        giftingAsset.CharacterGiftingRecord().AddRecord(model);
    }
    MiniCharacterModel* MakeModel(int characterID) {
        models.push_back(std::make_unique<MiniCharacterModel>());
        models.back()->SetCharacterID(characterID);
        return models.back().get();
    }
    // A figure at the origin that stays still until a test moves it (its first patrol
    // move waits `startDelay`).
    MiniCharacterController* MakeFigure(const MiniCharacterModel& model, float startDelay = 1000.0f) {
        engine::GameObject* parent = scene->CreateGameObject("Figures");
        MiniCharacterController* figure = MiniCharacterPrefab::Instantiate(model, *parent->transform(), figureAnimator);
        figure->startDelay = startDelay;
        return figure;
    }
    static engine::Vector3 PositionOf(const MiniCharacterController* figure) {
        return figure->transform()->LocalPosition();
    }
    static float SpeedOf(const MiniCharacterController* figure) { return figure->animator->GetFloat("Speed"); }
};
