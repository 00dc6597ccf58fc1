/*
 * Drives the comics panel and the item pop-up through their show and hide animations, advancing
 * time by hand and sampling position, scale and canvas state along the way. The panel rests parked
 * at its starting position, enters to the origin, may play middle effects there and goes back to
 * the parked place when hidden. The item scales up from zero on a canvas that is on only between a
 * show and the end of the hide. Both suites also interrupt a running exit with a new show, which
 * has to finish the exit before the entry begins.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "story/presenters/StoryComicsBehaviour.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "story/presenters/StoryPresenterPrefabs.h"

using engine::Vector3;
using Comics = StoryComicsBehaviour;

namespace {
constexpr float COMICS_EPS = 1e-3f;
}

struct StoryComicsTest : StoryFrameWorld {
    StoryComicsBehaviour* comics = nullptr;
    std::shared_ptr<engine::Sprite> strip = MakeSprite("strip", 1800, 640);

    void SetUp() override {
        StoryFrameWorld::SetUp();
        comics = StoryPresenterPrefabs::BuildComicsPanel(*scene);
        Frame();
    }
    Vector3 Position() const { return comics->transform()->LocalPosition(); }
    float Scale() const { return comics->transform()->LocalScale().x; }
    // Parked means back at the starting position with scale 1, so an exit that shrinks the panel
    // must also restore its scale.
    void ExpectParked() const {
        EXPECT_NEAR(Position().x, comics->startingPosition.x, COMICS_EPS);
        EXPECT_NEAR(Position().y, comics->startingPosition.y, COMICS_EPS);
        EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);
    }
};

TEST_F(StoryComicsTest, StartsParked) {
    ExpectParked();
    EXPECT_FALSE(comics->IsShow());
}

TEST_F(StoryComicsTest, EntryEffectsStartOffCentreAndSettleAtTheOrigin) {
    const struct {
        Comics::EntryEffect entry;
        Vector3 start;
        float startScale;
    } cases[] = {
        {Comics::EntryEffect::SLIDE_IN_LEFT, {-20, 0, 0}, 1.0f},
        {Comics::EntryEffect::SLIDE_IN_RIGHT, {20, 0, 0}, 1.0f},
        {Comics::EntryEffect::SLIDE_IN_TOP, {0, 20, 0}, 1.0f},
        {Comics::EntryEffect::SLIDE_IN_BOTTOM, {0, -20, 0}, 1.0f},
        {Comics::EntryEffect::ZOOM_IN, {0, 0, 0}, 0.0f},
    };
    // One panel serves all five cases. Each case therefore hides and runs the exit to its end, so
    // that the next entry starts from the parked state and not from a running exit.
    for (const auto& c : cases) {
        comics->Show(strip, c.entry);
        EXPECT_TRUE(comics->IsShow());
        EXPECT_EQ(comics->comicsSpriteRenderer->GetSprite(), strip);
        EXPECT_NEAR(Position().x, c.start.x, COMICS_EPS);
        EXPECT_NEAR(Position().y, c.start.y, COMICS_EPS);
        EXPECT_NEAR(Scale(), c.startScale, COMICS_EPS);
        Run(comics->showDuration);
        EXPECT_NEAR(Position().x, 0.0f, COMICS_EPS);
        EXPECT_NEAR(Position().y, 0.0f, COMICS_EPS);
        EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);
        comics->Hide(Comics::ExitEffect::ZOOM_OUT);
        Run(comics->hideDuration);
        ExpectParked();
    }
}

TEST_F(StoryComicsTest, MiddleEffectsPlayInOrderAfterTheEntry) {
    comics->Show(strip, Comics::EntryEffect::ZOOM_IN, {Comics::MiddleEffect::JELLY, Comics::MiddleEffect::VIBRATE});
    // The total is the sum of the parts, 0.5 s for the zoom, 0.5 s for the jelly and then the
    // shake, which shows that the effects are chained and not played together.
    EXPECT_NEAR(comics->Sequence()->Duration(), 0.5f + 0.5f + comics->vibrateEffect.duration, COMICS_EPS);
    Run(0.5f);
    EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);
    // The absolute difference accepts a swing to either side of 1.
    Frame(0.025f); // the jelly bounce, half a swing in
    EXPECT_GT(std::abs(Scale() - 1.0f), 0.001f);
    Frame(0.025f);
    // By now 0.5 + 0.05 + 0.6 = 1.15 s have passed, which is 0.15 s into the shake, as the jelly
    // ended at 1.0 s.
    Run(0.6f); // the shake
    EXPECT_GT(std::abs(Position().x) + std::abs(Position().y), 0.0f);
    Run(0.3f);
    EXPECT_NEAR(Position().x, 0.0f, COMICS_EPS);
    EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);
}

TEST_F(StoryComicsTest, HidingTwiceAnimatesOnce) {
    comics->Show(strip, Comics::EntryEffect::SLIDE_IN_LEFT);
    Run(0.5f);
    comics->Hide(Comics::ExitEffect::SLIDE_OUT_RIGHT);
    Run(0.2f);
    const float halfway = Position().x;
    // The running sequence is kept to compare by identity: the second hide asks for the opposite
    // side, yet it must neither replace the sequence nor move the panel.
    auto running = comics->Sequence();
    comics->Hide(Comics::ExitEffect::SLIDE_OUT_LEFT);
    EXPECT_EQ(comics->Sequence(), running);
    EXPECT_NEAR(Position().x, halfway, COMICS_EPS);
    // Only 0.4 s have passed since the first hide, so the panel is parked on the first exit's
    // schedule.
    Run(0.2f);
    ExpectParked();
    EXPECT_FALSE(comics->IsShow());
}

TEST_F(StoryComicsTest, AShowDuringTheExitParksAtOnceAndEntersAgain) {
    comics->Show(strip, Comics::EntryEffect::SLIDE_IN_LEFT);
    Run(0.5f);
    comics->Hide(Comics::ExitEffect::SLIDE_OUT_TOP);
    Run(0.2f);
    comics->Show(strip, Comics::EntryEffect::ZOOM_IN);
    // The exit completed (parked, scale 1), then the zoom put it at the origin at scale 0.
    EXPECT_NEAR(Position().y, 0.0f, COMICS_EPS);
    // Scale 0 shows the zoom's start was applied after the exit's end state, which would have left
    // 1.
    EXPECT_NEAR(Scale(), 0.0f, COMICS_EPS);
    EXPECT_TRUE(comics->IsShow());
    Run(0.5f);
    EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);
}

struct StoryItemTest : StoryFrameWorld {
    StoryItemBehaviour* item = nullptr;
    void SetUp() override {
        StoryFrameWorld::SetUp();
        item = StoryPresenterPrefabs::BuildItemPopUp(*scene);
        Frame();
    }
    float Scale() const { return item->itemAreaTransform->LocalScale().x; }
};

TEST_F(StoryItemTest, ShowPopsTheItemUpAndHideTurnsTheCanvasOff) {
    EXPECT_FALSE(item->canvas->Enabled());
    auto key = MakeSprite("key", 512, 256);
    item->ShowItem(key);
    EXPECT_TRUE(item->canvas->Enabled());
    EXPECT_EQ(item->itemImage->GetSprite(), key);
    // 512 / 256 = 2, so the fitter takes its ratio from the sprite just shown.
    EXPECT_FLOAT_EQ(item->itemAspectRatioFitter->AspectRatio(), 2.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Run(item->itemShowDuration / 2);
    // A linear growth would be at exactly 0.5 here, so the curve must run ahead of the clock.
    EXPECT_GT(Scale(), 0.5f);
    Run(item->itemShowDuration / 2);
    EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);

    item->HideItem();
    Run(0.15f);
    // The canvas has to stay on while the item is still shrinking, or the exit would not be seen.
    EXPECT_TRUE(item->canvas->Enabled());
    EXPECT_GT(std::abs(Scale() - 1.0f), 0.01f);
    Run(0.2f);
    EXPECT_NEAR(Scale(), 0.0f, COMICS_EPS);
    EXPECT_FALSE(item->canvas->Enabled());
}

TEST_F(StoryItemTest, AShowDuringTheHideCompletesItFirst) {
    item->ShowItem(MakeSprite("key", 512, 512));
    Run(0.5f);
    item->HideItem();
    // This stops 0.1 s into the hide, while its step that turns the canvas off is still to come.
    Run(0.1f);
    auto other = MakeSprite("letter", 300, 400);
    item->ShowItem(other);
    EXPECT_TRUE(item->canvas->Enabled());
    EXPECT_EQ(item->itemImage->GetSprite(), other);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Run(item->itemShowDuration);
    EXPECT_NEAR(Scale(), 1.0f, COMICS_EPS);
    // A hide left running would have turned the canvas off during the new entry.
    EXPECT_TRUE(item->canvas->Enabled());
}
