#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class IRenderBackend;

// The player's touches and the device keys, as seen during the current frame.
// Platform events (and injected ones) queue up between frames; BeginFrame consumes
// them, so every component of a frame sees the same state.
//
// A touch shows each phase change for at least one frame: if a touch goes down and
// up between two frames, it is Began in the first and Ended in the next. A touch
// that ended is listed once with phase Ended (or Canceled), then dropped. Losing
// focus cancels every touch, since its release would never arrive.
class Input {
public:
    // Pumps the backend's platform events, takes its output size as the screen size,
    // then consumes the queued events.
    static void BeginFrame(IRenderBackend& backend);
    // Consumes the queued events (tests and scripted runs).
    static void BeginFrame();

    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // The touch with this id this frame, or null.
    static const Touch* FindTouch(int fingerId);

    // Where the mouse pointer is, held or not (for hovering); empty when no mouse has
    // moved over the window yet or it has left the window (and on touch screens).
    static std::optional<Vector2> MousePosition();

    // True during the one frame in which the back key (Escape, Android back) was pressed.
    static bool GetBackKeyDown();
    // Keyboard: the keys that went down this frame, in order (repeats of a held key
    // included and marked); whether a key went down this frame (not a repeat); whether
    // it is held. Losing focus lets every key go.
    static const std::vector<KeyPress>& KeyPresses();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    // Mouse wheel notches turned this frame (positive: away from the player).
    static float ScrollDelta();
    // Set when the window is closed or the platform asks to quit; stays set.
    static bool QuitRequested();
    static bool HasFocus();
    // The focus changes of this frame, oldest first (true = gained), for the frame loop
    // to relay to the scenes.
    static const std::vector<bool>& FocusChanges();

    // Queues a platform event for the next frame (what backends call).
    static void QueueEvent(const InputEvent& event);
    // Scripted input at a screen position in pixels (origin bottom-left); 0 is the mouse.
    static void InjectTouchDown(Vector2 position, int touchId = 0);
    static void InjectTouchMove(Vector2 position, int touchId = 0);
    static void InjectTouchUp(Vector2 position, int touchId = 0);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseLeave();
    static void InjectBackKey();
    static void InjectKeyDown(Key key, KeyModifiers modifiers = {}, bool repeat = false);
    static void InjectKeyUp(Key key);
    static void InjectScroll(float notches);
    static void InjectQuit();
    static void InjectFocus(bool hasFocus);

    // A screen position in canvas reference units (1920x1080, origin bottom-left),
    // undoing the letterbox; points in the bars fall outside 0..1920 or 0..1080.
    static Vector2 ScreenToCanvasPoint(Vector2 screenPosition);
    // A screen position in world coordinates on the camera's plane.
    static Vector3 ScreenToWorldPoint(Vector2 screenPosition, const Camera& camera);

    // Forgets every touch, key, queued event and the quit request (tests).
    static void Reset();
};

} // namespace engine
