#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class GameObject;
class RichText;
} // namespace engine
class AdsRequester;
class BreedingOperationController;
class CharacterGiftingController;
class UIBreedingConsumableBar;
class UIOperationRewardPanel;
struct OperationCompletedEventArgs;

// The motel's operation controls: the start button while nothing runs; while an
// operation runs, its count-down (real-time seconds) with the diamond and the advert
// speed-ups. A payout fills and opens the reward panel and prepares the bar's count-ups,
// which play once the panel has closed.
//
// Every field is configured and belongs to the same scene.
class UIBreedingOperationPanel : public engine::Component {
public:
    BreedingOperationController* breedingOperationController = nullptr;
    CharacterGiftingController* characterGiftingController = nullptr;
    UIOperationRewardPanel* uIOperationRewardPanel = nullptr;
    UIBreedingConsumableBar* uIBreedingConsumableBar = nullptr;
    AdsRequester* speedUpAdsRequester = nullptr;
    engine::GameObject* operationStartButton = nullptr;
    engine::GameObject* operationOngoingButton = nullptr;
    engine::Button* speedUpDiamondButton = nullptr;
    engine::Button* speedUpAdsButton = nullptr;
    engine::RichText* countDownTimeText = nullptr;

    // The standard time-span text: "hh:mm:ss", preceded by the days and a point when a
    // day or more is left ("1.02:03:04"); a negative span starts with a minus sign.
    static std::string TimeSpanText(std::chrono::seconds span);

    // The advert speed-up: a question when an advert is ready, else "ADS_LOADING".
    void SpeedUpByAds();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOperationOngoing(std::chrono::seconds left);
    void OnOperationCompleted(const OperationCompletedEventArgs& e);
    void ListenToRewardClose();
    void ShowOngoing(bool ongoing);
    void StopCountDown();
    engine::Routine CountDown(std::chrono::seconds left);

    std::vector<engine::Connection> connections_;
    engine::Connection rewardClosed_;
    engine::RoutineHandle countDown_;
};
