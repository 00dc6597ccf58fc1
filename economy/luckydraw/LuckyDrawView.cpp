/*
 * Turns draw and doubling events into what the player sees and hears. A press shows an advert; the
 * outcome comes back later as a controller event, which fills in the result texts and starts the
 * animation, whose cue then opens the result overlay. The prize, doubled flag, quota and label key
 * last shown are kept as state, so the texts can be written again when the language changes.
 * Handlers are connected in OnEnable and dropped in OnDisable.
 */
#include "economy/luckydraw/LuckyDrawView.h"

#include "dialogue/text/Localization.h"
#include "economy/AdsManager.h"
#include "economy/AdsRequester.h"
#include "economy/EconomyNotice.h"
#include "economy/luckydraw/LuckyDrawController.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "engine/core/GameObject.h"
#include "engine/animator/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"
#include "ui/buttons/UIButtonController.h"

namespace {

// The quota and doubling keys are looked up through UIManager::GetLocalizedText here; the other
// two are handed to EconomyNotice::Show as keys.
constexpr const char* LUCKY_DRAW_QUOTA = "LUCKY_DRAW_QUOTA";
constexpr const char* DOUBLE_REWARD_READY = "DOUBLE_REWARD_READY";
constexpr const char* DOUBLE_REWARD_SUCCEED = "DOUBLE_REWARD_SUCCEED";
constexpr const char* ADS_LOADING = "ADS_LOADING";
constexpr const char* LUCKY_DRAW_NOTHING_TO_DRAW = "LUCKY_DRAW_NOTHING_TO_DRAW";

} // namespace

// The button's own colour is read before any tint is applied, so it can be put back later.
// Doubling stays off until a draw has succeeded.
void LuckyDrawView::Awake() {
    if (luckyDrawButtonImage) drawButtonColor = luckyDrawButtonImage->GetColor();
    if (doubleRewardButton) doubleRewardButton->SetInteractable(false);
}

void LuckyDrawView::OnEnable() {
    if (luckyDrawController) {
        connections.push_back(luckyDrawController->OnInitialised.Subscribe([this](const LuckyDrawData& data) {
            OnInitialised(data);
        }));
        connections.push_back(luckyDrawController->OnLuckyDrawSuccess.Subscribe(
            [this](LuckyDrawController&, const LuckyDrawResultArgs& args) { OnLuckyDrawSuccess(args); }));
        connections.push_back(luckyDrawController->OnDoubleRewardSuccess.Subscribe(
            [this](LuckyDrawController&, const LuckyDrawItemModel& prize) { OnDoubleRewardSuccess(prize); }));
    }
    if (luckyDrawButton) {
        connections.push_back(luckyDrawButton->OnClick().Subscribe([this] { OnLuckyDrawButtonClicked(); }));
    }
    if (doubleRewardButton) {
        connections.push_back(doubleRewardButton->OnClick().Subscribe([this] { OnDoubleRewardButtonClicked(); }));
    }
    if (resultUIOverlay) connections.push_back(resultUIOverlay->OnClose.Subscribe([this] { OnResultClosed(); }));
    connections.push_back(dialogue::Localization::OnLanguageChanged().Subscribe([this] { OnLanguageChanged(); }));
    if (animator) {
        animator->SetCueReceiver("PlayAnimationAudio",
                                 [this](const engine::AnimationCue& cue) { PlayAnimationAudio(cue.intParameter); });
        animator->SetCueReceiver("ShowLuckyDrawResultPanel",
                                 [this](const engine::AnimationCue&) { ShowLuckyDrawResultPanel(); });
    }
}

void LuckyDrawView::OnDisable() {
    // The handlers capture this, so none may stay registered past this point. The animator's cue
    // receivers are not held in connections and are emptied separately.
    connections.clear();
    if (animator) {
        animator->SetCueReceiver("PlayAnimationAudio", {});
        animator->SetCueReceiver("ShowLuckyDrawResultPanel", {});
    }
}

void LuckyDrawView::OnInitialised(const LuckyDrawData& data) { UpdateQuota(data.currentLuckyDrawQuota); }

void LuckyDrawView::OnLuckyDrawButtonClicked() {
    if (luckyDrawController && !luckyDrawController->HasPrizeToDraw()) {
        // Nothing can be won: no advert is asked of the player for it.
        EconomyNotice::Show(LUCKY_DRAW_NOTHING_TO_DRAW);
        return;
    }
    // A missing requester is treated like an advert that is still loading. Nothing is drawn here:
    // the result arrives through OnLuckyDrawSuccess.
    if (adsRequester && adsRequester->IsAdsReady()) {
        AdsManager::ShowAds(adsRequester);
    } else {
        EconomyNotice::Show(ADS_LOADING);
    }
}

