/*
 * Ties the settings widgets to the stores behind them, in both directions. A moved slider or
 * switch writes to ReadingSettings or DisplayMode; their change events come back here and set the
 * widgets without notifying, so the round trip ends there. Slider positions are whole steps, which
 * the step functions translate to and from speeds. OnEnable subscribes only to widgets that are
 * set, so the fields must be filled before the component is enabled.
 */
#include "app/settings/GameSettingsView.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioMixerController.h"
#include "app/localisation/LocalizeUIBehaviour.h"
#include "app/settings/DisplayMode.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UITypewriterEffect.h"

namespace {

constexpr float DEFAULT_VOLUME = 1.0f;

// Rounds instead of truncating, so a delay slightly off a half second still finds its step: 1.5 s
// gives 3, and so does 1.49 s.
int DelayStep(float seconds) { return static_cast<int>(std::lround(seconds / GameSettingsView::AUTO_DELAY_STEP)); }

} // namespace

// The + 2 counts the lowest speed itself and the instant step: from 10 to 120 by 5 there are 22
// intervals, hence 23 speeds and 24 steps, numbered 0 to 23.
int GameSettingsView::TextSpeedSteps() {
    return (ReadingSettings::MAX_TEXT_SPEED - ReadingSettings::MIN_TEXT_SPEED) / TEXT_SPEED_STEP + 2;
}

// Speeds between two steps go to the nearest one: 47 gives 37 / 5 = 7.4, so step 7, which stands
// for 45.
int GameSettingsView::TextSpeedStep(int charactersPerSecond) {
    const int instant = TextSpeedSteps() - 1;
    if (charactersPerSecond <= ReadingSettings::INSTANT_TEXT_SPEED) return instant;
    const int step = static_cast<int>(std::lround(static_cast<float>(charactersPerSecond - ReadingSettings::MIN_TEXT_SPEED) /
                                                  static_cast<float>(TEXT_SPEED_STEP)));
    // Stops one short of the instant step, so a speed above the maximum shows as the fastest
    // finite one and not as instant.
    return std::clamp(step, 0, instant - 1);
}

int GameSettingsView::TextSpeedAtStep(int step) {
    if (step >= TextSpeedSteps() - 1) return ReadingSettings::INSTANT_TEXT_SPEED;
    return ReadingSettings::MIN_TEXT_SPEED + std::max(step, 0) * TEXT_SPEED_STEP;
}

void GameSettingsView::OnEnable() {
    ShowReadingSettings();
    if (textSpeedSlider) {
        textSpeedConnection_ = textSpeedSlider->OnValueChanged().Subscribe([](float step) {
            ReadingSettings::SetTextSpeed(TextSpeedAtStep(static_cast<int>(std::lround(step))));
        });
    }
    if (autoDelaySlider) {
        autoDelayConnection_ = autoDelaySlider->OnValueChanged().Subscribe(
            [](float step) { ReadingSettings::SetAutoAdvanceDelay(std::round(step) * AUTO_DELAY_STEP); });
    }
    // The event does not say which value changed, so both sliders are refreshed and the preview
    // replays in either case.
    readingConnection_ = ReadingSettings::OnChanged().Subscribe([this] {
        ShowReadingSettings();
        ReplayPreview();
    });

    // The window switch is there only where there is a window to switch.
    if (fullscreenRow) fullscreenRow->SetActive(DisplayMode::HasWindow());
    if (fullscreenToggle) {
        fullscreenToggle->SetIsOnWithoutNotify(DisplayMode::IsFullscreen());
        fullscreenConnection_ = fullscreenToggle->OnValueChanged().Subscribe([](bool on) { DisplayMode::SetFullscreen(on); });
        // Subscribed inside the null check because the handler uses fullscreenToggle without
        // testing it.
        displayConnection_ = DisplayMode::OnChanged().Subscribe([this](bool on) { fullscreenToggle->SetIsOnWithoutNotify(on); });
    }

    if (resetButton) resetConnection_ = resetButton->OnClick().Subscribe([this] { AskResetToDefaults(); });
    for (LocalizeUIBehaviour* watch : languageWatches) {
        if (!watch) continue;
        languageConnections_.push_back(watch->OnLocalized.Subscribe([this] {
            ShowValueTexts();
            ReplayPreview();
        }));
    }
    if (overlay) openConnection_ = overlay->OnOpen.Subscribe([this] { ReplayPreview(); });
    ReplayPreview();
}

