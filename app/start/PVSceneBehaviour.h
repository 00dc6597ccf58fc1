#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class VideoPlayer;
} // namespace engine
class StartScreenBehaviour;

// The intro video of the start scene. A tap on the video shows the skip button for a
// moment; skip, or the clip's end, ends the intro once and hands over to the start
// screen. The video, its canvas and the buttons are parts of the start scene.
class PVSceneBehaviour : public engine::Component {
public:
    static constexpr const char* INTRO_ADDRESS = "Assets/Video/Intro.mp4";
    static constexpr const char* SKIP_BUTTON_NAME = "SkipButton";
    static constexpr const char* DETECT_SKIP_BUTTON_NAME = "DetectSkipButton";

    // Settings.
    engine::VideoPlayer* videoPlayer = nullptr;
    engine::Button* detectSkipButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* skipButtonCanvasGroup = nullptr;
    StartScreenBehaviour* startScreenBehaviour = nullptr;

    bool IsEnd() const { return isEnd; }
    void ShowSkipButton();
    void Skip();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndIntro();

    bool isEnd = false;
    engine::TweenPtr skipButtonSequence;
    engine::Connection detectConnection;
    engine::Connection skipConnection;
    engine::Connection endConnection;
};
