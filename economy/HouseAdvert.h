#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/AdvertService.h"

namespace engine {
class GameObject;
class RichText;
} // namespace engine

// The advertising service of the desktop build: a "house advert", a short full-screen
// promo of the game's own (the title art, a line of text, a countdown and a close button)
// on a canvas above every other. Watched to the end (COUNTDOWN_SECONDS of unscaled time)
// it closes itself as completed; closed early it is skipped. After each advert none is
// ready for COOLDOWN_SECONDS. No interstitials.
//
// The mode is the designers' and tests' switch (`--adverts ready|unavailable|skip`):
// Ready is the advert above, Unavailable never has one ready, Skip closes itself as
// skipped on the next frame.
//
// A component on the app's kept root (GameRoot), so it lives for the run; it makes itself
// the current engine::AdvertService when it wakes (unless another is current) and clears
// that when destroyed. It owns its overlay, built under its object the first time an
// advert shows. Outcomes are raised in a frame after ShowRewarded, from Update or a click.
class HouseAdvert : public engine::Component, public engine::AdvertService {
public:
    enum class Mode { Ready, Unavailable, Skip };

    static constexpr float COUNTDOWN_SECONDS = 5.0f;
    static constexpr float COOLDOWN_SECONDS = 2.0f;
    // Above the dialogs' system canvas.
    static constexpr int CANVAS_ORDER = 200;
    static constexpr const char* CANVAS_NAME = "HouseAdvertCanvas";

    // Configured field.
    Mode mode = Mode::Ready;

    // "ready", "unavailable", "skip"; nothing for anything else.
    static std::optional<Mode> ParseMode(std::string_view text);
    // The mode the run was started with (the command line's), for GameRoot to configure.
    static Mode LaunchMode();
    static void SetLaunchMode(Mode mode);

    bool IsRewardedReady() const override;
    void ShowRewarded() override;

    // Whether an advert is on screen, and the whole seconds its countdown shows.
    bool IsShowing() const { return showing_; }
    int SecondsLeft() const;
    // The overlay's root (null until the first advert).
    engine::GameObject* Overlay() const { return overlay_; }
    // Closes the advert on screen early (the close button): skipped.
    void Close();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildOverlay();
    void RefreshCountdown();
    void Finish(bool completed);

    engine::GameObject* overlay_ = nullptr;
    engine::RichText* countdown_ = nullptr;
    engine::Connection closeClick_;
    bool showing_ = false;
    bool skipPending_ = false;
    float remaining_ = 0.0f;
    double readyAt_ = 0.0; // unscaled time from which the next advert is ready
};
