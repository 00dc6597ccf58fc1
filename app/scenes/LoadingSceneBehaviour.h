#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/LoadingCharacterInfoModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RichText;
} // namespace engine
class TextureScrollBehaviour;

// The loading screen ("Loading Canvas" under the app root): a drifting background, a
// character picture with a hint about them, an animated "loading" text and a continue
// button the player presses once the next scene is ready. The scene loader drives it:
// StartLoading -> ReadyToContinue -> (the player's) Continue -> LoadingComplete.
//
// Everything it shows is part of its own tree (the builder wires it); the models are
// content shared with nobody else.
class LoadingSceneBehaviour : public engine::Component {
public:
    static constexpr const char* defaultLoadingKey = "UI_LOADING_IN_PROGRESS";
    static constexpr const char* loadingDoneKey = "UI_LOADING_DONE";
    static constexpr std::array<const char*, 4> dots {"", ".", ". .", ". . ."};
    static constexpr float DOT_SECONDS = 0.5f;
    static constexpr float BLINK_SECONDS = 0.5f;

    // Settings.
    engine::Canvas* canvas = nullptr;
    TextureScrollBehaviour* bgTextureScrollBehaviour = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Image* iconImage = nullptr;
    engine::RichText* infoText = nullptr;
    engine::RichText* loadingText = nullptr;
    std::vector<LoadingCharacterInfoModel> loadingInfoModels;

    void StartLoading();
    void ReadyToContinue();
    void Continue();
    void LoadingComplete();
    bool IsContinue() const { return isContinue; }
    bool IsLoadingDone() const { return isLoadingDone; }
    int DotIndex() const { return dotIndex; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRandomHint();
    engine::Routine LoadingTextRoutine();

    int dotIndex = 0;
    bool isLoadingDone = false;
    bool isContinue = false;
    engine::RoutineHandle loadingTextRoutine;
    engine::TweenPtr loadingTextSequence;
    engine::Connection continueConnection;
};
