#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The local wall-clock date-time: what the player's device shows, the time the daily
// rewards count days by. Unlike the frame clock (IClock), this one jumps when the player
// changes the device's time or zone, crosses midnight and may go backwards; callers that
// compare against stored stamps must cope with a stamp that lies in the future.
//
// Reads are the machine's clock and zone, moved by an offset; tests (and designers trying
// "tomorrow") set the offset, or fix the reading to an exact value. The settings are
// process-wide and stay until Reset.
class WallClock {
public:
    // The local date-time now, in whole seconds.
    static std::chrono::local_seconds LocalNow();
    // The universal time (UTC) now, in whole seconds, moved by the same offset (or the
    // universal reading of the fixed local value): the motel's operations run on it, so
    // a zone change never shortens or stretches one.
    static std::chrono::sys_seconds UniversalNow();
    // The local wall-clock reading of a universal time, in this machine's zone.
    static std::chrono::local_seconds ToLocal(std::chrono::sys_seconds time);
    // The universal time of a local wall-clock reading, in this machine's zone (the zone's
    // offset at that moment; a reading inside a skipped or repeated hour takes one of the two).
    static std::chrono::sys_seconds ToUniversal(std::chrono::local_seconds time);

    // Moves every reading by `offset` (negative: back in time); clears a fixed value.
    static void SetOffset(std::chrono::seconds offset);
    // Every reading is exactly `now` until changed.
    static void SetFixed(std::chrono::local_seconds now);
    // Moves the fixed value, or else the offset, by `step`.
    static void Advance(std::chrono::seconds step);
    // Back to the machine's own clock.
    static void Reset();

private:
    static std::chrono::seconds& Offset();
    static std::optional<std::chrono::local_seconds>& Fixed();
};

} // namespace engine
