#pragma once

// The story screen's keyboard and mouse-wheel shortcuts on the desktop, on the engine's
// input keys: A (auto), L (log), F1 or ? (help), Ctrl held (skip lines already read) and
// the wheel (scroll the log). A press counts in its frame only; held keys repeat nothing;
// losing the window's focus lets go of Ctrl.
class StoryControlKeys {
public:
    enum class Key { Auto, Log, Help };

    // True in the frame the key went down.
    static bool GetKeyDown(Key key);
    static bool IsSkipHeld();
    // Wheel notches of this frame, positive away from the player (scroll up).
    static float WheelDelta();

    // Scripted input for tests, seen by the next frame.
    static void InjectPress(Key key);
    static void InjectSkipHeld(bool held);
    static void InjectWheel(float notches);
};
