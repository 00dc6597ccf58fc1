/*
 * Checks tweens that write to cameras, sprites and texts. Time moves only through Step, so each
 * expected value follows from the seconds passed in. The tween list is shared by the whole process
 * and must be emptied between tests.
 */
#include "engine/render/RenderTestWorld.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Text.h"
#include "engine/tweens/TweenManager.h"

using namespace engine;

namespace {

struct RenderTweens : RenderTestWorld {
    void TearDown() override {
        // The tweens go first, so that none is left pointing at a component of this test's scene.
        TweenManager::KillAll();
        RenderTestWorld::TearDown();
    }
    void Step(float seconds) { TweenManager::Update(seconds, seconds); }
};

TEST_F(RenderTweens, FadesAndZoomsReachTheirEndsOverTime) {
    Camera* camera = AddCamera("Camera", {}, 4.0f);
    SpriteRenderer* sprite = AddSprite("Sprite", RED, {});
    Text* text = scene->CreateGameObject("Text")->AddComponent<Text>("Hello");
    text->SetColor(BLUE);

    Tweens::Fade(*sprite, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(*text, 0.5f, 1.0f)->SetEase(Ease::Linear);
    Tweens::OrthoSize(*camera, 2.0f, 1.0f)->SetEase(Ease::Linear);
    // The delay keeps this tween from writing the colour until the fade has finished at 1 s. It
    // ends at 1 + 2 = 3 s, which the steps 0.5 + 0.5 + 2 reach exactly.
    Tweens::ColorTo(*sprite, GREEN, 2.0f)->SetEase(Ease::Linear).SetDelay(1.0f);
    Step(0.0f); // tweens read their start values on their first update
    Step(0.5f);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-4f);
    EXPECT_NEAR(text->GetColor().a, 0.75f, 1e-4f);
    EXPECT_EQ(text->GetColor().b, 1.0f); // the colour stays
    EXPECT_NEAR(camera->OrthographicSize(), 3.0f, 1e-4f);

    Step(0.5f);
    EXPECT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_EQ(camera->OrthographicSize(), 2.0f);
    Step(2.0f);
    EXPECT_EQ(sprite->GetColor(), GREEN);
}

TEST_F(RenderTweens, ATweenStopsWhenItsTargetIsDestroyed) {
    SpriteRenderer* sprite = AddSprite("Sprite", RED, {});
    auto tween = Tweens::Fade(*sprite, 0.0f, 1.0f);
    Step(0.0f);
    Step(0.25f);
    // The object is removed in ProcessDestroys. Only 0.25 s of the 1 s fade has passed, so the
    // tween would still be running if its target lived.
    GameObject::Destroy(sprite->gameObject());
    scenes.ProcessDestroys();
    Step(0.25f); // must not touch the destroyed renderer
    Step(1.0f);
    EXPECT_FALSE(tween->IsPlaying());
}

} // namespace
