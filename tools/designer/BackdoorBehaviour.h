#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class InputField;
class RichText;
} // namespace engine
class SceneLoadTrigger;
class UIOverlay;

// The hidden designer entrance on the main menu. Eight taps on `mainMenuButton` (they need
// not be quick; the count only resets at eight) show `designButton` for 2 s, a fresh 2 s
// after each eighth tap. The design button opens the password panel; its confirm button
// checks the typed text against the salted hash of the designer password (BackdoorSettings)
// on a worker thread, so the frame never waits for the deliberately slow hash. The right
// password loads "DesignerScene" through `sceneLoadTrigger` (no loading screen); a wrong or
// empty one shows "Wrong password" on the panel and loads nothing. After five wrong
// passwords in a row the panel refuses input for 30 s and counts down; the tries start
// again from none when the wait is over.
//
// The hash comes from the setting's data asset when the behaviour starts unless
// `passwordHash` was set before; a missing or malformed one turns the entrance off with
// one log line. The typed text is cleared from the field as soon as it is taken.
class BackdoorBehaviour : public engine::Component {
public:
    static constexpr int TAPS_TO_REVEAL = 8;
    static constexpr float REVEAL_SECONDS = 2.0f;
    static constexpr int WRONG_TRIES_BEFORE_LOCKOUT = 5;
    static constexpr float LOCKOUT_SECONDS = 30.0f;
    static constexpr const char* DESIGNER_SCENE_NAME = "DesignerScene";
    static constexpr const char* WRONG_PASSWORD_KEY = "UI_DESIGNER_WRONG_PASSWORD";
    // "{0}": the whole seconds left.
    static constexpr const char* LOCKOUT_KEY = "UI_DESIGNER_PASSWORD_LOCKED";

    // Settings.
    engine::Button* mainMenuButton = nullptr;
    engine::Button* designButton = nullptr;
    UIOverlay* internalPanelUIOverlay = nullptr;
    engine::Button* checktPasswordButton = nullptr;
    engine::InputField* passwordInputField = nullptr;
    SceneLoadTrigger* sceneLoadTrigger = nullptr;
    // The panel's line for "Wrong password" and the lockout's count-down.
    engine::RichText* messageText = nullptr;
    // The hash of the designer password; loaded from the setting when not set.
    std::optional<std::string> passwordHash;

    int MainMenuButtonClickCount() const { return mainMenuButtonClickCount; }
    bool IsEntranceEnabled() const { return entranceEnabled; }
    bool IsChecking() const { return pendingCheck.valid(); }
    bool IsLockedOut() const;
    // Whole seconds left of a lockout (0 when none).
    int LockoutSecondsLeft() const;

    // Whether `password` is the one `hash` was made from (false for a malformed hash).
    static bool VerifyPassword(const std::string& hash, const std::string& password);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMainMenuButtonClick();
    void ShowPanel();
    void CheckPassword();
    void FinishCheck(bool accepted);
    void RefreshLockout();
    void SetPanelInteractable(bool interactable);
    void ShowMessage(const std::string& text);
    engine::Routine HideDesignButton();

    int mainMenuButtonClickCount = 0;
    engine::RoutineHandle hideRoutine;
    bool entranceEnabled = false;
    bool started = false;
    int wrongTries = 0;
    std::optional<double> lockedUntil;
    std::future<bool> pendingCheck;
    engine::Connection mainMenuConnection;
    engine::Connection designConnection;
    engine::Connection checkConnection;
};
