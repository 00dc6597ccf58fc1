/*
 * Checks which sprite each layer of a story character shows as its outlook, expression, blinking
 * and talking change. The tests spawn a figure, step a frame so that it takes its default look,
 * then change it and read the sprite names back with Shown. The expression supplies the resting
 * eyes and mouth; blinking and talking borrow those layers for a while and must hand them back to
 * the expression in force at that moment, not the one they started under.
 */
#include "game/story/characters/StoryCharacterWorld.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;
using engine::LogLevel;

struct StoryCharacterLookTest : StoryCharacterWorld {};

TEST_F(StoryCharacterLookTest, FirstFrameTakesMainAndNormalAndTheFiguresOwnLayers) {
    auto* june = Spawn();
    Frame();
    EXPECT_EQ(june->CurrentOutlook(), "main");
    EXPECT_EQ(june->CurrentExpression(), "Normal_01");
    EXPECT_EQ(Shown(june, Layer::HEAD), "mainHead");
    EXPECT_EQ(Shown(june, Layer::BODY), "mainBody");
    EXPECT_EQ(Shown(june, Layer::MOUTH), "normalMouth");
    EXPECT_EQ(Shown(june, Layer::NOSE), "nose");
    EXPECT_EQ(Shown(june, Layer::EXTRA), "extra");
    // An empty name means the layer shows no sprite; the normal expression has no blush.
    EXPECT_EQ(Shown(june, Layer::BLUSH), "");
    EXPECT_EQ(june->GetOutlookList(), (std::vector<std::string>{"main", "casual"}));
    EXPECT_EQ(june->GetExpressionList(), (std::vector<std::string>{"Normal_01", "Happy_01"}));
    EXPECT_EQ(june->CharacterID(), 3);
}

TEST_F(StoryCharacterLookTest, OutlookAndExpressionByNameAndTheirWarnings) {
    auto* june = Spawn();
    Frame();
    june->SetOutlook("casual");
    june->SetExpression("Happy_01");
    // The outlook supplies head and body, the expression supplies eyes, mouth and blush, so the
    // two can be set independently.
    EXPECT_EQ(Shown(june, Layer::HEAD), "casualHead");
    EXPECT_EQ(Shown(june, Layer::BODY), "casualBody");
    EXPECT_EQ(Shown(june, Layer::EYES), "happyEyes");
    EXPECT_EQ(Shown(june, Layer::BLUSH), "happyBlush");

    LogCapture log;
    // Unknown names must leave the current look untouched. The two warnings name the figure
    // differently: Character_June for the outlook, June for the expression.
    june->SetOutlook("party");
    june->SetExpression("Grin");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find Character_June outlook model with name: party."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find June expression model with name: Grin."));
    EXPECT_EQ(june->CurrentOutlook(), "casual");
    EXPECT_EQ(june->CurrentExpression(), "Happy_01");
    EXPECT_EQ(Shown(june, Layer::HEAD), "casualHead");
    EXPECT_EQ(Shown(june, Layer::MOUTH), "happyMouth");

    // An empty blush clears the layer again.
    june->ResetOutlook();
    EXPECT_EQ(Shown(june, Layer::HEAD), "mainHead");
    EXPECT_EQ(Shown(june, Layer::BLUSH), "");
    // ResetOutlook returns the expression to its default as well, not just the outlook.
    EXPECT_EQ(june->CurrentExpression(), "Normal_01");
}

TEST_F(StoryCharacterLookTest, ACharacterWithoutAModelLogsItAndGetsNoLook) {
    // Capturing starts before the spawn, so the error is caught whether it is logged on creation
    // or on the first frame.
    LogCapture log;
    auto* nobody = Spawn(nullptr);
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Character Character_June 's StoryCharacterModel is null"));
    EXPECT_EQ(Shown(nobody, Layer::HEAD), "");
    EXPECT_EQ(Shown(nobody, Layer::EYES), "");
    Frames(50);
    EXPECT_EQ(Shown(nobody, Layer::EYES), "") << "no blinking";
}

TEST_F(StoryCharacterLookTest, BlinkComesAtOnceAndRestoresTheCurrentEyes) {
    auto* june = Spawn();
    june->blinkFrequency = 1.0f;
    // Frames of 0.05 s split the 0.1 s blink in two: closed on the first and second frame, open
    // again on the third.
    Frame(0.05f);
    EXPECT_EQ(Shown(june, Layer::EYES), "blink") << "the first blink comes at once";
    Frame(0.05f);
    EXPECT_EQ(Shown(june, Layer::EYES), "blink");
    Frame(0.05f);
    EXPECT_EQ(Shown(june, Layer::EYES), "normalEyes");

    june->SetExpression("Happy_01");
    // Pauses lie between 0 and twice the mean; every blink lasts 0.1 s and ends on the
    // eyes of the expression in force.
    int blinks = 0;
    float closedFor = 0.0f;
    float openFor = 0.0f;
    // 2000 frames of 0.01 s cover 20 s.
    for (int i = 0; i < 2000; ++i) {
        Frame(0.01f);
        if (Shown(june, Layer::EYES) == "blink") {
            // Zero marks the first closed frame of a blink, the moment to check the pause that
            // just ended. Its limit is twice the 1 s mean, plus one 0.01 s frame and a little for
            // rounding.
            if (closedFor == 0.0f) {
                ++blinks;
                EXPECT_LE(openFor, 2.0f + 0.011f);
            }
            closedFor += 0.01f;
            openFor = 0.0f;
        } else {
            EXPECT_EQ(Shown(june, Layer::EYES), "happyEyes");
            // The first open frame after a blink; its summed length is checked here and then
            // cleared for the next one.
            if (closedFor > 0.0f) {
                EXPECT_NEAR(closedFor, 0.1f, 0.011f);
            }
            closedFor = 0.0f;
            openFor += 0.01f;
        }
    }
    // A pause of at most 2 s plus a 0.1 s blink makes a cycle of at most about 2.1 s, so 20 s hold
    // at least nine, and five is met whatever the random pauses are.
    EXPECT_GE(blinks, 5);
}