void LuckyDrawView::OnLuckyDrawSuccess(const LuckyDrawResultArgs& args) {
    shownPrize = args.result;
    shownDoubled = false;
    if (resultIconImage && shownPrize) resultIconImage->SetSprite(shownPrize->Icon());
    if (ballImage && shownPrize) {
        // A prize with no ball picture leaves the ball's current sprite in place.
        if (auto ball = shownPrize->BallSprite()) ballImage->SetSprite(std::move(ball));
    }
    WriteResult();
    // Runs before the button is held because it sets shownQuota, which SetDrawButtonEnabled reads
    // to pick the tint.
    UpdateQuota(args.currentQuota);
    // Held while the machine plays and the result is up; the result's closing gives it back.
    SetDrawButtonEnabled(false);
    doubleLabelKey = DOUBLE_REWARD_READY;
    WriteDoubleLabel();
    if (doubleRewardButton) doubleRewardButton->SetInteractable(true);
    if (doubleRewardAdsMark) doubleRewardAdsMark->SetActive(true);
    if (animator && animator->IsActiveAndEnabled()) {
        animator->SetTrigger(DRAW_TRIGGER);
    } else {
        ShowLuckyDrawResultPanel(); // no machine to play: the result at once
    }
}

void LuckyDrawView::PlayAnimationAudio(int clip) {
    // With three clips, only 0, 1 and 2 pass; the negative check comes before the cast to an
    // unsigned type.
    if (clip < 0 || clip >= static_cast<int>(animationAudioClips.size())) return;
    PlaySFX(animationAudioClips[static_cast<std::size_t>(clip)].get());
}

void LuckyDrawView::ShowLuckyDrawResultPanel() {
    if (screenCanvas && !screenCanvas->Enabled()) {
        // The overlay is not shown on this path, so its OnClose cannot be relied on to release the
        // draw button held since OnLuckyDrawSuccess.
        OnResultClosed();
        return;
    }
    if (resultUIOverlay) resultUIOverlay->Show(true);
    PlaySFX(SFX_result.get());
}

void LuckyDrawView::OnDoubleRewardButtonClicked() {
    if (!doubleRewardAdsRequester || !doubleRewardAdsRequester->IsAdsReady()) {
        EconomyNotice::Show(ADS_LOADING);
        return;
    }
    AdsManager::ShowAds(doubleRewardAdsRequester);
    // Only the next OnLuckyDrawSuccess turns this button on again.
    if (doubleRewardButton) doubleRewardButton->SetInteractable(false);
}

// Updates the display only; the amount shown is worked out in WriteResult from shownDoubled.
void LuckyDrawView::OnDoubleRewardSuccess(const LuckyDrawItemModel& prize) {
    shownPrize = &prize;
    shownDoubled = true;
    WriteResult();
    doubleLabelKey = DOUBLE_REWARD_SUCCEED;
    WriteDoubleLabel();
    if (doubleRewardAdsMark) doubleRewardAdsMark->SetActive(false);
}

void LuckyDrawView::OnResultClosed() { SetDrawButtonEnabled(luckyDrawController && luckyDrawController->LuckyDrawQuota() > 0); }

// Can run before the first draw: WriteResult returns without a prize, and WriteDoubleLabel skips
// an empty key.
void LuckyDrawView::OnLanguageChanged() {
    if (luckyDrawController) UpdateQuota(luckyDrawController->LuckyDrawQuota());
    WriteResult();
    WriteDoubleLabel();
}

void LuckyDrawView::UpdateQuota(int quota) {
    if (remainingQuotaText) {
        remainingQuotaText->SetText(
            engine::Format(UIManager::GetLocalizedText(LUCKY_DRAW_QUOTA), quota, LuckyDrawController::MaxQuota()));
    }
    shownQuota = quota;
    // A positive quota does not enable the button, so a language change during the animation
    // cannot release it early.
    if (quota <= 0) SetDrawButtonEnabled(false);
}

void LuckyDrawView::WriteResult() {
    if (!resultDescriptionText || !shownPrize) return;
    // A quantity of 50 reads as plain 50, or after doubling as 100 in DOUBLED_COLOR. It is passed
    // as text so both forms fit the same place in the description.
    const std::string quantity =
        shownDoubled ? engine::Format(DOUBLED_QUANTITY, DOUBLED_COLOR, shownPrize->Quantity() * 2)
                     : std::to_string(shownPrize->Quantity());
    resultDescriptionText->SetText(engine::Format(UIManager::GetLocalizedText(shownPrize->Description()), quantity));
}

void LuckyDrawView::WriteDoubleLabel() {
    if (doubleRewardText && !doubleLabelKey.empty()) doubleRewardText->SetText(UIManager::GetLocalizedText(doubleLabelKey));
}

// Disabled is also grey, so a player sees there is nothing left to press.
void LuckyDrawView::SetDrawButtonEnabled(bool enabled) {
    if (luckyDrawButton) luckyDrawButton->SetInteractable(enabled);
    if (!luckyDrawButtonImage) return;
    // The tint follows the quota, not the enabled flag: with 2 draws left, a held button keeps its
    // own colour, and at 0 it turns grey. An unknown quota also keeps the colour.
    luckyDrawButtonImage->SetColor(shownQuota && *shownQuota <= 0 ? DISABLED_TINT : drawButtonColor);
}

void LuckyDrawView::PlaySFX(const engine::AudioClip* clip) {
    if (!clip) return;
    // The player is a callable shared through UIButtonController and may be unset, in which case
    // the sound is skipped.
    if (const UIButtonController::SFXPlayer& player = UIButtonController::GetSFXPlayer()) player(clip);
}
