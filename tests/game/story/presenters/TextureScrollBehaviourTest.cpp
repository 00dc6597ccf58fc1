#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "ui/backdrop/TextureScrollBehaviour.h"

struct TextureScrollBehaviourTest : StoryFrameWorld {
    TextureScrollBehaviour* scroll = nullptr;
    void SetUp() override {
        StoryFrameWorld::SetUp();
        engine::GameObject* object = scene->CreateGameObject("Backdrop");
        object->AddComponent<engine::Image>();
        scroll = object->AddComponent<TextureScrollBehaviour>();
        scroll->scrollSpeedX = 0.2f;
        scroll->scrollSpeedY = -0.1f;
        Frame();
    }
};

TEST_F(TextureScrollBehaviourTest, StopBeforeAnyStartDoesNothing) {
    EXPECT_TRUE(scroll->IsStopped());
    scroll->ScrollStop();
    EXPECT_TRUE(scroll->IsStopped());
    EXPECT_FLOAT_EQ(scroll->TextureOffset().x, 0.0f);
    EXPECT_NE(scroll->GetImage(), nullptr);
}

TEST_F(TextureScrollBehaviourTest, TheOffsetAdvancesEveryFrameFromZeroAndStopResetsIt) {
    scroll->stepSeconds = 0.0f;
    scroll->ScrollStart();
    // It shows (0, 0) at once, then each frame the offset of the frames before: the step
    // taken when it started used that frame's time (0.05 s), later ones 0.5 s each.
    EXPECT_FLOAT_EQ(scroll->TextureOffset().x, 0.0f);
    Frame(0.5f);
    EXPECT_NEAR(scroll->TextureOffset().x, 0.2f * 0.05f, 1e-5f);
    Frame(0.5f);
    EXPECT_NEAR(scroll->TextureOffset().x, 0.2f * 0.55f, 1e-5f);
    EXPECT_NEAR(scroll->TextureOffset().y, -0.1f * 0.55f, 1e-5f);
    // A second start while running changes nothing.
    scroll->ScrollStart();
    EXPECT_NEAR(scroll->TextureOffset().x, 0.2f * 0.55f, 1e-5f);

    scroll->ScrollStop();
    EXPECT_TRUE(scroll->IsStopped());
    EXPECT_FLOAT_EQ(scroll->TextureOffset().x, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(scroll->TextureOffset().x, 0.0f);
}

TEST_F(TextureScrollBehaviourTest, DisablingStopsTheScroll) {
    scroll->ScrollStart();
    Frame(0.5f);
    scroll->SetEnabled(false);
    EXPECT_TRUE(scroll->IsStopped());
    const float held = scroll->TextureOffset().x;
    Frame(0.5f);
    EXPECT_FLOAT_EQ(scroll->TextureOffset().x, held);
    scroll->SetEnabled(true);
    scroll->ScrollStart();
    EXPECT_FALSE(scroll->IsStopped());
}

TEST_F(TextureScrollBehaviourTest, ByDefaultTheOffsetMovesOnInStepsByTheTimeThatPassed) {
    scroll->ScrollStart();
    std::vector<float> shown;
    for (int frame = 0; frame < 30; ++frame) {
        Frame(1.0f / 60.0f);
        if (shown.empty() || shown.back() != scroll->TextureOffset().x) shown.push_back(scroll->TextureOffset().x);
    }
    // Half a second at 60 frames a second: a handful of steps, not thirty, and the
    // distance still follows the speed.
    EXPECT_GE(shown.size(), 4u);
    EXPECT_LE(shown.size(), 7u);
    EXPECT_NEAR(shown.back(), 0.2f * 0.4f, 0.2f * 0.12f);
}
