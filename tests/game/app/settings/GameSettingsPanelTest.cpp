/*
 * Works the settings panel through its own widgets and checks what each change reaches: the
 * preference store, the audio mixer, the typewriter and the window. One fixture opens the panel
 * over the main menu, the other over a running story line; both build on GameWorld and register
 * the game's scenes. A test sets a slider, presses a button or injects a key, runs frames so that
 * animations and input are handled, then reads the result. The preference store, the language and
 * the input are shared static state, so a restart is played by saving, unloading the scenes and
 * reloading the store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/audio/AudioMixerController.h"
#include "app/mainmenu/MainMenuScene.h"
#include "app/mainmenu/TutorialMainMenu.h"
#include "app/settings/DisplayMode.h"
#include "app/settings/FullscreenKey.h"
#include "app/settings/GameSettingsPanel.h"
#include "app/settings/GameSettingsView.h"
#include "dialogue/text/Localization.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/support/GameWorld.h"
#include "support/LogCapture.h"
#include "ui/UIController.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayDefault.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/flow/ConversationState.h"
#include "engine/assets/Assets.h"
#include "story/StoryScene.h"
#include "ui/dialogue/DialogueContinueKeys.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UISubtitlePanel.h"
#include "ui/dialogue/UITypewriterEffect.h"

using engine::PreferenceStore;

namespace {

// A desktop window as far as the settings care: it only notes the fullscreen calls.
class SettingsPanelTestWindow final : public engine::IRenderBackend {
public:
    // Every requested mode in call order, so that a test can also notice a repeated or a missing
    // call, which the final mode alone would hide.
    std::vector<bool> calls;
    bool fullscreen = false;

    SDL_Renderer* Renderer() const override { return nullptr; }
    engine::TextureCache& Textures() override { return textures_; }
    int Width() const override { return 1920; }
    int Height() const override { return 1080; }
    void Present() override {}
    bool SaveLastFrame(const std::string&) override { return false; }
    const char* Name() const override { return "test window"; }
    bool HasWindow() const override { return true; }
    bool IsFullscreen() const override { return fullscreen; }
    // Accepts every request and keeps it, so IsFullscreen() answers with the last mode asked for.
    bool SetFullscreen(bool on) override {
        calls.push_back(on);
        fullscreen = on;
        return true;
    }

private:
    // Built without a renderer, in line with Renderer() returning null; it is here because
    // Textures() has to return a reference.
    engine::TextureCache textures_ {nullptr};
};

// The game's main menu with its settings pop-up open, on a fresh data folder, the first
// tour already seen.
struct GameSettingsPanelTest : GameWorld {
    // Both pointers are null until OpenSettings() and point into the loaded menu scene without
    // owning anything. Restart() unloads that scene and fills them again, so a widget pointer
    // copied before a restart must not be used after it.
    GameSettingsView* view = nullptr;
    UIOverlayDefault* overlay = nullptr;

    // Registers the scenes but loads none: a test that needs the panel calls OpenSettings()
    // itself, and the window test does without the menu.
    void SetUp() override {
        GameWorld::SetUp();
        RegisterGameScenes(scenes, engine::EngineOptions {});
    }

    // Runs whole frames of DT, so a length that is no multiple of DT is rounded up: with a DT of
    // 0.1, 0.25 seconds would take three frames, at t = 0, 0.1 and 0.2.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += DT) Frame();
    }
    // Loads the menu and opens the settings, as the settings button does.
    void OpenSettings() {
        // Has to be stored before the scene loads, so that the menu already finds the tour marked
        // as seen when it starts.
        PreferenceStore::SetInt(TutorialMainMenu::FIRST_TUTORIAL_KEY, 1);
        scenes.LoadScene(MainMenuScene::SCENE_NAME);
        Run(1.0f);
        view = scenes.FindObjectOfType<GameSettingsView>(true);
        ASSERT_NE(view, nullptr);
        // The cast checks that the panel sits in the default overlay type, which the tests need
        // for Show() and for the canvas. A failed ASSERT returns from this helper, which is why it
        // has to be void.
        overlay = dynamic_cast<UIOverlayDefault*>(view->overlay);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->gameObject()->Name(), GameSettingsPanel::OBJECT_NAME);
        overlay->Show(true);
        Run(0.5f);
    }
    // The game closed and started again: the scenes and the in-memory preferences go,
    // the preference file stays.
    void Restart() {
        // The save must come first: Reload() drops what is only in memory, so a value not yet in
        // the file would be lost and the panel would open on its default.
        ASSERT_TRUE(PreferenceStore::Save());
        scenes.UnloadAll();
        PreferenceStore::Reload();
        OpenSettings();
    }
    float MixerDecibels(const char* parameter) const {
        // Starts as NaN, which equals no number: if the mixer does not know the parameter, the
        // caller's comparison fails too instead of passing on a leftover value.
        float decibels = NAN;
        EXPECT_TRUE(view->audioMixerController->audioMixer->GetFloat(parameter, decibels));
        return decibels;
    }
    UIDialog_AskConfirm* OpenAsk() const {
        for (UIDialog_AskConfirm* ask : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
            // Dialog objects can exist without being shown, so the one that counts is the first
            // that is active together with its parents. With no dialog open the result is null,
            // and callers assert on it.
            if (ask->gameObject()->ActiveInHierarchy()) return ask;
        }
        return nullptr;
    }
    // Sets every value of the panel away from its default, through its widgets.
    void ChooseNonDefaults() {
        // Both reading sliders hold steps, not the stored unit. A speed of 60 is first turned into
        // its step, and position 3 of the delay slider stores 1.5, half a second per step.
        view->textSpeedSlider->SetValue(static_cast<float>(GameSettingsView::TextSpeedStep(60)));
        view->autoDelaySlider->SetValue(3.0f); // 1.5 s
        // Slider 0 is the music volume and slider 1 the effects volume, both linear from 0 to 1.
        // The two values differ so that swapped channels would show up.
        view->audioMixerController->audioSliders[0]->SetValue(0.5f);
        view->audioMixerController->audioSliders[1]->SetValue(0.25f);
    }
};

} // namespace

TEST_F(GameSettingsPanelTest, TheSliderStepsRunFromTenToAHundredAndTwentyThenInstant) {
    EXPECT_EQ(GameSettingsView::TextSpeedAtStep(0), ReadingSettings::MIN_TEXT_SPEED);
    // The last step is the instant one, so the highest real speed sits one before it, at the step
    // count minus two.
    EXPECT_EQ(GameSettingsView::TextSpeedAtStep(GameSettingsView::TextSpeedSteps() - 2), ReadingSettings::MAX_TEXT_SPEED);
    EXPECT_EQ(GameSettingsView::TextSpeedAtStep(GameSettingsView::TextSpeedSteps() - 1), ReadingSettings::INSTANT_TEXT_SPEED);
    // Step to speed and back must return the same step; otherwise the slider would jump when the
    // panel is opened again on a stored value.
    for (int step = 0; step < GameSettingsView::TextSpeedSteps(); ++step) {
        EXPECT_EQ(GameSettingsView::TextSpeedStep(GameSettingsView::TextSpeedAtStep(step)), step);
    }
    // The loop above feeds in exact steps only, while a stored speed can be any number: 33 has to
    // land on the same position as 35.
    EXPECT_EQ(GameSettingsView::TextSpeedStep(33), GameSettingsView::TextSpeedStep(35)) << "a speed between steps shows at the nearest";
}

TEST_F(GameSettingsPanelTest, EveryValueIsStoredAtOnceAndReadAgainAfterARestart) {
    OpenSettings();
    ChooseNonDefaults();
    // Read straight from the store, before any save and without closing the panel: moving the
    // slider has to be enough to store the value.
    EXPECT_EQ(PreferenceStore::GetInt(ReadingSettings::TEXT_SPEED_KEY), 60);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat(ReadingSettings::AUTO_ADVANCE_DELAY_KEY), 1.5f);
    // The slider and the preference hold a linear volume, the mixer holds decibels, so the
    // expected value goes through the same conversion.
    EXPECT_FLOAT_EQ(MixerDecibels(AudioMixerController::MUSIC_VOLUME), AudioMixerController::ToDecibels(0.5f));
    EXPECT_EQ(view->textSpeedValue->GetText(), "60 characters/s");
    EXPECT_EQ(view->autoDelayValue->GetText(), "1.5 s");
    EXPECT_FLOAT_EQ(view->previewTypewriter->charactersPerSecond, 60.0f) << "the preview types at the new speed";

    // From here on the view is a new object filled from the preference file, so the checks below
    // read what was loaded and not what the widgets still remembered.
    Restart();
    EXPECT_FLOAT_EQ(view->textSpeedSlider->Value(), static_cast<float>(GameSettingsView::TextSpeedStep(60)));
    EXPECT_FLOAT_EQ(view->autoDelaySlider->Value(), 3.0f);
    EXPECT_FLOAT_EQ(view->audioMixerController->audioSliders[0]->Value(), 0.5f);
    EXPECT_FLOAT_EQ(view->audioMixerController->audioSliders[1]->Value(), 0.25f);
    // No slider has been moved since the restart, so this level can only come from the stored
    // volume being applied to the mixer on start.
    EXPECT_FLOAT_EQ(MixerDecibels(AudioMixerController::SFX_VOLUME), AudioMixerController::ToDecibels(0.25f));
    EXPECT_EQ(view->textSpeedValue->GetText(), "60 characters/s");
    EXPECT_EQ(view->autoDelayValue->GetText(), "1.5 s");
    EXPECT_FLOAT_EQ(view->previewTypewriter->charactersPerSecond, 60.0f);
}

TEST_F(GameSettingsPanelTest, ResetAsksFirstThenRestoresAndAppliesEveryDefault) {
    OpenSettings();
    ChooseNonDefaults();
    // Moves the speed on from 60 to the last step, which also covers the text shown in place of a
    // number. The cancel check below relies on this value being unlike the default.
    view->textSpeedSlider->SetValue(static_cast<float>(GameSettingsView::TextSpeedSteps() - 1));
    EXPECT_EQ(view->textSpeedValue->GetText(), "Instant");

    // Cancelled: nothing changes.
    view->resetButton->OnClick().Invoke();
    Run(0.5f);
    UIDialog_AskConfirm* ask = OpenAsk();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mainText->GetText(), "Reset every setting to its default value?");
    ask->cancelButton->OnClick().Invoke();
    // Gives the cancelled dialog time to close, so that the next OpenAsk() finds the new question
    // and not the old one on its way out.
    Run(1.0f);
    EXPECT_EQ(ReadingSettings::TextSpeed(), ReadingSettings::INSTANT_TEXT_SPEED);

    view->resetButton->OnClick().Invoke();
    Run(0.5f);
    // Looked up again because the pointer from the first question need not belong to the dialog
    // that is open now.
    ask = OpenAsk();
    ASSERT_NE(ask, nullptr);
    ask->confirmButton->OnClick().Invoke();
    Run(1.0f);
    EXPECT_EQ(ReadingSettings::TextSpeed(), ReadingSettings::DEFAULT_TEXT_SPEED);
    EXPECT_FLOAT_EQ(ReadingSettings::AutoAdvanceDelay(), ReadingSettings::DEFAULT_AUTO_ADVANCE_DELAY);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat(AudioMixerController::MUSIC_VOLUME), 1.0f);
    // A full linear volume of 1 is 0 decibels, so the mixer passes the sound unchanged.
    EXPECT_FLOAT_EQ(MixerDecibels(AudioMixerController::MUSIC_VOLUME), 0.0f);
    EXPECT_FLOAT_EQ(MixerDecibels(AudioMixerController::SFX_VOLUME), 0.0f);
    // The fallback of -1 tells a stored 0 from a missing key: the reset has to write the default,
    // not just remove the old value.
    EXPECT_EQ(PreferenceStore::GetInt(DisplayMode::FULLSCREEN_KEY, -1), 0);
    // The store and the mixer are right by now; these lines check that the open panel follows,
    // since its widgets would otherwise keep showing the values from before the reset.
    EXPECT_FLOAT_EQ(view->textSpeedSlider->Value(), static_cast<float>(GameSettingsView::TextSpeedStep(ReadingSettings::DEFAULT_TEXT_SPEED)));
    EXPECT_FLOAT_EQ(view->autoDelaySlider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(view->audioMixerController->audioSliders[0]->Value(), 1.0f);
    EXPECT_EQ(view->textSpeedValue->GetText(), "30 characters/s");
    EXPECT_EQ(view->autoDelayValue->GetText(), "0 s");
    EXPECT_FLOAT_EQ(view->previewTypewriter->charactersPerSecond, 30.0f);
    EXPECT_TRUE(view->previewTypewriter->IsPlaying()) << "the preview types again at the restored speed";
}

TEST_F(GameSettingsPanelTest, TheBackKeyClosesThePanelAndTheLanguageRewritesItsValues) {
    OpenSettings();
    // The back key acts on the overlay stack, so the panel has to be on top of it for the second
    // half of this test to mean anything.
    ASSERT_EQ(UIManager::Instance()->PeekOverlay(), overlay);
    // Switched while the panel is open. The numbers stay at the defaults, 30 and 0, so a change in
    // the texts can only come from the language.
    dialogue::Localization::SetLanguage("zh-TW");
    Frame();
    EXPECT_EQ(view->textSpeedValue->GetText(), "每秒 30 字");
    EXPECT_EQ(view->autoDelayValue->GetText(), "0 秒");
    EXPECT_EQ(view->previewTypewriter->FullText(), "夜班開始了，門口的霓虹招牌一閃一閃地亮起來。");

    engine::Input::InjectBackKey();
    Run(1.0f);
    EXPECT_EQ(UIManager::Instance()->PeekOverlay(), nullptr);
    // Leaving the stack and leaving the screen are checked apart: a panel could stop taking keys
    // and still be drawn over the menu.
    EXPECT_FALSE(overlay->canvas->Enabled());
}

TEST_F(GameSettingsPanelTest, TheFullscreenSwitchShowsOnlyWhereThereIsAWindow) {
    OpenSettings();
    // ActiveSelf() reads the row's own switch, so the answer does not depend on whether the panel
    // around it is shown.
    EXPECT_FALSE(view->fullscreenRow->ActiveSelf()) << "headless: no window to switch";
}

TEST_F(GameSettingsPanelTest, FullscreenGoesToTheWindowAndIsRememberedWithoutOne) {
    SettingsPanelTestWindow window;
    DisplayMode::SetFullscreen(true, &window);
    // Starting from fullscreen, the two toggles go to windowed and back, which gives the calls
    // true, false, true and leaves 1 in the store.
    DisplayMode::ToggleFullscreen(&window);
    DisplayMode::ToggleFullscreen(&window);
    EXPECT_EQ(window.calls, (std::vector<bool> {true, false, true}));
    EXPECT_EQ(PreferenceStore::GetInt(DisplayMode::FULLSCREEN_KEY), 1);

    // The next run puts its window in the stored mode.
    SettingsPanelTestWindow nextRun;
    DisplayMode::ApplyStored(&nextRun);
    EXPECT_TRUE(nextRun.fullscreen);

    // Headless: only remembered, and nothing breaks.
    DisplayMode::ToggleFullscreen(nullptr);
    // The stored value was 1, so a toggle without a window has to work from the store to arrive at
    // 0.
    EXPECT_EQ(PreferenceStore::GetInt(DisplayMode::FULLSCREEN_KEY), 0);
    DisplayMode::ApplyStored(nullptr);

    // Text under a key that should hold 0 or 1, as a preference file edited by hand might have.
    // Reading it has to fall back to windowed and say so in the log.
    PreferenceStore::SetString(DisplayMode::FULLSCREEN_KEY, "yes");
    // Has to exist before the read below, because the warning is logged during that read.
    testing_support::LogCapture log;
    EXPECT_FALSE(DisplayMode::StoredFullscreen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The stored setting FULLSCREEN is neither 0 nor 1; the game opens in a window."));
}

TEST_F(GameSettingsPanelTest, F11TogglesFullscreenInAnyScene) {
    OpenSettings();
    std::vector<bool> announced;
    engine::Connection connection = DisplayMode::OnChanged().Subscribe([&announced](bool on) { announced.push_back(on); });
    // Each press gets a frame of its own, so that the three are handled as three toggles and not
    // as one.
    FullscreenKey::InjectPress();
    Frame();
    FullscreenKey::InjectPress();
    Frame();
    FullscreenKey::InjectPress();
    Frame();
    // From windowed, three presses give on, off, on. The odd count ends in a mode unlike the
    // first, so the switch and the stored value below cannot be right by standing still.
    EXPECT_EQ(announced, (std::vector<bool> {true, false, true}));
    EXPECT_TRUE(view->fullscreenToggle->IsOn()) << "the panel's switch follows the key";
    EXPECT_EQ(PreferenceStore::GetInt(DisplayMode::FULLSCREEN_KEY), 1);
}

namespace {

// The game's story scene (CP01_SE01) as the game builds it, showing its first line.
struct StorySettingsPanelTest : GameWorld {
    void SetUp() override {
        GameWorld::SetUp();
        engine::EngineOptions options;
        options.gameFlags["--chapter"] = "CP01_SE01";
        RegisterGameScenes(scenes, options);
        scenes.LoadScene(StoryScene::SCENE_NAME);
        dialogue::DialogueSystem& system = dialogue::DialogueManager::Instance();
        // The conversation becomes active some frames after the scene load, so assets and frames
        // are advanced until it does. The limit of 100 keeps a story that never starts from
        // hanging the run; the test's first assertion then reports it.
        for (int i = 0; i < 100 && !system.IsConversationActive(); ++i) {
            engine::Assets::Update();
            Frame();
        }
    }
    void TearDown() override {
        // Drops injected keys that no frame has taken, so that they do not reach the next test.
        engine::Input::Reset();
        GameWorld::TearDown();
    }
};

} // namespace

TEST_F(StorySettingsPanelTest, ThePanelLiesOverTheLineAndTakesTheKeysWhileOpen) {
    dialogue::DialogueSystem& system = dialogue::DialogueManager::Instance();
    ASSERT_NE(system.CurrentConversationState(), nullptr);
    auto* view = scenes.FindObjectOfType<GameSettingsView>(true);
    auto* dialoguePanel = scenes.FindObjectOfType<UIDialoguePanel>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dialoguePanel, nullptr);
    // On a canvas of its own drawn over the dialogue panel's (and the story's controls).
    auto rootCanvas = [](engine::GameObject* object) {
        // Climbs to the top of the tree and overwrites the result at each canvas, so the outermost
        // one wins: for a canvas B inside a canvas A it returns A. Without any canvas on the way
        // the result is null.
        engine::Canvas* root = nullptr;
        for (engine::Transform* at = object->transform(); at; at = at->Parent()) {
            if (auto* canvas = at->gameObject()->GetComponent<engine::Canvas>()) root = canvas;
        }
        return root;
    };
    engine::Canvas* own = rootCanvas(view->gameObject());
    engine::Canvas* story = rootCanvas(dialoguePanel->gameObject());
    // Comes before the order check: with one shared root both sort orders would be the same
    // number, and two nulls would be dereferenced.
    ASSERT_NE(own, story);
    EXPECT_GT(own->SortOrder(), story->SortOrder());

    view->overlay->Show(true);
    Frames(3);
    // A copy of the text, so that it can still be compared after the conversation state has
    // changed.
    const std::string line = system.CurrentConversationState()->subtitle.formattedText;
    // Space while the panel is open is no continue of the line behind it.
    DialogueContinueKeys::InjectPress();
    Frames(2);
    // A second press, since a single one might merely finish the typing of a line and leave the
    // text the same even if the key got through.
    DialogueContinueKeys::InjectPress();
    Frames(2);
    EXPECT_EQ(system.CurrentConversationState()->subtitle.formattedText, line);

    // A speed chosen in the panel reaches the story's typewriter and the runtime's reading time.
    view->textSpeedSlider->SetValue(static_cast<float>(GameSettingsView::TextSpeedStep(90)));
    // Read without running a frame in between: the new speed has to arrive during SetValue()
    // itself, both at the typewriter and in the dialogue settings.
    EXPECT_FLOAT_EQ(dialoguePanel->subtitlePanel->typewriter->charactersPerSecond, 90.0f);
    EXPECT_FLOAT_EQ(system.GetSettings().subtitleTiming.charactersPerSecond, 90.0f);

    engine::Input::InjectBackKey();
    Frames(6);
    // The panel was the only overlay, so closing it leaves the stack empty.
    EXPECT_EQ(UIManager::Instance()->PeekOverlay(), nullptr);
    EXPECT_EQ(system.CurrentConversationState()->subtitle.formattedText, line) << "the back key closed only the panel";
}
