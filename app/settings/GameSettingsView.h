#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class RichText;
class Slider;
class Toggle;
} // namespace engine
class AdvancedButton;
class AudioMixerController;
class LocalizeUIBehaviour;
class UIOverlay;
class UITypewriterEffect;

// The settings panel's behaviour: the reading sliders (text speed with its preview line,
// auto-advance delay) kept in ReadingSettings, the window switch kept in DisplayMode,
// the volumes (their own AudioMixerController) and "Reset to defaults" behind a
// confirmation. Every change is stored and applied at once; the widgets follow changes
// made elsewhere (F11, a reset) while enabled.
//
// The text speed slider runs over whole steps: 10, 15, ... 120 characters per second,
// then "instant" at its right end. The delay slider runs in half seconds from 0 to 5.
// The preview line types itself again, at the chosen speed, when the panel opens and
// whenever the speed or the language changes.
//
// Every field is a widget of the panel's own tree (not owned). Subscribes while enabled;
// add it after the panel's overlay, whose opening it listens to.
class GameSettingsView : public engine::Component {
public:
    static constexpr int TEXT_SPEED_STEP = 5;
    static constexpr float AUTO_DELAY_STEP = 0.5f;
    static constexpr const char* PREVIEW_KEY = "UI_TEXT_SPEED_PREVIEW";

    // Configured fields.
    UIOverlay* overlay = nullptr;
    engine::Slider* textSpeedSlider = nullptr;
    engine::RichText* textSpeedValue = nullptr;
    UITypewriterEffect* previewTypewriter = nullptr;
    engine::Slider* autoDelaySlider = nullptr;
    engine::RichText* autoDelayValue = nullptr;
    AudioMixerController* audioMixerController = nullptr;
    engine::GameObject* fullscreenRow = nullptr;
    engine::Toggle* fullscreenToggle = nullptr;
    AdvancedButton* resetButton = nullptr;
    // The value labels' own localisation: after each of them refreshed (a new language),
    // the panel writes its values and the preview line again.
    std::vector<LocalizeUIBehaviour*> languageWatches;
    // Opens the panel on the first frame (designers' --panel Settings).
    bool openAtStart = false;

    // The slider's step for a speed and back (the last step is instant).
    static int TextSpeedStep(int charactersPerSecond);
    static int TextSpeedAtStep(int step);
    static int TextSpeedSteps();

    // Every setting of the panel back to its default, applied and stored.
    void ResetToDefaults();
    // Asks first ("UI_RESET_SETTINGS_CONFIRM"); the reset runs on confirm.
    void AskResetToDefaults();
    // The preview line types itself again from its first character.
    void ReplayPreview();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowReadingSettings();
    void ShowValueTexts();

    engine::Connection readingConnection_;
    engine::Connection displayConnection_;
    std::vector<engine::Connection> languageConnections_;
    engine::Connection openConnection_;
    engine::Connection textSpeedConnection_;
    engine::Connection autoDelayConnection_;
    engine::Connection fullscreenConnection_;
    engine::Connection resetConnection_;
};
