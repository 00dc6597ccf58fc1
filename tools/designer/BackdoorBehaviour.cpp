/*
 * Opens a designer scene from the main menu behind a hidden button and a password. Start finds the
 * password hash and settles whether the entrance is on; enough taps on the menu button reveal the
 * design button, which opens the panel. CheckPassword starts the hash check on a worker thread,
 * and Update passes its answer to FinishCheck, which loads the scene or counts a wrong try. Too
 * many wrong tries set lockedUntil, and Update then calls RefreshLockout each frame until the time
 * is over.
 */
#include "tools/designer/BackdoorBehaviour.h"

#include <sodium.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "app/scenes/SceneLoadTrigger.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "tools/designer/BackdoorSettings.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"

namespace {

// The typed text, wiped before its memory is given back (it may be read by a worker).
struct BackdoorTypedPassword {
    std::string text;
    explicit BackdoorTypedPassword(std::string typed) : text(std::move(typed)) {}
    // Not copyable, so the text stays in one shared object and the destructor wipes it when the
    // last holder lets go.
    BackdoorTypedPassword(const BackdoorTypedPassword&) = delete;
    BackdoorTypedPassword& operator=(const BackdoorTypedPassword&) = delete;
    ~BackdoorTypedPassword() { sodium_memzero(text.data(), text.size()); }
};

} // namespace

