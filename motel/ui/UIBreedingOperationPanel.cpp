/*
 * Switches the motel between its start button and a running count-down, and passes button clicks
 * on to the operation controller. The controller's events drive the display: the account record
 * fills the bar, an ongoing operation starts the count-down, and a completed one stops it and
 * opens the reward. The payout's bar animations are prepared paused and released by the reward
 * overlay's close event. Subscriptions are made in OnEnable and dropped in OnDisable.
 */
#include "motel/ui/UIBreedingOperationPanel.h"

#include <cstdio>
#include <cstdlib>

#include "app/views/AppViews.h"
#include "economy/AdsManager.h"
#include "economy/AdsRequester.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "motel/BreedingOperationController.h"
#include "motel/ui/UIBreedingConsumableBar.h"
#include "motel/ui/UIOperationRewardPanel.h"
#include "records/CharacterGiftingController.h"
#include "records/GiftingItemModel.h"
#include "records/PlayerAccountRecord.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"

using namespace std::chrono;

namespace {

// The icon of a gift item: its authored picture as the content build rasterised it.
std::shared_ptr<engine::Sprite> ItemIcon(const GiftingItemModel& item) {
    // Only the ending changes: "gifts/rose.svg" becomes "gifts/rose.png". An empty path gives no
    // sprite.
    std::string path = item.ItemSprite();
    if (path.size() > 4 && path.ends_with(".svg")) path.replace(path.size() - 4, 4, ".png");
    return path.empty() ? nullptr : AppViews::ContentSprite(path);
}

} // namespace

// 93784 seconds are one day plus 7384 seconds, giving "1.02:03:04"; -5 gives "-00:00:05". The sign
// is taken off first so that the divisions and remainders work on a positive number.
std::string UIBreedingOperationPanel::TimeSpanText(seconds span) {
    const bool negative = span < seconds{0};
    long long total = std::llabs(span.count());
    const long long days = total / 86400;
    total %= 86400;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", total / 3600, total % 3600 / 60, total % 60);
    std::string text = days > 0 ? std::to_string(days) + "." + clock : std::string(clock);
    return negative ? "-" + text : text;
}

// The controller's events and the two buttons that call it are wired only when a controller is
// set; the advert button and the reward's close event do not depend on it.
void UIBreedingOperationPanel::OnEnable() {
    if (breedingOperationController) {
        BreedingOperationController* controller = breedingOperationController;
        connections_.push_back(controller->OnPlayerRecordReady.Subscribe([this](BreedingOperationController&, PlayerAccountRecord& record) {
            if (uIBreedingConsumableBar) uIBreedingConsumableBar->Initialise(record);
        }));
        connections_.push_back(controller->OnOperationOngoing.Subscribe(
            [this](BreedingOperationController&, const OperationOngoingEventArgs& e) { OnOperationOngoing(e.operationDuration); }));
        connections_.push_back(controller->OnOperationCompleted.Subscribe(
            [this](BreedingOperationController&, const OperationCompletedEventArgs& e) { OnOperationCompleted(e); }));
        if (speedUpDiamondButton) {
            connections_.push_back(speedUpDiamondButton->OnClick().Subscribe([controller] { controller->SpeedUpByDiamond(); }));
        }
        if (engine::Button* start = operationStartButton ? operationStartButton->GetComponent<engine::Button>() : nullptr) {
            connections_.push_back(start->OnClick().Subscribe([controller] { controller->StartOperation(); }));
        }
    }
    if (speedUpAdsButton) connections_.push_back(speedUpAdsButton->OnClick().Subscribe([this] { SpeedUpByAds(); }));
    ListenToRewardClose();
}

// An overlay drops its subscribers whenever it is disabled, so the panel listens again
// each time it opens the reward.
void UIBreedingOperationPanel::ListenToRewardClose() {
    if (!uIOperationRewardPanel || !uIOperationRewardPanel->uiOverlay) return;
    rewardClosed_ = uIOperationRewardPanel->uiOverlay->OnClose.Subscribe([this] {
        if (uIBreedingConsumableBar) uIBreedingConsumableBar->PlayPauseAnimation();
    });
}

void UIBreedingOperationPanel::OnDisable() {
    connections_.clear();
    rewardClosed_ = {};
}

void UIBreedingOperationPanel::ShowOngoing(bool ongoing) {
    if (operationOngoingButton) operationOngoingButton->SetActive(ongoing);
    if (operationStartButton) operationStartButton->SetActive(!ongoing);
}

// The old routine is stopped first, or two count-downs would write to the same text. StopCountDown
// also brings back the start button, so the ongoing group has to be shown after it.
void UIBreedingOperationPanel::OnOperationOngoing(seconds left) {
    StopCountDown();
    countDown_ = StartRoutine(CountDown(left));
    ShowOngoing(true);
}

void UIBreedingOperationPanel::StopCountDown() {
    StopRoutine(countDown_);
    ShowOngoing(false);
}

// Display only: reaching the end swaps the buttons but tells the controller nothing. For 3 seconds
// it writes 00:00:03, 00:00:02 and 00:00:01, waits a second after each, then shows the start
// button. A zero or negative span skips the loop.
engine::Routine UIBreedingOperationPanel::CountDown(seconds left) {
    seconds shown = left;
    for (long long counter = 0; counter < left.count(); ++counter) {
        if (countDownTimeText) countDownTimeText->SetText(TimeSpanText(shown));
        co_await engine::WaitForSecondsRealtime(1.0f);
        shown -= seconds{1};
    }
    ShowOngoing(false);
}

void UIBreedingOperationPanel::SpeedUpByAds() {
    if (!speedUpAdsRequester || !speedUpAdsRequester->IsAdsReady()) {
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
            notice->SetDialogText(UIManager::GetLocalizedText("ADS_LOADING"));
        }
        return;
    }
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(UIManager::GetLocalizedText("BREEDING_SPEED_UP_ADS"));
    // The question can stay open for a while, so the requester is held weakly and looked up again
    // on confirmation; if it is gone by then, no advert is shown.
    engine::WeakRef<AdsRequester> requester(speedUpAdsRequester);
    // This connection is released instead of being kept in connections_, so OnDisable's clear does
    // not touch it.
    ask->OnConfirmed.Subscribe([requester] {
        if (AdsRequester* asked = requester.Get()) AdsManager::ShowAds(asked);
    }).Release();
}

void UIBreedingOperationPanel::OnOperationCompleted(const OperationCompletedEventArgs& e) {
    StopCountDown();
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (int itemID : e.itemIDs) {
        const GiftingItemModel* item = characterGiftingController ? characterGiftingController->GetGiftingItem(itemID) : nullptr;
        // An unknown item still adds a null entry, which keeps one icon per item ID.
        icons.push_back(item ? ItemIcon(*item) : nullptr);
    }
    if (uIOperationRewardPanel) {
        uIOperationRewardPanel->SetRewardPanel(icons, e.rewardMotelExp, e.coin);
        // Listening comes before Show, so the close is caught however soon it follows. Assigning
        // rewardClosed_ replaces the earlier connection.
        ListenToRewardClose();
        if (uIOperationRewardPanel->uiOverlay) uIOperationRewardPanel->uiOverlay->Show(true);
    }
    if (uIBreedingConsumableBar) {
        // Coins are passed as an addition, level and experience as new totals. Both stay paused so
        // that they do not run behind the reward panel.
        uIBreedingConsumableBar->UpdateCoin(e.coin, true);
        uIBreedingConsumableBar->UpdateMotelExp(e.motelLv, e.motelCurrentExp, true);
    }
}
