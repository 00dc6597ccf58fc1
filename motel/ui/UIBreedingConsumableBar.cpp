/*
 * Shows the motel level, experience, coins and diamonds, and animates their changes. The shown
 * values move to the new target as soon as an animation is built, so the next one starts from
 * there, and an animation still running is completed first. Initialise should come before the
 * first update, because counting otherwise starts from the defaults of level 1 and zero. Coins and
 * experience can be prepared paused and started together later, while diamonds follow the
 * account's event as long as the component is enabled.
 */
#include "motel/ui/UIBreedingConsumableBar.h"

#include <algorithm>
#include <string>

#include "economy/UIConsumableBarBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "records/PlayerAccountRecord.h"
#include "records/PlayerAccountRecordAsset.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

// Share of the current level's experience, from 0 to 1: 30 of a maximum of 120 gives 0.25. The top
// level is a full bar and never asks for a maximum.
float ExpFraction(int motelLv, int exp) {
    if (motelLv >= PlayerAccountRecord::MOTEL_LV_MAX) return 1.0f;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(PlayerAccountRecord::MaxExp(motelLv)), 0.0f, 1.0f);
}

void Write(RichText* text, int value) {
    if (text) text->SetText(UIConsumableBarBehaviour::GroupedNumber(value));
}

} // namespace

std::string UIBreedingConsumableBar::LevelText(int motelLv) {
    if (motelLv >= PlayerAccountRecord::MOTEL_LV_MAX) return UIManager::GetLocalizedText("MAX");
    return std::to_string(motelLv);
}

void UIBreedingConsumableBar::Initialise(const PlayerAccountRecord& record) {
    shownLv_ = record.MotelLv();
    shownExp_ = record.MotelCurrentExp();
    shownCoin_ = record.CoinAmount();
    shownDiamond_ = record.DiamondAmount();
    if (motelLvText) motelLvText->SetText(LevelText(shownLv_));
    Write(diamondText, shownDiamond_);
    Write(coinText, shownCoin_);
    SetExpFill(ExpFraction(shownLv_, shownExp_));
}

// Sets the slider without raising its change event, since this is display and not input.
void UIBreedingConsumableBar::SetExpFill(float value) {
    if (motelExpSlider) motelExpSlider->SetValueWithoutNotify(value);
}

// Takes the amount added, not the new total. With 100 shown, adding 50 counts to 150; a further 20
// completes that count and runs from 150 to 170.
void UIBreedingConsumableBar::UpdateCoin(int addedCoin, bool isPause) {
    if (coinAnimation_) coinAnimation_->Complete();
    RichText* text = coinText;
    coinAnimation_ = Tweens::Counter(shownCoin_, shownCoin_ + addedCoin, textCountDuration,
                                     [text](int value) { Write(text, value); }, text);
    coinAnimation_->SetUpdate(true);
    if (isPause) coinAnimation_->Pause();
    shownCoin_ += addedCoin;
}

// Takes the new level and the experience within it, not amounts added. Once the top level is shown
// there is nothing left to animate.
void UIBreedingConsumableBar::UpdateMotelExp(int motelLv, int motelCurrentExp, bool isPause) {
    if (shownLv_ >= PlayerAccountRecord::MOTEL_LV_MAX) return;
    if (expAnimation_) expAnimation_->Complete();
    auto fill = [this] { return motelExpSlider ? motelExpSlider->Value() : 0.0f; };
    auto setFill = [this](float value) { SetExpFill(value); };
    expAnimation_ = Tweens::NewSequence();
    expAnimation_->SetUpdate(true);
    if (motelLv == shownLv_) {
        Log::Info("added exp to: " + std::to_string(motelCurrentExp));
    }
    Transform* levelTransform = motelLvText ? motelLvText->gameObject()->transform() : nullptr;
    // One pass per level gained: fill up, empty, enlarge the number, change it, shrink it back.
    // From level 3 to 5 with the default durations that is two passes of 0.9 s, then the last fill
    // of 0.8 s.
    for (int level = shownLv_ + 1; level <= motelLv; ++level) {
        expAnimation_->Append(Tweens::To<float>(fill, setFill, 1.0f, expSlideDuration * 0.5f, this)->SetEase(Ease::InQuad)
                                  .shared_from_this());
        expAnimation_->AppendCallback([this] { SetExpFill(0.0f); });
        if (levelTransform) {
            expAnimation_->Append(Tweens::Scale(*levelTransform, 1.0f + motelLvScalePercentage / 100.0f,
                                                motelLvScaleDuration * 0.5f)->SetEase(Ease::InQuad).shared_from_this());
        }
        // The level is captured by value because the callback runs after the loop has moved on.
        expAnimation_->AppendCallback([this, level] {
            if (motelLvText) motelLvText->SetText(LevelText(level));
        });
        if (levelTransform) {
            expAnimation_->Append(
                Tweens::Scale(*levelTransform, 1.0f, motelLvScaleDuration * 0.5f)->SetEase(Ease::OutQuad).shared_from_this());
        }
    }
    // Runs with or without a level gain and ends on the true fraction.
    expAnimation_->Append(
        Tweens::To<float>(fill, setFill, ExpFraction(motelLv, motelCurrentExp), expSlideDuration, this)->shared_from_this());
    if (isPause) expAnimation_->Pause();
    shownLv_ = motelLv;
    shownExp_ = motelCurrentExp;
}

void UIBreedingConsumableBar::PlayPauseAnimation() {
    if (coinAnimation_) coinAnimation_->Play();
    if (expAnimation_) expAnimation_->Play();
}

void UIBreedingConsumableBar::OnEnable() {
    if (!playerAccountRecordAsset) return;
    diamondChanged_ = playerAccountRecordAsset->PlayerAccountRecord().OnDiamondAmountUpdate.Subscribe(
        [this](PlayerAccountRecord&, int amount) { OnDiamondChanged(amount); });
}

void UIBreedingConsumableBar::OnDisable() { diamondChanged_ = {}; }

// The event carries the new total, so the count runs to amount itself, unlike UpdateCoin.
void UIBreedingConsumableBar::OnDiamondChanged(int amount) {
    if (diamondAnimation_) diamondAnimation_->Complete();
    RichText* text = diamondText;
    diamondAnimation_ =
        Tweens::Counter(shownDiamond_, amount, textCountDuration, [text](int value) { Write(text, value); }, text);
    diamondAnimation_->SetUpdate(true);
    shownDiamond_ = amount;
}

// The experience callbacks hold this, so the sequence must not outlive the component.
void UIBreedingConsumableBar::OnDestroy() {
    if (coinAnimation_) coinAnimation_->Kill();
    if (diamondAnimation_) diamondAnimation_->Kill();
    if (expAnimation_) expAnimation_->Kill();
}
