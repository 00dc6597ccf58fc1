#include <gtest/gtest.h>

#include "content/story/StoryCGModel.h"
#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "support/LogCapture.h"
#include "ui/layout/TransformAspectRatioFitter.h"

using engine::Vector3;
using testing_support::LogCapture;

namespace {

// The visual camera's view on the reference screen, in world units.
constexpr float VIEW_W = 19.2f;
constexpr float VIEW_H = 10.8f;
constexpr float CG_EPS = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, CG_EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, CG_EPS) << what;
}

} // namespace

struct StoryCGBehaviourTest : StoryFrameWorld {
    StoryCGBehaviour* cg = nullptr;

    // A CG of a `width` x `height` pixel picture, fitted to the view.
    StoryCGBehaviour* MakeCG(int width, int height, StoryCGBehaviour::AnimationType pan,
                             StoryCGBehaviour::FocusPoint focus) {
        engine::GameObject* object = StoryPresenterPrefabs::CGPrefab()->Instantiate(*scene);
        auto* made = object->GetComponent<StoryCGBehaviour>();
        made->moveDuration = 1.0f;
        StoryCGModel model;
        model.id = "CG_TEST";
        model.fullCG = StorySprite(MakeSprite("cg", width, height));
        model.animationType = pan;
        model.focusPoint = focus;
        made->Initialise(model, VIEW_W, VIEW_H);
        return made;
    }
    Vector3 Layer1() const { return cg->spriteRendererLayer1->transform()->LocalPosition(); }
    Vector3 Background() const { return cg->spriteRendererBG->transform()->LocalPosition(); }
    static float Alpha(engine::SpriteRenderer* renderer) { return renderer->GetColor().a; }
};

TEST_F(StoryCGBehaviourTest, InitialiseTakesThePictureAndFitsItToTheView) {
    cg = MakeCG(960, 540, StoryCGBehaviour::AnimationType::NONE, StoryCGBehaviour::FocusPoint::CENTER);
    EXPECT_EQ(cg->Id(), "CG_TEST");
    EXPECT_EQ(cg->spriteRendererBG->GetSprite(), cg->spriteRendererLayer1->GetSprite());
    ASSERT_NE(cg->spriteRendererBG->GetSprite(), nullptr);
    // A half-size picture is doubled to cover the view.
    EXPECT_FLOAT_EQ(cg->transformAspectRatioFitter->FittedRatio(), 2.0f);
    EXPECT_NEAR(cg->transform()->LocalScale().x, 2.0f, CG_EPS);
    Frame();
    EXPECT_FALSE(cg->animator->Enabled());
    cg->animator->SetEnabled(true);
    cg->Hide();
    EXPECT_FALSE(cg->animator->Enabled());
}

TEST_F(StoryCGBehaviourTest, AStillPictureRestsOnItsFocusPointOnlyWhereItOverflows) {
    using F = StoryCGBehaviour::FocusPoint;
    const struct {
        int width, height;
        F focus;
        Vector3 layer1;
        const char* what;
    } cases[] = {
        // Taller than the view: bounded by width, it overflows above and below.
        {1920, 1620, F::TOP, {0.0f, -2.7f, 0.0f}, "tall, top edge"},
        {1920, 1620, F::BOTTOM, {0.0f, 2.7f, 0.0f}, "tall, bottom edge"},
        {1920, 1620, F::LEFT, {0.0f, 0.0f, 0.0f}, "tall, left has no overflow"},
        {1920, 1620, F::CENTER, {0.0f, 0.0f, 0.0f}, "tall, centred"},
        // Wider than the view: bounded by height, it overflows left and right.
        {3840, 1080, F::TOP, {0.0f, 0.0f, 0.0f}, "wide, top has no overflow"},
        {3840, 1080, F::LEFT, {9.6f, 0.0f, 0.0f}, "wide, left edge"},
        {3840, 1080, F::RIGHT, {-9.6f, 0.0f, 0.0f}, "wide, right edge"},
        // Half the size and taller: doubled; the offset is in the picture's own units.
        {960, 810, F::TOP, {0.0f, -1.35f, 0.0f}, "small tall, top edge"},
    };
    for (const auto& c : cases) {
        cg = MakeCG(c.width, c.height, StoryCGBehaviour::AnimationType::NONE, c.focus);
        cg->Show();
        ExpectNear(Layer1(), c.layer1, c.what);
        // No pan: the background stays where it was and nothing fades.
        ExpectNear(Background(), {}, c.what);
        EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererLayer1), 1.0f) << c.what;
    }
}

