/*
 * Checks the hidden way from the main menu to the designer scene: eight logo taps show a button,
 * the button opens a password panel, and the right password loads the scene. Each test calls Build
 * with the hash it wants before it touches `backdoor`, then raises clicks straight on the button
 * events. The two-second reveal and the thirty-second lockout are counted in stepped frames of 0.1
 * s. Only the password check runs on a worker, and Confirm waits for that in wall-clock time.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/GameSceneServices.h"
#include "app/designer/BackdoorPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "game/support/GameWorld.h"
#include "support/LogCapture.h"
#include "tools/designer/BackdoorBehaviour.h"
#include "ui/UIOverlay.h"
#include "ui/UIStyle.h"

namespace {

constexpr const char* BACKDOOR_TEST_PASSWORD = "lantern at dusk";

// A hash of the test password made with the library's smallest limits, so the tests do
// not wait on the real setting's deliberately slow hash.
std::string BackdoorTestHash() {
    // sodium_init returns 1 when the library is already set up, so a repeated call in one process
    // must pass too.
    EXPECT_GE(sodium_init(), 0);
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(hash, BACKDOOR_TEST_PASSWORD, std::char_traits<char>::length(BACKDOOR_TEST_PASSWORD),
                                crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
              0);
    return hash;
}

// The entrance on a bare menu: a logo, the prefab, and a stand-in designer scene that
// notes when it is loaded.
struct BackdoorBehaviourTest : GameWorld {
    BackdoorBehaviour* backdoor = nullptr;
    bool designerSceneLoaded = false;

    // The closing Frame steps the menu's load before Build asks for the active scene.
    void SetUp() override {
        GameWorld::SetUp();
        // The app's services, for the overlay stack the panel opens on.
        scenes.RegisterScene("Menu", [](engine::Scene& scene) { GameSceneServices::Build(scene); });
        scenes.RegisterScene(BackdoorBehaviour::DESIGNER_SCENE_NAME, [this](engine::Scene&) { designerSceneLoaded = true; });
        scenes.LoadScene("Menu");
        Frame();
    }
    // A string becomes the hash under test; nullopt leaves the shipped setting in use. The hash is
    // assigned before the Frame, so the behaviour has it when it is first stepped.
    void Build(std::optional<std::string> hash) {
        engine::Scene* scene = scenes.ActiveScene();
        engine::GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform* logo = UIStyle::AddRect(canvas->transform(), "Logo", {-560.0f, 300.0f}, {700.0f, 160.0f});
        backdoor = BackdoorPrefab::Build(*scene, logo);
        backdoor->passwordHash = std::move(hash);
        Frame();
    }
    void TapLogo(int times) {
        for (int i = 0; i < times; ++i) backdoor->mainMenuButton->OnClick().Invoke();
    }
    bool DesignButtonShown() const { return backdoor->designButton->gameObject()->ActiveSelf(); }
    // The frames have zero length, so waiting for the worker uses up none of the lockout's thirty
    // seconds. The last Frame gives the behaviour one more step after the check has ended.
    void Confirm(const std::string& password) {
        backdoor->passwordInputField->SetText(password);
        backdoor->checktPasswordButton->OnClick().Invoke();
        // The check runs on a worker; frames go on while it does.
        for (int i = 0; i < 2000 && backdoor->IsChecking(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(0.0f);
        }
        Frame(0.0f);
    }
    // Through the loader's transitions (a few seconds of real time).
    void WaitForLoad() {
        // Frames() would not do here: it belongs to HeadlessWorld and calls that struct's own
        // Frame, without the SetRealtime step the transitions run on. The limit is 100 frames of
        // 0.1 s, so 10 s.
        for (int i = 0; i < 100 && !designerSceneLoaded; ++i) Frame();
    }
    std::string Message() const { return backdoor->messageText->GetText(); }
};

// 19 frames make 1.9 s and two more make 2.1 s, either side of the limit. In the second half, 15
// frames after the renewed taps the button is 3.0 s from its first reveal but 1.5 s from the
// second, so it shows only if the time started again.
TEST_F(BackdoorBehaviourTest, EightTapsRevealTheDesignButtonForTwoSecondsEachTime) {
    Build(BackdoorTestHash());
    TapLogo(7);
    Frame();
    EXPECT_FALSE(DesignButtonShown()) << "seven taps do nothing";
    TapLogo(1);
    EXPECT_TRUE(DesignButtonShown());
    // The count is back at zero after the reveal, so the next one takes a full eight taps.
    EXPECT_EQ(backdoor->MainMenuButtonClickCount(), 0);
    Frames(19);
    EXPECT_TRUE(DesignButtonShown()) << "still shown just before 2 s";
    Frames(2);
    EXPECT_FALSE(DesignButtonShown()) << "hidden 2 s later";

    TapLogo(8);
    EXPECT_TRUE(DesignButtonShown()) << "eight more taps reveal it again";
    Frames(15);
    // Eight taps while shown start a fresh 2 s.
    TapLogo(8);
    Frames(15);
    EXPECT_TRUE(DesignButtonShown());
    Frames(6);
    EXPECT_FALSE(DesignButtonShown());
}

TEST_F(BackdoorBehaviourTest, TheDesignButtonOpensThePasswordPanelWhichShowsDots) {
    Build(BackdoorTestHash());
    TapLogo(8);
    backdoor->designButton->OnClick().Invoke();
    Frames(5);
    EXPECT_TRUE(backdoor->internalPanelUIOverlay->IsTopOverlay());
    backdoor->passwordInputField->SetText("abc");
    EXPECT_EQ(backdoor->passwordInputField->DisplayText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
}

TEST_F(BackdoorBehaviourTest, OnlyTheRightPasswordLoadsTheDesignerScene) {
    Build(BackdoorTestHash());
    struct Case {
        const char* password;
        bool loads;
    };
    // The wrong rows differ by a word, by the case of one letter and by a trailing space, so
    // nothing may be trimmed or folded before the check. Four of them stay below the five that
    // lock the panel.
    for (const Case& c : {Case {"", false}, Case {"lantern at dawn", false}, Case {"Lantern at dusk", false},
                          Case {"lantern at dusk ", false}, Case {BACKDOOR_TEST_PASSWORD, true}}) {
        designerSceneLoaded = false;
        Confirm(c.password);
        WaitForLoad();
        EXPECT_EQ(designerSceneLoaded, c.loads) << "'" << c.password << "'";
        // The menu, and the entrance with it, is gone once the designer scene has loaded.
        if (designerSceneLoaded) break;
        EXPECT_EQ(Message(), "Wrong password") << "'" << c.password << "'";
        EXPECT_EQ(backdoor->passwordInputField->Text(), "") << "the typed text is not kept";
    }
}

TEST_F(BackdoorBehaviourTest, FiveWrongPasswordsLockThePanelForThirtySeconds) {
    Build(BackdoorTestHash());
    for (int i = 0; i < BackdoorBehaviour::WRONG_TRIES_BEFORE_LOCKOUT; ++i) Confirm("guess " + std::to_string(i));
    ASSERT_TRUE(backdoor->IsLockedOut());
    EXPECT_EQ(Message(), "Too many tries. Try again in 30 s");
    EXPECT_FALSE(backdoor->checktPasswordButton->IsInteractable());
    EXPECT_FALSE(backdoor->passwordInputField->IsInteractable());

    // Even the right password is refused while locked.
    Confirm(BACKDOOR_TEST_PASSWORD);
    Frames(3);
    EXPECT_FALSE(designerSceneLoaded);
    Frames(100);
    // 103 frames have passed since the lock, 10.3 s, which leaves 19.7 s, shown rounded up as 20.
    EXPECT_EQ(Message(), "Too many tries. Try again in 20 s") << "the count-down follows the time left";

    Frames(200);
    EXPECT_FALSE(backdoor->IsLockedOut());
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(backdoor->checktPasswordButton->IsInteractable());
    // The tries start again from none: one wrong password does not lock again.
    Confirm("one more guess");
    EXPECT_FALSE(backdoor->IsLockedOut());
    Confirm(BACKDOOR_TEST_PASSWORD);
    WaitForLoad();
    EXPECT_TRUE(designerSceneLoaded);
}

TEST_F(BackdoorBehaviourTest, AMissingOrMalformedHashTurnsTheEntranceOffWithOneLine) {
    for (const std::optional<std::string>& hash : {std::optional<std::string>(""), std::optional<std::string>("plain text"),
                                                   std::optional<std::string>("$argon2id$v=19$broken")}) {
        // Each pass adds another entrance to the same scene, but the capture is new, so the count
        // of one also shows that the earlier entrances do not warn again.
        testing_support::LogCapture log;
        Build(hash);
        EXPECT_FALSE(backdoor->IsEntranceEnabled());
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << *hash;
        TapLogo(8);
        EXPECT_FALSE(DesignButtonShown()) << *hash;
    }
}

TEST_F(BackdoorBehaviourTest, TheShippedSettingHoldsAUsableHash) {
    testing_support::LogCapture log;
    Build(std::nullopt);
    EXPECT_TRUE(backdoor->IsEntranceEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "The house adverts need no integration validation."));
}

} // namespace