void GameSettingsView::Start() {
    if (openAtStart && overlay) overlay->Show(true);
}

void GameSettingsView::OnDisable() {
    readingConnection_ = {};
    displayConnection_ = {};
    languageConnections_.clear();
    openConnection_ = {};
    textSpeedConnection_ = {};
    autoDelayConnection_ = {};
    fullscreenConnection_ = {};
    resetConnection_ = {};
}

void GameSettingsView::ShowReadingSettings() {
    if (textSpeedSlider) {
        textSpeedSlider->SetValueWithoutNotify(static_cast<float>(TextSpeedStep(ReadingSettings::TextSpeed())));
    }
    if (autoDelaySlider) autoDelaySlider->SetValueWithoutNotify(static_cast<float>(DelayStep(ReadingSettings::AutoAdvanceDelay())));
    ShowValueTexts();
}

void GameSettingsView::ShowValueTexts() {
    if (textSpeedValue) {
        // The label shows the stored speed, not the slider's step: a stored 47 reads as 47 while
        // the handle stands at 45.
        const int speed = ReadingSettings::TextSpeed();
        textSpeedValue->SetText(speed == ReadingSettings::INSTANT_TEXT_SPEED
                                    ? UIManager::GetLocalizedText("UI_TEXT_SPEED_INSTANT")
                                    : engine::Format(UIManager::GetLocalizedText("UI_TEXT_SPEED_VALUE"), speed));
    }
    if (autoDelayValue) {
        const float delay = ReadingSettings::AutoAdvanceDelay();
        // Half seconds show one decimal, whole ones none ("1.5 s", "2 s").
        const std::string seconds = engine::Format("{0}", std::round(delay * 10.0f) / 10.0f);
        autoDelayValue->SetText(engine::Format(UIManager::GetLocalizedText("UI_AUTO_DELAY_VALUE"), seconds));
    }
}

void GameSettingsView::ReplayPreview() {
    if (previewTypewriter) previewTypewriter->StartTyping(UIManager::GetLocalizedText(PREVIEW_KEY));
}

void GameSettingsView::AskResetToDefaults() {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) {
        // No dialogs in this scene: nothing to ask with, so nothing is reset.
        return;
    }
    ask->SetDialogText(UIManager::GetLocalizedText("UI_RESET_SETTINGS_CONFIRM"));
    // Release lets the subscription live on without a stored connection, until the player answers
    // the dialog.
    ask->OnConfirmed.Subscribe([this] { ResetToDefaults(); }).Release();
}

void GameSettingsView::ResetToDefaults() {
    ReadingSettings::ResetToDefaults();
    if (audioMixerController) {
        audioMixerController->SetVolume(AudioMixerController::MUSIC_VOLUME, DEFAULT_VOLUME);
        audioMixerController->SetVolume(AudioMixerController::SFX_VOLUME, DEFAULT_VOLUME);
        // The volumes are already set above, so the handles move without notifying and do not set
        // them a second time.
        for (engine::Slider* slider : audioMixerController->audioSliders) {
            if (slider) slider->SetValueWithoutNotify(DEFAULT_VOLUME);
        }
    }
    DisplayMode::SetFullscreen(DisplayMode::DEFAULT_FULLSCREEN);
    // Set directly as well, so the switch is right even when the view is disabled and no longer
    // listens to DisplayMode.
    if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(DisplayMode::DEFAULT_FULLSCREEN);
}
