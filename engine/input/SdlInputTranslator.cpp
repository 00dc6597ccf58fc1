/*
 * Maps SDL events onto the engine's input events and hands them to the caller's emit function,
 * keeping no queue of its own. Mouse and finger input both become touch events, with positions
 * scaled to drawable pixels and flipped vertically. The finger-to-id table is shared by all
 * translators, so an id survives when a new translator is made for a changed window size. An id is
 * handed out on finger down, looked up on motion and freed on finger up.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

namespace engine {

namespace {

// SDL finger ids are large and reused; touches get small ids starting at 1.
std::map<SDL_FingerID, int>& Fingers() {
    static std::map<SDL_FingerID, int> fingers;
    return fingers;
}

// Only a finger going down passes create; motion or release of an unknown finger gets -1, which
// the caller drops.
int FingerTouchId(SDL_FingerID finger, bool create) {
    auto& fingers = Fingers();
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    if (!create) return -1;
    // Takes the smallest free id: with 1 and 3 in use the new finger gets 2.
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    fingers[finger] = id;
    return id;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Relies on Digit1 to Digit9 standing in order in Key, as SDL's codes do. SDLK_5 is 4 past
    // SDLK_1 and so gives Digit5; the keypad line works the same way.
    if (code >= SDLK_1 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_1));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDLK_KP_1));
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_a: return Key::A;
    case SDLK_l: return Key::L;
    case SDLK_SLASH: return Key::Slash;
    case SDLK_QUESTION: return Key::Question;
    case SDLK_F1: return Key::F1;
    case SDLK_F11: return Key::F11;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    default: return std::nullopt;
    }
}

InputEvent KeyEvent(const SDL_KeyboardEvent& sdl) {
    InputEvent event {sdl.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp};
    // Needs a key that KeyOf knows, since the optional is dereferenced unchecked; Translate tests
    // this before calling.
    event.key.key = *KeyOf(sdl.keysym.sym);
    event.key.modifiers.shift = (sdl.keysym.mod & KMOD_SHIFT) != 0;
    event.key.modifiers.command = (sdl.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    event.key.repeat = sdl.repeat != 0;
    return event;
}

} // namespace

void SdlInputTranslator::ResetFingers() { Fingers().clear(); }

Vector2 SdlInputTranslator::FromWindowPoint(int x, int y) const {
    // On a high-density display the drawable is larger than the window: 1600 pixels over 800
    // points turns x 100 into 200. A window size of zero falls back to a scale of 1 and avoids the
    // division.
    float sx = windowSize_.x > 0 ? drawableSize_.x / windowSize_.x : 1.0f;
    float sy = windowSize_.y > 0 ? drawableSize_.y / windowSize_.y : 1.0f;
    return {x * sx, drawableSize_.y - y * sy};
}

Vector2 SdlInputTranslator::FromNormalized(float x, float y) const {
    return {x * drawableSize_.x, (1.0f - y) * drawableSize_.y};
}

void SdlInputTranslator::Translate(const SDL_Event& event, const std::function<void(const InputEvent&)>& emit) const {
    using Type = InputEvent::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a finger as a mouse. Those copies are skipped here, and the finger
        // case skips mouse-made touches, so one press does not count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        emit({event.type == SDL_MOUSEBUTTONDOWN ? Type::TouchDown : Type::TouchUp, 0,
              FromWindowPoint(event.button.x, event.button.y)});
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        emit({Type::MouseMove, 0, FromWindowPoint(event.motion.x, event.motion.y)});
        // A drag sends both events, so the hover position keeps up while the button is held.
        if (event.motion.state & SDL_BUTTON_LMASK) emit({Type::TouchMove, 0, FromWindowPoint(event.motion.x, event.motion.y)});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        int id = FingerTouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) return;
        Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                    : event.type == SDL_FINGERUP ? Type::TouchUp
                                                 : Type::TouchMove;
        // The id was copied before the erase, so the release still carries it while the next
        // finger may reuse it.
        if (type == Type::TouchUp) Fingers().erase(event.tfinger.fingerId);
        emit({type, id, FromNormalized(event.tfinger.x, event.tfinger.y)});
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are left out, so holding the key gives one back step. Escape has no entry in
        // KeyOf and thus sends no KeyDown.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            emit({Type::BackKey});
        }
        if (KeyOf(event.key.keysym.sym)) emit(KeyEvent(event.key));
        return;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // Prefers the fractional wheel value of smooth-scrolling devices and falls back to whole
        // notches when it is zero.
        float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        InputEvent scroll {Type::Scroll};
        scroll.scroll = notches;
        emit(scroll);
        return;
    }
    case SDL_QUIT:
        emit({Type::Quit});
        return;
    // Going to the background may also arrive as a window focus loss; Input ignores the second
    // report.
    case SDL_APP_WILLENTERBACKGROUND:
        emit({Type::FocusLost});
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        emit({Type::FocusGained});
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) emit({Type::Quit});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) emit({Type::FocusLost});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) emit({Type::FocusGained});
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) emit({Type::MouseLeave});
        return;
    default:
        return;
    }
}

} // namespace engine
