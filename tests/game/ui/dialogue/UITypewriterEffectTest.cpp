/*
 * Tests the typewriter by itself, on a text object added to the canvas, with no conversation
 * running. Frames of a known length drive it, and the tests compare the number of visible
 * characters, the markup handed to the text component and the events raised. All three events
 * write to one journal, so their order can be checked as a single list.
 */
#include "DialoguePanelWorld.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RichText.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UITypewriterEffect.h"

using namespace engine;

namespace {

struct TypewriterTest : DialoguePanelWorld {
    UITypewriterEffect* typewriter = nullptr;
    RichText* text = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        DialoguePanelWorld::SetUp();
        GameObject* object = scene->Find("Canvas")->CreateChild("Line");
        object->AddComponent<RectTransform>()->SetSizeDelta({1600.0f, 200.0f});
        text = object->AddComponent<RichText>();
        typewriter = object->AddComponent<UITypewriterEffect>();
        // Release keeps the subscription going once the temporary connection returned by Subscribe
        // is gone; otherwise the journal would miss the events.
        typewriter->OnBegin().Subscribe([this] { journal.push_back("begin"); }).Release();
        typewriter->OnCharacter().Subscribe([this](int n) { journal.push_back(std::to_string(n)); }).Release();
        typewriter->OnEnd().Subscribe([this] { journal.push_back("end"); }).Release();
        Frame();
    }
};

} // namespace