TEST_F(StoryCharacterLookTest, NoBlinkSpriteMeansNoBlinkingAndDisablingStopsItForGood) {
    auto* still = Spawn(MakeModel(3, false));
    Frame();
    // ASSERT ends the test at the first wrong frame instead of repeating the failure up to 60
    // times.
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_EQ(Shown(still, Layer::EYES), "normalEyes");
    }

    auto* june = Spawn();
    // Pauses of at most 0.4 s, so a restarted blink would show up well within the 60 frames below.
    june->blinkFrequency = 0.2f;
    Frames(3);
    june->gameObject()->SetActive(false);
    june->gameObject()->SetActive(true);
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_NE(Shown(june, Layer::EYES), "blink") << "not started again at frame " << i;
    }
}

TEST_F(StoryCharacterLookTest, TalkCycleOpensClosesAndRestsOnTheMouth) {
    struct Case {
        // The cycle runs up through the sprites and back down, then rests: n sprites give 2n - 1
        // talking steps, so 3 give five, 1 gives one, and 0 leave the resting mouth in place.
        int talkSprites;
        std::vector<std::string> frames; // the mouth shown at the call and after each 0.1 s
    };
    const std::vector<Case> cases {
        {3, {"talk0", "talk1", "talk2", "talk1", "talk0", "normalMouth"}},
        {2, {"talk0", "talk1", "talk0", "normalMouth"}},
        {1, {"talk0", "normalMouth"}},
        {0, {"normalMouth", "normalMouth"}},
    };
    for (const Case& c : cases) {
        auto* june = Spawn(MakeModel(c.talkSprites));
        june->talkFrequency = 5.0f; // a long rest, so the next cycle stays out of the way
        Frame();
        june->SetTalking(true);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Step 0 is read before any frame runs, because the first sprite must appear at the
            // call itself.
            if (i > 0) Frame();
            EXPECT_EQ(Shown(june, Layer::MOUTH), c.frames[i]) << c.talkSprites << " sprites, step " << i;
        }
        EXPECT_TRUE(june->IsTalking());
        june->SetTalking(false);
        EXPECT_FALSE(june->IsTalking());
        // Destruction happens at the end of a frame, so the frame after it is what removes this
        // figure before the next case spawns its own.
        engine::GameObject::Destroy(june->gameObject());
        Frame();
    }
}

TEST_F(StoryCharacterLookTest, ChangingExpressionWhileTalkingRestsOnTheNewMouth) {
    auto* june = Spawn(MakeModel(2));
    june->talkFrequency = 5.0f;
    Frame();
    june->SetTalking(true);
    Frame();
    EXPECT_EQ(Shown(june, Layer::MOUTH), "talk1");
    // The new mouth shows at once but the cycle keeps its place: after talk0 and talk1 it still
    // owes the closing talk0, and only then rests, now on the new mouth.
    june->SetExpression("Happy_01");
    EXPECT_EQ(Shown(june, Layer::MOUTH), "happyMouth");
    Frame();
    EXPECT_EQ(Shown(june, Layer::MOUTH), "talk0") << "the cycle goes on";
    Frame();
    EXPECT_EQ(Shown(june, Layer::MOUTH), "happyMouth");

    // Already talking, so a second call restarts the cycle from its first sprite instead of being
    // ignored.
    june->SetTalking(true);
    EXPECT_EQ(Shown(june, Layer::MOUTH), "talk0") << "a new cycle starts over";
    june->SetTalking(false);
    EXPECT_EQ(Shown(june, Layer::MOUTH), "happyMouth") << "stopping shows the mouth at once";
    // Further frames show that the stopped cycle no longer writes to the mouth layer.
    Frames(3);
    EXPECT_EQ(Shown(june, Layer::MOUTH), "happyMouth");
}

TEST_F(StoryCharacterLookTest, AnInactiveCharacterDoesNotTalkAndLogsNothing) {
    auto* june = Spawn();
    Frame();
    june->gameObject()->SetActive(false);
    // Capturing starts after the deactivation, so only what SetTalking logs is counted.
    LogCapture log;
    june->SetTalking(true);
    EXPECT_FALSE(june->IsTalking());
    EXPECT_TRUE(log.lines.empty());
}
