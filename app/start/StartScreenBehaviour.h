#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Button;
class Canvas;
class RichText;
class Slider;
class SpriteRenderer;
class Text;
} // namespace engine

// The start screen: the motel at dusk, a beating heart over its sign, the game's name and
// a blinking "tap to start". Init (called when the intro video ends) shows it; the start
// button (the whole screen) loads "MainMenuScene" behind a percentage bar that climbs at
// most 1 % a frame and never passes the real load, activating the menu when it is full.
//
// The canvases, texts, bar and the art are parts of the start scene, wired by its
// builder; nothing is owned.
class StartScreenBehaviour : public engine::Component {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";
    static constexpr const char* MUSIC = "MainMenu";
    static constexpr float PROGRESS_STEP = 0.01f;

    // Settings.
    engine::Canvas* startScreenCanvas = nullptr;
    engine::Canvas* animationCanvas = nullptr;
    engine::Button* startButton = nullptr;
    engine::Slider* progressSlider = nullptr;
    engine::RichText* progressText = nullptr;
    engine::RichText* startText = nullptr;
    // Seconds of one full blink of the start text.
    float startTextFade = 1.6f;
    // True when an intro plays first and calls Init; false: the screen shows at start.
    bool waitsForIntro = false;
    // The title art the "Show" animation plays on.
    engine::SpriteRenderer* heart = nullptr;
    engine::Text* title = nullptr;

    // Shows the start screen (after the intro).
    void Init();
    // The bar's value now (0..1).
    float Progress() const { return progress; }
    bool IsLoading() const { return loading.Running(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine LoadMainMenu();
    void StartGame();
    void PlayShowAnimation();

    bool initialised = false;
    float progress = 0.0f;
    float titleStartY = 0.0f;
    engine::TweenPtr blink;
    engine::RoutineHandle loading;
    engine::Connection startConnection;
};