// The floor is taken of the running total, not of each frame's share. At 45 per second, a frame of
// 1/60 s adds 0.75, so the totals 0.75, 1.5, 2.25, 3, 3.75 and 4.5 show 0, 1, 2, 3, 3 and 4
// characters. Rounding each frame down alone would show nothing for ever.
TEST_F(TypewriterTest, RevealsFloorOfTimeTimesSpeedFromTheFrameAfterTheStart) {
    struct Case {
        float speed;
        float dt;
        std::vector<int> visibleAfterEachFrame;
    };
    // 26 letters, so no case finishes early.
    const std::vector<Case> cases{
        {30.0f, 0.1f, {3, 6, 9, 12}},
        {10.0f, 0.05f, {0, 1, 1, 2, 2, 3}},
        {45.0f, 1.0f / 60.0f, {0, 1, 2, 3, 3, 4}},
        {60.0f, 1.0f / 60.0f, {1, 2, 3, 4}},
        {7.0f, 0.3f, {2, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        typewriter->charactersPerSecond = c.speed;
        // From the second case on this replaces a line still being typed, and the count must fall
        // back to 0.
        typewriter->StartTyping("abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(typewriter->VisibleCharacters(), 0);
        Frame(c.dt); // the frame after StartTyping is the first that counts
        std::vector<int> seen{typewriter->VisibleCharacters()};
        for (std::size_t i = 1; i < c.visibleAfterEachFrame.size(); ++i) {
            Frame(c.dt);
            seen.push_back(typewriter->VisibleCharacters());
        }
        EXPECT_EQ(seen, c.visibleAfterEachFrame) << c.speed << " per second at " << c.dt;
    }
}

TEST_F(TypewriterTest, StartedInsideAFrameTheLineWaitsForTheNextFrame) {
    typewriter->charactersPerSecond = 10.0f;
    // As when a line is shown from an Update: the start frame itself adds nothing.
    Time::BeginFrame(DT);
    // The steps of the frame are called by hand so that the start falls after its time is set and
    // before its updates run.
    typewriter->StartTyping("abc");
    scenes.RunUpdates();
    EXPECT_EQ(typewriter->VisibleCharacters(), 0);
    Frame();
    EXPECT_EQ(typewriter->VisibleCharacters(), 1);
}

TEST_F(TypewriterTest, FinishesByItselfOnTheFrameTheLastCharacterIsDue) {
    typewriter->charactersPerSecond = 10.0f;
    typewriter->StartTyping("<b>Hey</b>!");
    EXPECT_EQ(text->GetText(), "<color=#00000000><b>Hey</b>!</color>");
    // Tags take no step, so the line has four characters and three of them make 0.75. The cut
    // falls right after "y", which puts the closing tag in the hidden part.
    Frames(3);
    EXPECT_TRUE(typewriter->IsPlaying());
    EXPECT_EQ(text->GetText(), "<b>Hey<color=#00000000></b>!</color>");
    EXPECT_FLOAT_EQ(typewriter->Progress(), 0.75f);
    Frame();
    EXPECT_FALSE(typewriter->IsPlaying());
    EXPECT_EQ(text->GetText(), "<b>Hey</b>!") << "the finished line is the original markup";
    // There is no "4": the frame that shows the last character reports the end instead.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "1", "2", "3", "end"}));
    Frames(3);
    EXPECT_EQ(journal.size(), 5u) << "nothing more once finished";
}

TEST_F(TypewriterTest, StopFastForwardsOnceAndSpeedZeroShowsAtOnce) {
    typewriter->charactersPerSecond = 10.0f;
    typewriter->StartTyping("Hello there");
    Frames(2);
    // Nine characters appear at once here. The journal gets no entry for them, just one "end", and
    // the second Stop adds nothing.
    typewriter->Stop();
    EXPECT_EQ(text->GetText(), "Hello there");
    EXPECT_EQ(typewriter->VisibleCharacters(), 11);
    typewriter->Stop();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "1", "2", "end"}));

    journal.clear();
    typewriter->charactersPerSecond = 0.0f;
    // At speed 0 both begin and end are raised inside StartTyping, before any frame runs.
    typewriter->StartTyping("Now");
    EXPECT_FALSE(typewriter->IsPlaying());
    EXPECT_EQ(text->GetText(), "Now");
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(TypewriterTest, PausedGameTimeHoldsTheLineUnlessUnscaled) {
    typewriter->charactersPerSecond = 10.0f;
    typewriter->StartTyping("abcdef");
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(typewriter->VisibleCharacters(), 0);
    // Counting goes on from here: two frames give two characters, not five, so the three paused
    // frames are not made up.
    typewriter->useUnscaledTime = true;
    Frames(2);
    EXPECT_EQ(typewriter->VisibleCharacters(), 2);
    // The time scale is static state, not part of this fixture, so the test puts it back.
    Time::SetTimeScale(1.0f);
}

TEST_F(TypewriterTest, ThePlayersTextSpeedAppliesMidLineFromWhatAlreadyShows) {
    ReadingSettings::SetTextSpeed(10);
    typewriter->followsTextSpeedSetting = true;
    // Woken again, as the panel's typewriter wakes with the flag set.
    typewriter->gameObject()->SetActive(false);
    typewriter->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(typewriter->charactersPerSecond, 10.0f) << "read when enabled";

    typewriter->StartTyping("abcdefghijklmnopqrstuvwxyz");
    Frames(5);
    EXPECT_EQ(typewriter->VisibleCharacters(), 5);
    ReadingSettings::SetTextSpeed(60);
    EXPECT_EQ(typewriter->VisibleCharacters(), 5) << "a faster speed never jumps ahead by the time already spent";
    // 0.1 s at 60 per second adds 6 to the 5 already showing. Counted from the start of the line
    // it would be 0.6 * 60 = 36, past all 26 letters.
    Frame();
    EXPECT_EQ(typewriter->VisibleCharacters(), 11);
    ReadingSettings::SetTextSpeed(10);
    // 11 + 1 = 12; counted from the start of the line it would be 0.7 * 10 = 7.
    Frame();
    EXPECT_EQ(typewriter->VisibleCharacters(), 12) << "nor does a slower one take characters back";
    // The line ends inside this call, as no frame runs before the checks.
    ReadingSettings::SetTextSpeed(ReadingSettings::INSTANT_TEXT_SPEED);
    EXPECT_FALSE(typewriter->IsPlaying());
    EXPECT_EQ(text->GetText(), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(journal.back(), "end");

    // Asleep, it hears no change; awake again, it reads the speed in force.
    typewriter->gameObject()->SetActive(false);
    ReadingSettings::SetTextSpeed(40);
    // Still the 0 that the instant setting left behind.
    EXPECT_FLOAT_EQ(typewriter->charactersPerSecond, 0.0f);
    typewriter->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(typewriter->charactersPerSecond, 40.0f);
    // This fixture adds no TearDown, so the one test here that changes the text speed clears the
    // preferences itself.
    engine::PreferenceStore::DeleteAll();
}
