#pragma once

namespace engine {
class Transform;
}
class AudioController;
class LocalizationController;
class UIOverlayDefault;

// The main menu's settings pop-up: music and sound-effect volumes (stored by the audio
// mixer controller) and the button that opens the language panel. Built under `parent`;
// returns the overlay that the settings button shows.
class MainMenuSettingsPanel {
public:
    static constexpr const char* OBJECT_NAME = "SettingsPanel";

    static UIOverlayDefault* Build(engine::Transform* parent, AudioController* audio, LocalizationController* localization);
};
