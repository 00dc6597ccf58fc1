/*
 * Checks which keys continue a dialogue and that a press is heard for exactly one frame. Real SDL
 * events pass through the translator into the input queue, and Input::BeginFrame makes them
 * current; InjectPress is the second way in and needs no event.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputTranslator.h"
#include "ui/dialogue/DialogueContinueKeys.h"

using engine::Input;
using engine::Time;

namespace {

// Time and Input are static, so both are reset before and after each test.
struct DialogueContinueKeysTest : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Time::Reset();
    }
    // A frame whose platform events were `event`, as the frame loop pumps them.
    static void FrameWith(const SDL_Event& event) {
        engine::SdlInputTranslator({1920.0f, 1080.0f}, {1920.0f, 1080.0f})
            .Translate(event, [](const engine::InputEvent& e) { Input::QueueEvent(e); });
        Input::BeginFrame();
    }
    static SDL_Event Key(SDL_Keycode key, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
};

} // namespace

TEST_F(DialogueContinueKeysTest, SpaceAndBothEntersGoDownForOneFrameOtherKeysAndRepeatsDoNot) {
    struct Case {
        SDL_Event event;
        bool continues;
    };
    const std::vector<Case> cases{
        {Key(SDLK_SPACE), true},
        {Key(SDLK_RETURN), true},
        {Key(SDLK_KP_ENTER), true},
        {Key(SDLK_a), false},
        {Key(SDLK_ESCAPE), false},
        {Key(SDLK_SPACE, true), false},
        {Key(SDLK_SPACE, false, SDL_KEYUP), false},
    };
    for (const Case& c : cases) {
        // Drops the previous case's press, so that each row is judged by its own event.
        Input::Reset();
        Time::BeginFrame(0.1f);
        // Seen while the frame's platform events are pumped.
        FrameWith(c.event);
        EXPECT_EQ(DialogueContinueKeys::GetKeyDown(), c.continues) << c.event.key.keysym.sym;
        // Asking does not use the press up; a second question in the same frame gets the same
        // answer.
        EXPECT_EQ(DialogueContinueKeys::GetKeyDown(), c.continues) << "every question in the frame hears it";
        Time::BeginFrame(0.1f);
        Input::BeginFrame();
        EXPECT_FALSE(DialogueContinueKeys::GetKeyDown()) << "and only in that frame";
    }
}

TEST_F(DialogueContinueKeysTest, APressBetweenFramesCountsForTheNextFrameAndNoLater) {
    Input::BeginFrame();
    DialogueContinueKeys::InjectPress();
    Input::BeginFrame();
    EXPECT_TRUE(DialogueContinueKeys::GetKeyDown());

    // The first BeginFrame makes this press current, but nobody asks. Two frames later it must be
    // gone and not still waiting.
    DialogueContinueKeys::InjectPress();
    Input::BeginFrame();
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_FALSE(DialogueContinueKeys::GetKeyDown()) << "a press nobody asked about is dropped";
}