TEST_F(StoryCGBehaviourTest, APanSlidesTheZoomedCopyFromStartToEnd) {
    using A = StoryCGBehaviour::AnimationType;
    // zoomInScale 1.25. A 16:9 picture of the view's size pans a = 19.2 x 0.25 / 2 = 2.4
    // and b = 1.35; a half-size one is bounded by width, so a vertical pan adds its
    // overhang (5.4 x (2 - 1) / 4 = 1.35) to b = 0.675.
    const struct {
        int width, height;
        A pan;
        Vector3 start, end;
    } cases[] = {
        {1920, 1080, A::LEFT_TO_RIGHT, {2.4f, 0, 0}, {-2.4f, 0, 0}},
        {1920, 1080, A::RIGHT_TO_LEFT, {-2.4f, 0, 0}, {2.4f, 0, 0}},
        {1920, 1080, A::TOP_TO_BOTTOM, {0, -1.35f, 0}, {0, 1.35f, 0}},
        {1920, 1080, A::BOTTOM_TO_TOP, {0, 1.35f, 0}, {0, -1.35f, 0}},
        {960, 540, A::TOP_TO_BOTTOM, {0, -2.025f, 0}, {0, 2.025f, 0}},
        {960, 540, A::LEFT_TO_RIGHT, {1.2f, 0, 0}, {-1.2f, 0, 0}},
        // Bounded by height: a horizontal pan adds the width overhang (0 at ratio 1).
        {3840, 1080, A::LEFT_TO_RIGHT, {4.8f, 0, 0}, {-4.8f, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " pan " +
                                 std::to_string(static_cast<int>(c.pan));
        cg = MakeCG(c.width, c.height, c.pan, StoryCGBehaviour::FocusPoint::CENTER);
        cg->Show();
        ExpectNear(Background(), c.start, what);
        EXPECT_NEAR(cg->spriteRendererBG->transform()->LocalScale().x, 1.25f, CG_EPS) << what;
        EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererLayer1), 0.0f) << what;
        Run(1.05f);
        ExpectNear(Background(), c.end, what);
        EXPECT_NEAR(Alpha(cg->spriteRendererBG), 0.0f, CG_EPS) << what;
        EXPECT_NEAR(Alpha(cg->spriteRendererLayer1), 1.0f, CG_EPS) << what;
    }
}

TEST_F(StoryCGBehaviourTest, ThePanEndsInAFlashAndCrossFadesToTheStill) {
    cg = MakeCG(1920, 1080, StoryCGBehaviour::AnimationType::LEFT_TO_RIGHT, StoryCGBehaviour::FocusPoint::CENTER);
    cg->Show();
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererLayer2), 0.0f);
    Run(0.4f);
    EXPECT_GT(Alpha(cg->spriteRendererLayer2), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererBG), 1.0f);
    Run(0.35f); // d + 0.05: the flash is at its height, the still has taken over
    EXPECT_NEAR(Alpha(cg->spriteRendererLayer2), 1.0f, CG_EPS);
    EXPECT_NEAR(Alpha(cg->spriteRendererLayer1), 1.0f, CG_EPS);
    Run(0.6f);
    EXPECT_NEAR(Alpha(cg->spriteRendererLayer2), 0.0f, CG_EPS);
    Frame();
    EXPECT_FALSE(cg->Sequence()->IsActive());

    // Shown again, the panning copy is visible again.
    cg->Show();
    EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererBG), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererLayer1), 0.0f);
}

TEST_F(StoryCGBehaviourTest, ANewShowRestartsTheRunningPan) {
    cg = MakeCG(1920, 1080, StoryCGBehaviour::AnimationType::LEFT_TO_RIGHT, StoryCGBehaviour::FocusPoint::CENTER);
    cg->Show();
    Run(0.5f);
    auto first = cg->Sequence();
    cg->Show();
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsComplete());
    ExpectNear(Background(), {2.4f, 0, 0}, "restarted");
}

TEST_F(StoryCGBehaviourTest, AnUnknownPanIsWarnedAboutAndShowsTheStill) {
    cg = MakeCG(1920, 1080, static_cast<StoryCGBehaviour::AnimationType>(9), StoryCGBehaviour::FocusPoint::CENTER);
    LogCapture log;
    cg->Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No animation type found to animate CG"));
    ExpectNear(Background(), {}, "unknown");
    EXPECT_FLOAT_EQ(Alpha(cg->spriteRendererLayer1), 1.0f);
}
