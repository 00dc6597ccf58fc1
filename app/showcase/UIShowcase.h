#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class RichText;
class Scene;
class SceneManager;
class Slider;
class Toggle;
} // namespace engine
class UIMenuDefault;
class UIOverlayDefault;

// Registers the scene "UIShowcase" (see UIShowcase).
void RegisterUIShowcase(engine::SceneManager& scenes);

// The screen where the look of the game's widgets is settled, one of each to click
// through: a menu that opens a second menu over it, a pop-up, two queued notices, a yes/no
// question, a music switch, sliders bound to the two stored volumes with a test sound,
// rich text with both inline icons, and the language panel. A status line at the bottom
// tells what last happened (the views' and dialogs' callbacks), in the current language.
//
// The component sits on the showcase canvas; every field is a non-owning reference into
// the scene, set by Build.
class UIShowcase : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "UIShowcase";
    // The music the switch plays.
    static constexpr const char* MUSIC = "MainMenu";
    // The effect of the test-sound button.
    static constexpr const char* TEST_SOUND = "Coin";
    // The diamonds the question asks for.
    static constexpr int QUESTION_PRICE = 30;

    // Configured fields.
    engine::Button* menuButton = nullptr;
    engine::Button* popUpButton = nullptr;
    engine::Button* noticesButton = nullptr;
    engine::Button* questionButton = nullptr;
    engine::Button* secondMenuButton = nullptr;
    engine::Button* popUpOkButton = nullptr;
    engine::Button* testSoundButton = nullptr;
    engine::Toggle* musicSwitch = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* effectsSlider = nullptr;
    engine::RichText* musicValue = nullptr;
    engine::RichText* effectsValue = nullptr;
    engine::RichText* status = nullptr;
    UIMenuDefault* firstMenu = nullptr;
    UIMenuDefault* secondMenu = nullptr;
    UIOverlayDefault* popUp = nullptr;

    // Builds the scene as authored: the kept game root, a camera, the UI root (event
    // system, UI controller with the UI text table, localisation, button sounds, dialogs)
    // and the showcase canvas with its views and the language panel.
    static void Build(engine::Scene& scene);

    void OpenMenus();
    void OpenPopUp();
    // Two notices at once: the second waits in the dialog queue for the first to close.
    void ShowTwoNotices();
    void AskQuestion();

    // What happened, oldest first ("notice 1 confirmed", "question cancelled", ...).
    const std::vector<std::string>& Journal() const { return journal_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void WireMenus();
    void Note(std::string entry, std::string statusKey, std::string argument = {});
    void ShowStatus();
    void ShowVolumes();

    std::vector<std::string> journal_;
    std::string statusKey_ = "SHOWCASE_STATUS_READY";
    std::string statusArgument_;
    std::vector<engine::Connection> connections_;
};
