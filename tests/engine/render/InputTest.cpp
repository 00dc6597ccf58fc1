/*
 * Drives the static input state through injected events and frame boundaries, then checks how SDL
 * events become those injections' counterparts. The Inject calls only queue: nothing is readable
 * until BeginFrame applies it, so the tests repeat inject, BeginFrame, query. The first fixture
 * works on Input and Screen directly, while the second feeds SDL_Event values to a translator and
 * collects the InputEvents it emits, never passing them on to Input. Both inherit the same resets,
 * because Input and Screen are process-wide and would otherwise carry keys, touches or a screen
 * size from one test into the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Resetting on both sides of a test means it neither depends on what ran before nor leaves held
// keys or an odd screen size to a later suite in the same process.
struct InputFrames : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }
};

// A key press is seen by the whole of the next frame and no later; a held key stays
// held until it is let go or the window loses focus; the wheel adds up within a frame.
TEST_F(InputFrames, KeysGoDownForOneFrameAndStayHeldUntilReleasedOrFocusGoes) {
    Input::InjectKeyDown(engine::Key::LeftCtrl);
    // The last argument marks an auto-repeat. Such an event is listed in KeyPresses and leaves the
    // key held, but GetKeyDown stays false for it.
    Input::InjectKeyDown(engine::Key::Up, {}, true);
    Input::InjectScroll(1.0f);
    Input::InjectScroll(0.5f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::LeftCtrl));
    EXPECT_FALSE(Input::GetKeyDown(engine::Key::Up)) << "a repeat is no new press";
    EXPECT_EQ(Input::KeyPresses().size(), 2u) << "but it is listed";
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 1.5f);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(engine::Key::LeftCtrl));
    EXPECT_TRUE(Input::GetKey(engine::Key::LeftCtrl));
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 0.0f);
    // Up was only ever seen as a repeat, yet it counts as held until this release. LeftCtrl is
    // checked alongside to show that one key's release leaves the others alone.
    Input::InjectKeyUp(engine::Key::Up);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(engine::Key::Up));
    EXPECT_TRUE(Input::GetKey(engine::Key::LeftCtrl));
    Input::InjectFocus(false);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(engine::Key::LeftCtrl)) << "its release would never arrive";
}

TEST_F(InputFrames, ATouchGoesThroughItsPhasesOverFrames) {
    Input::InjectTouchDown({10, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));

    Input::BeginFrame();
    // A frame with no event for the touch turns Began into Stationary, so Began is visible for
    // exactly one frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves within one frame collapse into a single Moved phase. The delta runs from the last
    // frame's position to the newest one: (15, 24) - (10, 20) = (5, 4), not just the second step
    // of (3, 4).
    Input::InjectTouchMove({12, 20});
    Input::InjectTouchMove({15, 24});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 4));

    Input::InjectTouchUp({15, 24});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for its Ended frame, so that it can be read, and is dropped by
    // the next BeginFrame.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, AQuickTapStillShowsBeganThenEnded) {
    Input::InjectTouchDown({5, 5}, 3);
    // The release arrives in the same frame as the press. It is held back one frame so that Began
    // is not swallowed, and its position (6, 5) shows up together with Ended.
    Input::InjectTouchUp({6, 5}, 3);
    // A second touch that stays down shows that holding back touch 3's release does not delay or
    // alter the events of another id.
    Input::InjectTouchDown({50, 50}, 4);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Began);
    EXPECT_EQ(Input::FindTouch(4)->phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(3)->position, Vector2(6, 5));
    EXPECT_EQ(Input::FindTouch(4)->phase, TouchPhase::Stationary);
    Input::BeginFrame();
    EXPECT_EQ(Input::FindTouch(3), nullptr);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputFrames, TheBackKeyCountsOncePerFrame) {
    Input::InjectBackKey();
    // The second press is not merged into the first but kept for the following frame. Two presses
    // therefore give two frames of true, and the third frame gives false.
    Input::InjectBackKey();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(InputFrames, LosingFocusCancelsTouchesAndQuitStaysSet) {
    Input::InjectTouchDown({1, 1});
    Input::BeginFrame();
    // The touch is canceled rather than ended, so code that acts on Ended does not take the loss
    // of focus for a tap. Like an ended touch, it is gone one frame later.
    Input::InjectFocus(false);
    Input::InjectFocus(false); // no change: not reported twice
    Input::BeginFrame();
    EXPECT_FALSE(Input::HasFocus());
    EXPECT_EQ(Input::FocusChanges(), std::vector<bool>{false});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    Input::InjectFocus(true);
    Input::InjectQuit();
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::FocusChanges(), std::vector<bool>{true});
    // Quit is a latch: it survives further BeginFrame calls, unlike the focus changes, which are
    // listed for one frame.
    EXPECT_TRUE(Input::QuitRequested());
    Input::BeginFrame();
    EXPECT_TRUE(Input::QuitRequested());
    EXPECT_TRUE(Input::FocusChanges().empty());
}

TEST_F(InputFrames, ScreenPointsMapToCanvasUnitsThroughTheLetterbox) {
    struct Case {
        int width, height;
        Vector2 screen, canvas;
    };
    // The canvas is 1920x1080 units, fitted whole into the screen and centred. For 1440x1080 the
    // scale is 1440 / 1920 = 0.75, so the canvas is 810 pixels high with bars of (1080 - 810) / 2
    // = 135. The point (720, 135) then gives 720 / 0.75 = 960 and (135 - 135) / 0.75 = 0.
    const Case cases[] = {
        {1920, 1080, {100, 200}, {100, 200}},
        {960, 540, {480, 270}, {960, 540}},
        {2400, 1080, {240, 0}, {0, 0}},        // pillarboxed: the bar is 240 pixels wide
        {2400, 1080, {100, 540}, {-140, 540}}, // a point in the bar lies outside the canvas
        {1440, 1080, {720, 135}, {960, 0}},    // letterboxed by 135 pixels
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Vector2 canvas = Input::ScreenToCanvasPoint(c.screen);
        EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f) << c.width << "x" << c.height;
    }
}

// A window of 800x600 points drawn at 1600x1200 pixels.
struct SdlTranslation : InputFrames {
    // Window points come first, drawable pixels second. Mouse positions arrive in points and are
    // doubled here, and y is flipped because SDL counts it from the top.
    SdlInputTranslator translator{{800, 600}, {1600, 1200}};
    std::vector<InputEvent> events;

    void Send(const SDL_Event& event) {
        // One SDL event may produce no InputEvent, one or several, so they come through a callback
        // and the tests count the whole list.
        translator.Translate(event, [this](const InputEvent& e) { events.push_back(e); });
    }
    void Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    // Inside this fixture the name Key means this method and hides the enum, which is why the
    // tests here must write engine::Key::Slash in full.
    void Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Send(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, not in
    // points as for the mouse.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
};

// The point (100, 50) becomes x = 100 * 2 = 200 and y = 1200 - 50 * 2 = 1100. The right button
// yields no event at all. A motion with the left button held yields two, MouseMove and then
// TouchMove, which brings the total to six.
TEST_F(SdlTranslation, TheLeftMouseButtonIsTouchZeroInPixelsFromTheBottom) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 110;
    motion.motion.y = 60;
    Send(motion); // no button held: a hover, not a touch
    motion.motion.state = SDL_BUTTON_LMASK;
    Send(motion);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 60);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    Send(leave);
    using Type = InputEvent::Type;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, Type::TouchDown);
    EXPECT_EQ(events[0].touchId, 0);
    EXPECT_EQ(events[0].position, Vector2(200, 1100));
    EXPECT_EQ(events[1].type, Type::MouseMove);
    EXPECT_EQ(events[1].position, Vector2(220, 1080));
    EXPECT_EQ(events[2].type, Type::MouseMove);
    EXPECT_EQ(events[3].type, Type::TouchMove);
    EXPECT_EQ(events[3].position, Vector2(220, 1080));
    EXPECT_EQ(events[4].type, Type::TouchUp);
    EXPECT_EQ(events[5].type, Type::MouseLeave);
}

TEST_F(InputFrames, TheMousePositionIsKeptUntilThePointerLeavesTheWindow) {
    // The position is optional: it tests as false until a move has been seen and again after the
    // pointer has left.
    EXPECT_FALSE(Input::MousePosition());
    Input::InjectMouseMove({30.0f, 40.0f});
    EXPECT_FALSE(Input::MousePosition()); // seen from the next frame on
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(Input::TouchCount(), 0); // hovering touches nothing
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), Vector2(30.0f, 40.0f));
    Input::InjectMouseLeave();
    Input::BeginFrame();
    EXPECT_FALSE(Input::MousePosition());
}

// SDL's finger ids can be any number, so each finger gets the lowest free id from 1 up, 0 being
// the mouse. Finger 9001 gets 1 and 42 gets 2; once 9001 lifts, finger 7 gets 1. The first
// position is 0.5 * 1600 = 800 and (1 - 0.25) * 1200 = 900.
TEST_F(SdlTranslation, FingersGetSmallStableIds) {
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f);
    Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 7, 1.0f, 0.0f); // takes the freed id
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].touchId, 1);
    EXPECT_EQ(events[0].position, Vector2(800, 900));
    EXPECT_EQ(events[1].touchId, 2);
    EXPECT_EQ(events[1].position, Vector2(0, 0));
    EXPECT_EQ(events[2].touchId, 1);
    EXPECT_EQ(events[3].type, InputEvent::Type::TouchUp);
    EXPECT_EQ(events[4].touchId, 1);
    EXPECT_EQ(events[4].position, Vector2(1600, 1200));
}

// The game's keys go down and up with their modifiers and repeats; the wheel scrolls.
TEST_F(SdlTranslation, GameKeysCarryTheirModifiersAndTheWheelScrolls) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_SLASH;
    down.key.keysym.mod = KMOD_LSHIFT;
    Send(down);
    // The same struct is reused, so key, modifier and repeat must each be overwritten or the
    // slash's values would carry over. Ctrl is reported as the command modifier.
    down.key.keysym.sym = SDLK_a;
    down.key.keysym.mod = KMOD_LCTRL;
    down.key.repeat = 1;
    Send(down);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_KP_3;
    Send(up);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    // A flipped wheel reports its amount with the opposite sign, so the translator negates it: -2
    // becomes a scroll of 2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key.key, engine::Key::Slash);
    EXPECT_TRUE(events[0].key.modifiers.shift);
    EXPECT_FALSE(events[0].key.modifiers.command);
    EXPECT_EQ(events[1].key.key, engine::Key::A);
    EXPECT_TRUE(events[1].key.modifiers.command);
    EXPECT_TRUE(events[1].key.repeat);
    EXPECT_EQ(events[2].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(events[2].key.key, engine::Key::Keypad3);
    EXPECT_EQ(events[3].type, InputEvent::Type::Scroll);
    EXPECT_FLOAT_EQ(events[3].scroll, 2.0f);
}

// Seven...
TEST_F(SdlTranslation, EscapeAndTheDeviceBackKeyAreTheBackKeyAndClosingQuits) {
    Key(SDLK_ESCAPE);
    Key(SDLK_ESCAPE, 1); // auto-repeat: ignored
    Key(SDLK_AC_BACK);
    Key(SDLK_b); // no key of the game's
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Send(close);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    // Only the order of types matters here. A repeated Escape gives nothing, whereas a repeated
    // game key is passed on with its repeat flag set.
    std::vector<InputEvent::Type> types;
    for (const InputEvent& e : events) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<InputEvent::Type>{InputEvent::Type::BackKey, InputEvent::Type::BackKey,
                                                    InputEvent::Type::Quit, InputEvent::Type::FocusLost}));
}

} // namespace
