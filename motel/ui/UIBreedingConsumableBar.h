#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/ValueTween.h"

namespace engine {
class RichText;
class Slider;
} // namespace engine
class PlayerAccountRecord;
class PlayerAccountRecordAsset;

// The motel's bar: the motel level ("MAX" at the top), its experience as a slider, and
// the diamonds and coins with digit grouping. A payout's coins and experience are
// prepared paused (the reward panel is showing) and count up once PlayPauseAnimation is
// called; a diamond change counts at once. All animations run on unscaled time.
class UIBreedingConsumableBar : public engine::Component {
public:
    // Configured fields.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    engine::RichText* motelLvText = nullptr;
    engine::RichText* diamondText = nullptr;
    engine::RichText* coinText = nullptr;
    engine::Slider* motelExpSlider = nullptr;
    float textCountDuration = 0.8f;
    float expSlideDuration = 0.8f;
    float motelLvScalePercentage = 40.0f;
    float motelLvScaleDuration = 0.5f;

    void Initialise(const PlayerAccountRecord& record);
    void UpdateCoin(int addedCoin, bool isPause);
    void UpdateMotelExp(int motelLv, int motelCurrentExp, bool isPause);
    void PlayPauseAnimation();

    // The level as the bar writes it: "MAX" at the top level, else the number.
    static std::string LevelText(int motelLv);

    int ShownCoin() const { return shownCoin_; }
    int ShownDiamond() const { return shownDiamond_; }
    int ShownMotelLv() const { return shownLv_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDiamondChanged(int amount);
    void SetExpFill(float value);

    int shownLv_ = 1;
    int shownExp_ = 0;
    int shownCoin_ = 0;
    int shownDiamond_ = 0;
    engine::ValueTweenPtr<int> coinAnimation_;
    engine::ValueTweenPtr<int> diamondAnimation_;
    engine::SequencePtr expAnimation_;
    engine::Connection diamondChanged_;
};
