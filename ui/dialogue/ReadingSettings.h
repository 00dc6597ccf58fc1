#pragma once

#include "engine/core/Event.h"

// The player's reading settings, kept in the preference store: how fast a line types
// (characters per second, or instant) and how long a finished line stays before
// auto-advance moves on. Every change is stored at once and announced through
// OnChanged, so a line that is typing follows a new speed mid-line.
//
// A stored value that is not a number or lies out of range is logged, replaced by the
// nearest good value (the default when it is not a number) and stored again, so the log
// names it once.
class ReadingSettings {
public:
    static constexpr const char* TEXT_SPEED_KEY = "TEXT_SPEED";
    static constexpr const char* AUTO_ADVANCE_DELAY_KEY = "AUTO_DIALOGUE_DELAY";

    // Characters per second; INSTANT_TEXT_SPEED shows a whole line at once.
    static constexpr int INSTANT_TEXT_SPEED = 0;
    static constexpr int MIN_TEXT_SPEED = 10;
    static constexpr int MAX_TEXT_SPEED = 120;
    static constexpr int DEFAULT_TEXT_SPEED = 30;
    // Seconds the finished line stays after it counts as read; 0 (the default) moves on
    // as soon as it counts as read, as auto-advance always did.
    static constexpr float MAX_AUTO_ADVANCE_DELAY = 5.0f;
    static constexpr float DEFAULT_AUTO_ADVANCE_DELAY = 0.0f;

    // INSTANT_TEXT_SPEED or MIN_TEXT_SPEED..MAX_TEXT_SPEED.
    static int TextSpeed();
    // The typewriter's and the dialogue runtime's speed: 0 for instant.
    static float CharactersPerSecond() { return static_cast<float>(TextSpeed()); }
    static float AutoAdvanceDelay();

    // Store (clamped into range) and announce a change; the same value again announces nothing.
    static void SetTextSpeed(int charactersPerSecond);
    static void SetAutoAdvanceDelay(float seconds);
    // Both back to their defaults.
    static void ResetToDefaults();

    static engine::Event<>& OnChanged();
};
