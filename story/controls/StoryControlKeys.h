#pragma once

union SDL_Event;

// The story screen's keyboard and mouse-wheel shortcuts on the desktop: A (auto), L (log),
// F1 or ? (help), Ctrl held (skip lines already read) and the wheel (scroll the log). The
// engine's input layer knows touches and the back key only, so these are read from SDL's
// event stream through an event watch, as the dialogue's continue keys are: a press seen
// while a frame's platform events are pumped counts for that frame (one between frames
// counts for the next), and a press nobody asked about by then is dropped. Held keys
// repeat nothing. Losing the window's focus lets go of Ctrl.
class StoryControlKeys {
public:
    enum class Key { Auto, Log, Help };

    // Adds the SDL event watch (again after SDL restarted its event loop; never twice).
    static void Install();
    static void Uninstall();
    // True in the frame after the key went down.
    static bool GetKeyDown(Key key);
    static bool IsSkipHeld();
    // Wheel notches of this frame, positive away from the player (scroll up).
    static float WheelDelta();
    // What one SDL event means here.
    static void Translate(const SDL_Event& event);

    // Scripted input for tests, seen by the next frame.
    static void InjectPress(Key key);
    static void InjectSkipHeld(bool held);
    static void InjectWheel(float notches);
    static void Reset();
};
