/*
 * Turns a queue of input events into one steady picture of touches, keys, pointer, wheel and focus
 * per frame. The events collect in one shared state object; BeginFrame clears what lasted a single
 * frame, replays the queue in order and puts back the events that must wait. Beginning and ending
 * a touch take separate frames, which is the main reason for waiting. The getters read the result,
 * and the Inject calls append to the same queue, so injected input shows after the next
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/input/SdlInputTranslator.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Screen.h"

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    // Reached for a value outside the enum, since each named phase returns above.
    return "?";
}

namespace {

struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    // A list and not a flag, so a loss and a regain within one frame are both kept, in order.
    std::vector<bool> focusChanges;
    bool backKeyDown = false;
    std::vector<KeyPress> keyPresses;
    std::set<Key> heldKeys;
    float scrollDelta = 0.0f;
    bool quitRequested = false;
    // Starts focused, so a first FocusGained event changes nothing and is not listed.
    bool hasFocus = true;
    std::optional<Vector2> mousePosition;
};

State& S() {
    static State state;
    return state;
}

// The pointer goes straight into the touches vector, so adding or erasing a touch can leave it
// dangling.
Touch* Find(int id) {
    auto& touches = S().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    return it == touches.end() ? nullptr : &*it;
}

bool Finished(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Applies one touch event; false when it must wait for the next frame because the
// touch already changed phase (began or ended) in this one.
bool ApplyTouch(const InputEvent& event, std::vector<Vector2>& frameStart) {
    using Type = InputEvent::Type;
    // Looked up again for each event, because an earlier event of the same frame may have added
    // the touch.
    Touch* touch = Find(event.touchId);
    if (event.type == Type::TouchDown) {
        if (touch && Finished(*touch)) return false;
        if (touch) return true; // a second press of a held touch: nothing new
        S().touches.push_back({event.touchId, event.position, {}, TouchPhase::Began});
        // frameStart runs parallel to the touches: entry i is where touch i stood when the frame
        // began. Both grow together here, and touches are erased before the list is built, so the
        // indices keep matching.
        frameStart.push_back(event.position);
        return true;
    }
    if (!touch) return true; // motion or release of a touch we never saw go down
    if (Finished(*touch)) return false;
    std::size_t index = static_cast<std::size_t>(touch - S().touches.data());
    bool beganNow = touch->phase == TouchPhase::Began;
    if (event.type == Type::TouchMove) {
        touch->position = event.position;
        // A touch that began in this frame takes the new position but stays Began with no delta.
        // The next frame starts from that position, so this movement is not reported as a delta
        // later either.
        if (!beganNow) {
            // Measured from the start of the frame, not from the last event, so several moves add
            // up: from x 10 to 14 and then 19 gives 9. Moving back to 10 gives zero and
            // Stationary.
            touch->deltaPosition = touch->position - frameStart[index];
            touch->phase = touch->deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        return true;
    }
    // A release or cancel in the frame of the press waits, so that Began is seen before Ended or
    // Canceled.
    if (beganNow) return false;
    touch->deltaPosition = event.position - frameStart[index];
    touch->position = event.position;
    touch->phase = event.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    return true;
}

// Works on the touches already applied, including one that began this frame. If its release is
// still waiting, the touch is gone by the next frame and the release is then ignored.
void CancelAllTouches() {
    for (Touch& touch : S().touches) {
        if (!Finished(touch)) {
            touch.phase = TouchPhase::Canceled;
            touch.deltaPosition = {};
        }
    }
}

} // namespace

void Input::BeginFrame(IRenderBackend& backend) {
    // Pumping comes first so that the events it queues are consumed in this same frame.
    backend.PumpEvents();
    Screen::SetSize(backend.Width(), backend.Height());
    BeginFrame();
}

void Input::BeginFrame() {
    using Type = InputEvent::Type;
    State& s = S();
    // Finished touches must go before the loop below, which would otherwise turn them back into
    // Stationary ones.
    std::erase_if(s.touches, Finished);
    std::vector<Vector2> frameStart;
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        frameStart.push_back(touch.position);
    }
    s.backKeyDown = false;
    s.keyPresses.clear();
    s.scrollDelta = 0.0f;
    s.focusChanges.clear();

    std::vector<InputEvent> events;
    // The swap empties the shared queue, so the loop walks its own list and is not disturbed if
    // something queues an event meanwhile.
    events.swap(s.queue);
    std::vector<InputEvent> later;
    std::set<int> waitingTouches; // keeps the order of a touch's events that wait
    bool backKeyWaits = false;
    for (const InputEvent& event : events) {
        switch (event.type) {
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
        case Type::TouchCancel:
            // Once one event of a touch waits, its later ones wait too. Down, up, down with the
            // same id in one batch shows Began in the first frame, Ended in the second and Began
            // again in the third.
            if (waitingTouches.count(event.touchId) || !ApplyTouch(event, frameStart)) {
                waitingTouches.insert(event.touchId);
                later.push_back(event);
            }
            break;
        case Type::BackKey:
            // One press per frame, so a double press unwinds two steps over two frames.
            if (s.backKeyDown || backKeyWaits) {
                backKeyWaits = true;
                later.push_back(event);
            } else {
                s.backKeyDown = true;
            }
            break;
        case Type::KeyDown:
            s.keyPresses.push_back(event.key);
            // Held keys form a set, so repeats of a key add nothing and one release lets it go. A
            // key pressed and released within one frame still appears in keyPresses though it is
            // no longer held.
            s.heldKeys.insert(event.key.key);
            break;
        case Type::KeyUp:
            s.heldKeys.erase(event.key.key);
            break;
        case Type::Scroll:
            // Wheel events of one frame add up: 1 and 0.5 notches give 1.5.
            s.scrollDelta += event.scroll;
            break;
        case Type::Quit:
            s.quitRequested = true;
            break;
        case Type::MouseMove:
            s.mousePosition = event.position;
            break;
        case Type::MouseLeave:
            s.mousePosition.reset();
            break;
        case Type::FocusLost:
        case Type::FocusGained: {
            bool focus = event.type == Type::FocusGained;
            // Repeated reports of the same focus are dropped, so each entry in focusChanges is a
            // real change.
            if (focus == s.hasFocus) break;
            s.hasFocus = focus;
            s.focusChanges.push_back(focus);
            if (!focus) {
                CancelAllTouches();
                s.heldKeys.clear(); // their releases would never arrive
            }
            break;
        }
        }
    }
    // Events queued during this frame go after the ones that waited.
    later.insert(later.end(), s.queue.begin(), s.queue.end());
    s.queue.swap(later);
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

const Touch& Input::GetTouch(int index) {
    static const Touch none{};
    auto& touches = S().touches;
    // An index out of range yields a default touch with static lifetime, so the returned reference
    // is valid in either case.
    if (index < 0 || index >= static_cast<int>(touches.size())) return none;
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches; }
const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }
std::optional<Vector2> Input::MousePosition() { return S().mousePosition; }
bool Input::GetBackKeyDown() { return S().backKeyDown; }
const std::vector<KeyPress>& Input::KeyPresses() { return S().keyPresses; }
bool Input::GetKeyDown(Key key) {
    const auto& presses = S().keyPresses;
    return std::any_of(presses.begin(), presses.end(), [key](const KeyPress& p) { return p.key == key && !p.repeat; });
}
bool Input::GetKey(Key key) { return S().heldKeys.contains(key); }
float Input::ScrollDelta() { return S().scrollDelta; }
bool Input::QuitRequested() { return S().quitRequested; }
bool Input::HasFocus() { return S().hasFocus; }
const std::vector<bool>& Input::FocusChanges() { return S().focusChanges; }

void Input::QueueEvent(const InputEvent& event) { S().queue.push_back(event); }
void Input::InjectTouchDown(Vector2 position, int touchId) { QueueEvent({InputEvent::Type::TouchDown, touchId, position}); }
void Input::InjectTouchMove(Vector2 position, int touchId) { QueueEvent({InputEvent::Type::TouchMove, touchId, position}); }
void Input::InjectTouchUp(Vector2 position, int touchId) { QueueEvent({InputEvent::Type::TouchUp, touchId, position}); }
void Input::InjectMouseMove(Vector2 position) { QueueEvent({InputEvent::Type::MouseMove, 0, position}); }
void Input::InjectMouseLeave() { QueueEvent({InputEvent::Type::MouseLeave}); }
void Input::InjectBackKey() { QueueEvent({InputEvent::Type::BackKey}); }
void Input::InjectKeyDown(Key key, KeyModifiers modifiers, bool repeat) {
    InputEvent event {InputEvent::Type::KeyDown};
    event.key = {key, modifiers, repeat};
    QueueEvent(event);
}
void Input::InjectKeyUp(Key key) {
    InputEvent event {InputEvent::Type::KeyUp};
    event.key.key = key;
    QueueEvent(event);
}
void Input::InjectScroll(float notches) {
    InputEvent event {InputEvent::Type::Scroll};
    event.scroll = notches;
    QueueEvent(event);
}
void Input::InjectQuit() { QueueEvent({InputEvent::Type::Quit}); }
void Input::InjectFocus(bool hasFocus) {
    QueueEvent({hasFocus ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost});
}

Vector2 Input::ScreenToCanvasPoint(Vector2 screenPosition) {
    return CanvasScaler().ScreenToCanvas(screenPosition, Screen::Size());
}

Vector3 Input::ScreenToWorldPoint(Vector2 screenPosition, const Camera& camera) {
    return camera.ScreenToWorldPoint(Vector3(screenPosition));
}

// Replacing the whole state also restores focus to true and empties the queue. The finger ids are
// cleared with it, because the touches they stood for are gone.
void Input::Reset() {
    S() = State();
    SdlInputTranslator::ResetFingers();
}

} // namespace engine
