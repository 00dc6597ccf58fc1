#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/PlayerAccountManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "game/economy/EconomyWorld.h"
#include "motel/BreedingOperationController.h"
#include "motel/BreedingOperationModel.h"
#include "records/BreedingOperationRecordAsset.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/DateTimeText.h"
#include "records/GiftingItemModel.h"
#include "engine/ui/Button.h"
#include "ui/UIDialog_Notice.h"

// The economy's menu scene with the motel's logic: the test's own pending operation and
// gifting records, a catalogue of four gift items (ids 1 to 4), the operation models the
// test asks for and an account manager. The wall clock is fixed (EconomyWorld); Now() is
// its universal reading.
struct MotelWorld : EconomyWorld {
    BreedingOperationRecordAsset operationAsset;
    CharacterGiftingRecordAsset giftingAsset;
    std::vector<std::unique_ptr<GiftingItemModel>> items;
    std::vector<std::unique_ptr<BreedingOperationModel>> models;
    CharacterGiftingController* gifting = nullptr;
    BreedingOperationController* controller = nullptr;

    void SetUp() override {
        EconomyWorld::SetUp();
        // A table of cases starts each case afresh on the same fixture.
        models.clear();
        items.clear();
        operationAsset.BreedingOperationRecord().Reset();
        giftingAsset.CharacterGiftingRecord().Reset();
        for (int id = 1; id <= 4; ++id) {
            items.push_back(std::make_unique<GiftingItemModel>(id, 10 * id, 1, "art/ui/items/Item.svg"));
        }
    }

    static std::chrono::sys_seconds Now() { return engine::WallClock::UniversalNow(); }
    BreedingOperationRecord& Pending() { return operationAsset.BreedingOperationRecord(); }

    // One model per motel level 1..count: level L runs L hours, pays 100 × L coins and
    // draws L items from one pool of every catalogue item.
    void AddLevelModels(int count) {
        for (int level = 1; level <= count; ++level) {
            AddModel(level, std::chrono::hours{level}, 100 * level, level, {{100, {1, 2, 3, 4}}});
        }
    }
    BreedingOperationModel* AddModel(int id, std::chrono::seconds duration, int coin, int quota,
                                     std::vector<std::pair<int, std::vector<int>>> pools) {
        std::vector<BreedingOperationModel::WeightedItemPool> built;
        for (auto& [weight, ids] : pools) {
            std::vector<const GiftingItemModel*> chosen;
            for (int itemID : ids) chosen.push_back(items[static_cast<std::size_t>(itemID - 1)].get());
            built.emplace_back(weight, std::move(chosen));
        }
        models.push_back(std::make_unique<BreedingOperationModel>(id, duration, coin, quota, std::move(built)));
        return models.back().get();
    }

    // The scene's logic, woken now and started on the next frame.
    void BuildLogic() {
        engine::GameObject* logic = scene->CreateGameObject("Motel Logic");
        logic->SetActive(false);
        logic->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset = &accountAsset;
        std::vector<const GiftingItemModel*> catalogue;
        for (const auto& item : items) catalogue.push_back(item.get());
        gifting = logic->AddComponent<CharacterGiftingController>(&giftingAsset, catalogue);
        controller = logic->AddComponent<BreedingOperationController>();
        controller->playerAccountRecordAsset = &accountAsset;
        controller->breedingOperationRecordAsset = &operationAsset;
        controller->characterGiftingController = gifting;
        for (const auto& model : models) controller->breedingOperationModels.push_back(model.get());
        logic->SetActive(true);
    }
    // Closes the notices on screen.
    void DismissNotices() {
        for (UIDialog_Notice* notice : scenes.FindObjectsOfType<UIDialog_Notice>()) {
            if (notice->gameObject()->ActiveSelf() && notice->confirmButton) notice->confirmButton->Press();
        }
        Step(8);
    }

    void HoldItems(int count) { gifting->AddItem(std::vector<int>(static_cast<std::size_t>(count), 1)); }
};
