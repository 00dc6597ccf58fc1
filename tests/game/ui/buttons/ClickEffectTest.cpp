/*
 * Presses and releases one button through simulated pointers and checks the scale animation, the
 * click sound and the press signals that follow. The fixture puts the button and its effect on one
 * object and a controller on another; the controller holds the sound for each category, and the
 * effect's category picks among them. Down, Up and Step each run frames, so a test reaches a point
 * in the 0.2 s animation by adding up the frame times it passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/buttons/ButtonTestWorld.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/buttons/UIButtonClickEffect.h"
#include "ui/buttons/UIButtonController.h"

using engine::LogLevel;

namespace {

constexpr engine::Vector2 AT{200, 150};

// The controller is given models for two categories only. MainMenu_Core has none, which the
// missing-sound test depends on. The closing Step runs a frame before a test sends its first
// press.
struct ClickEffectTest : ButtonTestWorld {
    AdvancedButton* button = nullptr;
    UIButtonClickEffect* effect = nullptr;
    UIButtonController* controller = nullptr;
    engine::AudioClipPtr click = Clip("Click", 0.2f);
    engine::AudioClipPtr back = Clip("Back", 0.2f);

    void SetUp() override {
        ButtonTestWorld::SetUp();
        engine::GameObject* object = Widget("Button");
        button = object->AddComponent<AdvancedButton>();
        effect = object->AddComponent<UIButtonClickEffect>();
        // Ten percent takes the pressed scale from 1.0 to 1.1, the peak the tests compare with.
        effect->scalePercentage = 10.0f;
        effect->scaleDuration = 0.2f;
        controller = scene->CreateGameObject("Buttons")->AddComponent<UIButtonController>();
        controller->uIButtonClickEffectModels = {Model(UIButtonCategory::Default, click),
                                                 Model(UIButtonCategory::Default_UI_Back, back)};
        Step();
    }
    static std::shared_ptr<const UIButtonClickEffectModel> Model(UIButtonCategory category, engine::AudioClipPtr clip) {
        auto model = std::make_shared<UIButtonClickEffectModel>();
        model->uIButtonCategory = category;
        model->clickSound = std::move(clip);
        return model;
    }
    float Scale() const { return button->transform()->LocalScale().x; }
};

} // namespace

TEST_F(ClickEffectTest, APressGrowsTheButtonOverTheDurationAndTheReleaseShrinksItBack) {
    // A tween made during a frame's updates already plays that frame's time.
    Down(AT, 0, 0.05f);
    // The press frame already counted 0.05 s, so this reaches 0.15 s of 0.2 s and the growth must
    // still be under way; the next 0.05 s completes it.
    Step(0.1f);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_LT(Scale(), 1.1f);
    Step(0.05f);
    EXPECT_FLOAT_EQ(Scale(), 1.1f) << "0.2 s after the press";
    // The release frame plays 0.1 s, half of the shrink, and the following 0.1 s finishes it.
    Up(AT, 0, 0.1f);
    EXPECT_LT(Scale(), 1.1f);
    EXPECT_GT(Scale(), 1.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Plays("Click"), 1);
}

TEST_F(ClickEffectTest, PressingAgainFirstSnapsTheRunningAnimationToItsEnd) {
    std::vector<float> seen;
    Down(AT, 0, 0.05f);
    // Only 0.1 s of the 0.2 s growth has played here, so a scale of 1.1 at the release can only
    // come from completing the tween early.
    Step(0.05f);
    // Subscribed after the effect, so it sees the scale the effect left.
    engine::Connection up = button->OnUp().Subscribe([&] { seen.push_back(Scale()); });
    // Subscribed after the first press, so the list receives just the later release and press, in
    // that order.
    engine::Connection down = button->OnDown().Subscribe([&] { seen.push_back(Scale()); });
    Up(AT, 0, 0.05f);
    Down(AT, 0, 0.05f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 1.1f) << "the growth was completed at the release";
    EXPECT_FLOAT_EQ(seen[1], 1.0f) << "the shrink was completed at the next press";
}

TEST_F(ClickEffectTest, TheAnimationRunsOnUnscaledTime) {
    // A growth driven by scaled time would stay at 1.0 here; 0.3 s of unscaled time is more than
    // the 0.2 s it needs. The scale is static state, hence the reset to 1 at the end.
    engine::Time::SetTimeScale(0.0f);
    Down(AT);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1.1f) << "buttons answer while the game is paused";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ClickEffectTest, WithoutAScalePercentageTheButtonStaysButStillSounds) {
    // Changed after the fixture's first frame, so the effect has to use the current value when the
    // press comes.
    effect->scalePercentage = 0.0f;
    Down(AT);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Up(AT);
    Step();
    EXPECT_EQ(Plays("Click"), 1);
}

TEST_F(ClickEffectTest, EachCategoryHasItsOwnSoundAndAMissingOneOnlyWarnsOncePerClick) {
    effect->uIButtonCategory = UIButtonCategory::Default_UI_Back;
    Click(AT);
    Step();
    EXPECT_EQ(Plays("Back"), 1);
    EXPECT_EQ(Plays("Click"), 0);

    // Capturing starts after the click that found its sound, so only the two clicks without a
    // model are counted. Both must warn, and neither may fall back on the earlier Back sound.
    testing_support::LogCapture log;
    effect->uIButtonCategory = UIButtonCategory::MainMenu_Core;
    Click(AT);
    Click(AT);
    Step();
    const std::string warning = "No UIButtonClickEffectModel with key[MainMenu_Core] found. You probably need to add new "
                                "UIButtonClickEffectModel. ";
    int warnings = 0;
    for (const std::string& line : log.Texts(LogLevel::Warning)) warnings += line == warning ? 1 : 0;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(Plays("Back"), 1);
}

TEST_F(ClickEffectTest, OnlyAnInteractableButtonAndThePrimaryPointerReportPresses) {
    int downs = 0, ups = 0;
    engine::Connection down = button->OnDown().Subscribe([&] { ++downs; });
    engine::Connection up = button->OnUp().Subscribe([&] { ++ups; });
    Down(AT, 0);
    Down(AT, 1); // a second finger on the same button
    Up(AT, 1);
    Up(AT, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // Lets the shrink finish, so the later check for scale 1.0 measures only the click on the
    // non-interactable button. The plays so far are kept as a baseline for the same reason.
    Step(0.3f);
    const int clicks = Plays("Click");
    button->SetInteractable(false);
    Click(AT);
    Step(0.3f);
    EXPECT_EQ(downs, 1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Plays("Click"), clicks) << "a button that is not interactable does not click";
}

TEST_F(ClickEffectTest, ADisabledEffectLeavesTheButtonAtItsNormalSize) {
    Down(AT);
    Step(0.1f);
    // Disabled in the middle of a press. The scale must return to 1.0 without waiting for a
    // release.
    effect->SetEnabled(false);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Up(AT);
    EXPECT_EQ(Plays("Click"), 0) << "no click is announced while disabled";
}

TEST_F(ClickEffectTest, AClickIsSilentWithoutTheGamesAudio) {
    // The player is static and outlives the test, so the installed one is kept and put back.
    UIButtonController::SFXPlayer installed = UIButtonController::GetSFXPlayer();
    UIButtonController::SetSFXPlayer(nullptr);
    Click(AT);
    Step();
    EXPECT_EQ(Plays("Click"), 0);
    UIButtonController::SetSFXPlayer(installed);
}