bool BackdoorBehaviour::VerifyPassword(const std::string& hash, const std::string& password) {
    // sodium_init may be called repeatedly; only a negative result is a failure. An unusable hash
    // gives the same answer as a wrong password.
    if (sodium_init() < 0 || !BackdoorSettings::IsUsableHash(hash)) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool BackdoorBehaviour::IsLockedOut() const { return lockedUntil && engine::Time::UnscaledTime() < *lockedUntil; }

int BackdoorBehaviour::LockoutSecondsLeft() const {
    if (!IsLockedOut()) return 0;
    // Rounded up, so 12.2 s left reads 13 and the count never shows 0 while the lockout holds.
    return static_cast<int>(std::ceil(*lockedUntil - engine::Time::UnscaledTime()));
}

void BackdoorBehaviour::Start() {
    started = true;
    // The house adverts run inside the game; there is no mediation layer to check.
    engine::Log::Info("The house adverts need no integration validation.");
    // A hash that is already set is kept, and the asset is not looked at. If the asset is not in
    // the catalog or does not load, passwordHash stays empty, which turns the entrance off below.
    if (!passwordHash) {
        BackdoorSettings::Register(engine::Assets::System());
        // Looked up first, so that a build without the setting says so in one line.
        if (engine::Assets::System().Catalog().Find(BackdoorSettings::ADDRESS)) {
            engine::AssetHandle<BackdoorSettings> settings =
                engine::Assets::LoadNow<BackdoorSettings>(BackdoorSettings::ADDRESS);
            if (settings.Get()) passwordHash = settings.Get()->passwordHash;
        }
    }
    entranceEnabled = passwordHash && BackdoorSettings::IsUsableHash(*passwordHash);
    if (!entranceEnabled) {
        engine::Log::Warning(std::string("The designer entrance is off: ") + BackdoorSettings::ADDRESS +
                             " holds no usable password hash (make one with `storytool password`).");
    }
}

void BackdoorBehaviour::OnEnable() {
    if (mainMenuButton) mainMenuConnection = mainMenuButton->OnClick().Subscribe([this] { OnMainMenuButtonClick(); });
    if (designButton) designConnection = designButton->OnClick().Subscribe([this] { ShowPanel(); });
    if (checktPasswordButton) checkConnection = checktPasswordButton->OnClick().Subscribe([this] { CheckPassword(); });
}

void BackdoorBehaviour::OnDisable() {
    mainMenuConnection = {};
    designConnection = {};
    checkConnection = {};
    if (designButton) designButton->gameObject()->SetActive(false);
    mainMenuButtonClickCount = 0;
}

void BackdoorBehaviour::OnMainMenuButtonClick() {
    if (!started || !entranceEnabled || !designButton) return;
    // The tap that brings the count to TAPS_TO_REVEAL goes on; the count then starts again from 0.
    if (++mainMenuButtonClickCount < TAPS_TO_REVEAL) return;
    mainMenuButtonClickCount = 0;
    designButton->gameObject()->SetActive(true);
    // Without this the timer of an earlier reveal would still run and hide the button too soon.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideDesignButton());
}

engine::Routine BackdoorBehaviour::HideDesignButton() {
    co_await engine::WaitForSecondsRealtime(REVEAL_SECONDS);
    if (designButton) designButton->gameObject()->SetActive(false);
}

void BackdoorBehaviour::ShowPanel() {
    if (!entranceEnabled || !internalPanelUIOverlay) return;
    // During a lockout the countdown text is left in place; otherwise the message of the last try
    // is cleared.
    if (!IsLockedOut()) ShowMessage("");
    internalPanelUIOverlay->Show(true);
}

void BackdoorBehaviour::CheckPassword() {
    if (!entranceEnabled || IsChecking() || IsLockedOut() || !passwordInputField) return;
    auto typed = std::make_shared<BackdoorTypedPassword>(passwordInputField->Text());
    passwordInputField->SetTextWithoutNotify("");
    if (typed->text.empty()) {
        // Nothing was tried, so nothing counts towards the lockout.
        ShowMessage(UIManager::GetLocalizedText(WRONG_PASSWORD_KEY));
        return;
    }
    SetPanelInteractable(false);
    // The worker gets its own copy of the hash and a share of the typed text, so it reads no
    // member of this object. launch::async matters: a deferred task would never become ready for
    // the polling in Update.
    pendingCheck = std::async(std::launch::async, [hash = *passwordHash, typed] { return VerifyPassword(hash, typed->text); });
}

void BackdoorBehaviour::Update() {
    // Headless runs step a manual clock and are exact: there the answer comes on the
    // next frame however long the worker takes, not at a frame the machine's load picks.
    const engine::Engine* engine = engine::Engine::Instance();
    if (pendingCheck.valid() && engine && engine->Options().headless) pendingCheck.wait();
    // A wait of zero only polls, so the frame is not held up. get() leaves the future invalid,
    // which keeps the answer from being handled twice.
    if (pendingCheck.valid() && pendingCheck.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishCheck(pendingCheck.get());
    }
    if (lockedUntil) RefreshLockout();
}

void BackdoorBehaviour::FinishCheck(bool accepted) {
    if (accepted) {
        wrongTries = 0;
        SetPanelInteractable(true);
        ShowMessage("");
        engine::Log::Info(std::string("The designer password is right; loading ") + DESIGNER_SCENE_NAME + ".");
        if (sceneLoadTrigger) sceneLoadTrigger->LoadScene(DESIGNER_SCENE_NAME);
        return;
    }
    ++wrongTries;
    engine::Log::Warning("A wrong designer password was given (" + std::to_string(wrongTries) + " in a row).");
    // CheckPassword has already disabled the panel, and on this path it stays so; RefreshLockout
    // shows the countdown at once.
    if (wrongTries >= WRONG_TRIES_BEFORE_LOCKOUT) {
        lockedUntil = engine::Time::UnscaledTime() + LOCKOUT_SECONDS;
        engine::Log::Warning(engine::Format("The designer password panel refuses input for {0} s.", LOCKOUT_SECONDS));
        RefreshLockout();
        return;
    }
    SetPanelInteractable(true);
    ShowMessage(UIManager::GetLocalizedText(WRONG_PASSWORD_KEY));
}

void BackdoorBehaviour::RefreshLockout() {
    if (IsLockedOut()) {
        SetPanelInteractable(false);
        ShowMessage(engine::Format(UIManager::GetLocalizedText(LOCKOUT_KEY), LockoutSecondsLeft()));
        return;
    }
    // The time is over: clearing lockedUntil stops the calls from Update, and resetting wrongTries
    // gives the full number of tries again.
    lockedUntil.reset();
    wrongTries = 0;
    SetPanelInteractable(true);
    ShowMessage("");
}

void BackdoorBehaviour::SetPanelInteractable(bool interactable) {
    if (checktPasswordButton) checktPasswordButton->SetInteractable(interactable);
    if (passwordInputField) {
        if (!interactable) passwordInputField->DeactivateInputField();
        passwordInputField->SetInteractable(interactable);
    }
}

void BackdoorBehaviour::ShowMessage(const std::string& text) {
    // RefreshLockout calls this each frame while its seconds change far less often, so an equal
    // text is not set again.
    if (messageText && messageText->GetText() != text) messageText->SetText(text);
}
