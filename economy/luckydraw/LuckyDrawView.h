#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Canvas;
class GameObject;
class Image;
class RichText;
} // namespace engine
class AdsRequester;
class LuckyDrawController;
class LuckyDrawItemModel;
struct LuckyDrawData;
struct LuckyDrawResultArgs;
class UIOverlay;

// The draw screen: the draw button asks for the draw advert, the quota line says how
// many draws are left today, and each draw plays the machine's animation, whose cues
// play its sounds and open the result (the prize's picture and description, and the
// button whose advert pays the prize once more).
//
// The draw button is held while the animation and the result are up, and is given back
// when the result closes exactly when draws are left; with none left it is disabled and
// tinted DISABLED_TINT. The doubling button turns itself off when pressed, so a prize is
// doubled at most once (a skipped doubling advert loses that doubling).
//
// Texts with numbers in them are written here, from their keys, again on every language
// change. Every reference is configured and lives in the same scene; the clips are shared.
class LuckyDrawView : public engine::Component {
public:
    static constexpr engine::Color DISABLED_TINT {0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr const char* DRAW_TRIGGER = "Draw";
    // The result's rich-text quantity after the doubling: colour, then the amount.
    static constexpr const char* DOUBLED_QUANTITY = "<color=#{0}>{1}</color>";
    static constexpr const char* DOUBLED_COLOR = "E75D89";

    // Configured fields.
    LuckyDrawController* luckyDrawController = nullptr;
    engine::Animator* animator = nullptr;
    AdsRequester* adsRequester = nullptr;
    AdsRequester* doubleRewardAdsRequester = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> animationAudioClips;
    std::shared_ptr<engine::AudioClip> SFX_result;
    engine::Button* luckyDrawButton = nullptr;
    // The draw button's picture, tinted grey while no draw is left.
    engine::Image* luckyDrawButtonImage = nullptr;
    engine::Button* doubleRewardButton = nullptr;
    engine::RichText* doubleRewardText = nullptr;
    // Optional: the doubling button's "AD" mark, gone once the prize is doubled.
    engine::GameObject* doubleRewardAdsMark = nullptr;
    engine::RichText* remainingQuotaText = nullptr;
    engine::Image* resultIconImage = nullptr;
    engine::RichText* resultDescriptionText = nullptr;
    UIOverlay* resultUIOverlay = nullptr;
    // Optional: the ball the machine lets out shows the prize's ball picture.
    engine::Image* ballImage = nullptr;
    // Optional: the screen's canvas. A result due while the screen is closed (the player
    // left during the animation) is not opened unseen; the draw button is given back.
    engine::Canvas* screenCanvas = nullptr;

    // Animation cues.
    void ShowLuckyDrawResultPanel();
    void PlayAnimationAudio(int clip);

    void OnLuckyDrawButtonClicked();
    void OnDoubleRewardButtonClicked();
    // The quota line with `quota` left; the draw button follows it.
    void UpdateQuota(int quota);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialised(const LuckyDrawData& data);
    void OnLuckyDrawSuccess(const LuckyDrawResultArgs& args);
    void OnDoubleRewardSuccess(const LuckyDrawItemModel& prize);
    void OnResultClosed();
    void OnLanguageChanged();
    void WriteResult();
    void WriteDoubleLabel();
    void SetDrawButtonEnabled(bool enabled);
    static void PlaySFX(const engine::AudioClip* clip);

    engine::Color drawButtonColor;
    // The quota the line shows (none before the controller started).
    std::optional<int> shownQuota;
    // The prize shown in the result, whether it was doubled, the doubling label's key.
    const LuckyDrawItemModel* shownPrize = nullptr;
    bool shownDoubled = false;
    std::string doubleLabelKey;
    std::vector<engine::Connection> connections;
};
