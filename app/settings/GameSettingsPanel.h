#pragma once

namespace engine {
class Transform;
}
class AudioController;
class GameSettingsView;
class LocalizationController;
class UIOverlayDefault;

// The game's one settings pop-up, built by code as an editor would author it, for the
// main menu and the story scene alike: a wide panel with two cards, "Reading" (text speed
// with a live preview line in a small dialogue box, auto-advance delay) and "Sound &
// Display" (music and effects volumes, the fullscreen switch where there is a window),
// and below them the language button (its panel lies over the settings) and "Reset to
// defaults". GameSettingsView drives it; the volumes go through an AudioMixerController
// on the panel. Built under `parent`, hidden; returns the overlay that a settings button
// shows (the back key and the close button close it).
//
// Widget names for scripted taps: TextSpeedSlider, AutoDelaySlider, MusicVolumeSlider,
// EffectsVolumeSlider, FullscreenSwitch, LanguageButton, ResetSettingsButton.
class GameSettingsPanel {
public:
    static constexpr const char* OBJECT_NAME = "SettingsPanel";

    struct Parts {
        UIOverlayDefault* overlay = nullptr;
        GameSettingsView* view = nullptr;
    };

    static Parts Build(engine::Transform* parent, AudioController* audio, LocalizationController* localization);
};
