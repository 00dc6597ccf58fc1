#pragma once

namespace engine {
class Scene;
}
class AdsRequester;
class BreedingOperationController;
class CharacterGiftingController;
class PlayerAccountRecordAsset;
class TutorialBreeding;
class UIBreedingConsumableBar;
class UIBreedingOperationPanel;
class UIBreedingScene;
class UIOperationRewardPanel;

// The motel's screen over its set: the back button, the bar (level, experience,
// diamonds, coins), the operation card at the bottom (start button, or the count-down
// with the two speed-ups), the reward pop-up and the paged tutorial with its button.
// Built as an editor would author it; the logic (controller, gifting, the speed-up
// advert requester, the account) belongs to the same scene and is wired in.
class UIBreedingCanvasPrefab {
public:
    static constexpr const char* CANVAS_NAME = "BreedingCanvas";
    static constexpr const char* BACK_BUTTON_NAME = "BreedingBackButton";
    static constexpr const char* START_BUTTON_NAME = "OperationStartButton";
    static constexpr const char* ONGOING_GROUP_NAME = "OperationOngoing";
    static constexpr const char* SPEED_UP_DIAMOND_BUTTON_NAME = "SpeedUpDiamondButton";
    static constexpr const char* SPEED_UP_ADS_BUTTON_NAME = "SpeedUpAdsButton";
    static constexpr const char* REWARD_CLOSE_BUTTON_NAME = "RewardCloseButton";
    static constexpr const char* TUTORIAL_BUTTON_NAME = "TutorialBreedingButton";
    static constexpr const char* TUTORIAL_PREVIOUS_BUTTON_NAME = "TutorialPreviousButton";
    static constexpr const char* TUTORIAL_NEXT_BUTTON_NAME = "TutorialNextButton";
    static constexpr const char* TUTORIAL_CLOSE_BUTTON_NAME = "TutorialCloseButton";
    static constexpr int TUTORIAL_PAGES = 4;

    struct Views {
        UIBreedingScene* scene = nullptr;
        UIBreedingConsumableBar* bar = nullptr;
        UIBreedingOperationPanel* operationPanel = nullptr;
        UIOperationRewardPanel* rewardPanel = nullptr;
        TutorialBreeding* tutorial = nullptr;
    };

    static Views Build(engine::Scene& scene, BreedingOperationController* controller,
                       CharacterGiftingController* giftingController, AdsRequester* speedUpAdsRequester,
                       PlayerAccountRecordAsset* account);
};
