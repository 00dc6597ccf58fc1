/*
 * Checks the story visual camera: its size on different screens, its black fades, its
 * post-processing look and its shakes. Build creates the camera with a list of effect models, and
 * the tests then call it and step time. Fades are read from the alpha of one screen sprite, where
 * 1 is black and 0 is clear. Switching an effect uses the same sprite, so a look change also sets
 * off a fade.
 */
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/cameras/StoryStageWorld.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/cameras/StoryCameraPrefabs.h"
#include "story/cameras/StoryVisualCamera.h"
#include "support/LogCapture.h"

using engine::Vector3;
using Effect = StoryVisualCamera::PostProcessEffect;

namespace {
constexpr float VISUAL_EPS = 1e-4f;
}

struct VisualCameraTest : StoryStageWorld {
    StoryVisualCamera* visual = nullptr;

    // Without an argument the camera knows the flashback look only; an empty list gives one that
    // knows no look.
    void Build(std::vector<std::shared_ptr<const CameraPostProcessEffectModel>> effects = {
                   StoryCameraPrefabs::FlashbackModel()}) {
        visual = StoryCameraPrefabs::BuildVisualCamera(*scene, nullptr, std::move(effects));
    }
    float FadeAlpha() const { return visual->fadeScreenSpriteRenderer->GetColor().a; }
};

TEST_F(VisualCameraTest, CreationWidensNarrowScreensAndSwitchesTheVolumeOff) {
    struct Case {
        int width, height;
        float size;
    };
    // The reverse of the scene camera's rule: a wider screen keeps 5.4 and a narrower one enlarges
    // the view, so 1440x1080 gives 5.4 * 1.778 / 1.333 = 7.2 and the design width stays visible.
    for (Case c : {Case{1920, 1080, 5.4f}, Case{2400, 1080, 5.4f},
                   Case{1440, 1080, 5.4f * (16.0f / 9.0f) / (1440.0f / 1080.0f)}}) {
        engine::Screen::SetSize(c.width, c.height);
        Build();
        // Checked without stepping a frame, so the size has to be right as soon as the camera is
        // built.
        EXPECT_NEAR(visual->MainCamera()->OrthographicSize(), c.size, VISUAL_EPS) << c.width;
        EXPECT_FALSE(visual->postProcessVolume->Enabled());
    }
}

TEST_F(VisualCameraTest, FadesRunFromOpaqueToClearAndBackOverTheirTime) {
    Build();
    visual->FadeIn(1.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    // Setting both alphas to 1 leaves only the colour channels to compare.
    EXPECT_EQ(visual->fadeScreenSpriteRenderer->GetColor().WithAlpha(1.0f), engine::Color::Black()) << "colour kept";
    // Seven of the eight 0.125 s steps, so the fade must not have finished yet.
    Run(0.875f);
    EXPECT_GT(FadeAlpha(), 0.0f);
    Frame(STEP);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);

    visual->FadeOut(0.5f);
    // A fade-out starts from clear at the call itself, before any frame runs.
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    Run(0.375f);
    EXPECT_LT(FadeAlpha(), 1.0f);
    Frame(STEP);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);

    // Negative times count as 0: done on the next step.
    visual->FadeIn(-3.0f);
    Frame();
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(VisualCameraTest, AFadeInDuringAFadeOutGoesBlackFirstThenClears) {
    Build();
    visual->FadeOut(1.0f);
    Run(0.25f);
    // Makes sure the fade-out is still running; a finished one would not exercise the
    // interruption.
    ASSERT_LT(FadeAlpha(), 1.0f);
    visual->FadeIn(1.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    // The old fade-out had 0.75 s left, so if it were still alive it would fight the new fade
    // within this second.
    Run(1.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f) << "the completed fade-out does not come back";
}

TEST_F(VisualCameraTest, FlashbackTurnsTheLookOnWithAFadeAndNoneTurnsItOff) {
    Build();
    visual->StartPostProcessEffect(Effect::FLASH_BACK);
    EXPECT_TRUE(visual->postProcessVolume->Enabled());
    EXPECT_TRUE(visual->postProcessLayer->Enabled());
    // Stops the test here on a null profile, which the next line dereferences.
    ASSERT_NE(visual->postProcessVolume->Profile(), nullptr);
    EXPECT_NEAR(visual->postProcessVolume->Profile()->saturation, 0.35f, VISUAL_EPS);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_EQ(visual->CurrentEffect(), Effect::FLASH_BACK);
    Run(1.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);

    visual->StartPostProcessEffect(Effect::NONE);
    EXPECT_FALSE(visual->postProcessVolume->Enabled());
    EXPECT_FALSE(visual->postProcessLayer->Enabled());
    // Turning the look off also starts from black, which hides the switch just as turning it on
    // does.
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_EQ(visual->CurrentEffect(), Effect::NONE);
}

TEST_F(VisualCameraTest, AnEffectWithoutAModelIsWarnedAboutAndLeavesTheCurrentLook) {
    // The braces pass an empty list and replace the default argument, so no model exists for the
    // flashback.
    Build({});
    testing_support::LogCapture log;
    visual->StartPostProcessEffect(Effect::FLASH_BACK);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cannot find camera post process effect: FLASH_BACK"));
    EXPECT_FALSE(visual->postProcessVolume->Enabled());
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f) << "no fade either";
}

TEST_F(VisualCameraTest, ContentProfileBecomesTheEngineLook) {
    PostProcessProfile profile;
    profile.saturation = 0.5f;
    profile.brightness = 0.5f;
    profile.tint = Color32{255, 128, 0, 255};
    profile.vignette = 0.25f;
    auto look = StoryVisualCamera::ToEngineProfile(profile);
    EXPECT_FLOAT_EQ(look->saturation, 0.5f);
    // Brightness is folded into the tint: each channel is scaled to 0..1 and multiplied by 0.5, so
    // green becomes 0.5 * 128 / 255, about 0.251.
    EXPECT_NEAR(look->tint.r, 0.5f, VISUAL_EPS);
    EXPECT_NEAR(look->tint.g, 0.5f * 128.0f / 255.0f, VISUAL_EPS);
    EXPECT_NEAR(look->tint.b, 0.0f, VISUAL_EPS);
    EXPECT_FLOAT_EQ(look->vignette, 0.25f);
    // A default-constructed profile must convert to a look that changes nothing.
    EXPECT_TRUE(StoryVisualCamera::ToEngineProfile(PostProcessProfile{})->IsNeutral());
}

TEST_F(VisualCameraTest, ShakeEndsAtRestAndANewShakeCompletesTheRunningOne) {
    Build();
    engine::Transform* camera = visual->MainCamera()->transform();
    const Vector3 rest = camera->LocalPosition();
    visual->Vibrate(CharacterVibrateType::Large);
    Frame(0.05f);
    EXPECT_NE(camera->LocalPosition(), rest);
    // Begins while the first shake still has the camera displaced; taking that spot as the base
    // would make the camera settle away from rest.
    visual->Vibrate(CharacterVibrateType::Small);
    // The first shake was completed (at rest) before the second began.
    Frames(7, 0.05f);
    EXPECT_EQ(camera->LocalPosition(), rest);
}
