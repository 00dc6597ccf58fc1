#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The text form of the time stamps in the save files: one fixed pattern that does not
// depend on the language or region, "yyyy-MM-dd HH:mm:ss" (24-hour clock, no zone
// marker), for example "2026-12-22 09:05:00". Years 1 to 9999, whole seconds.
//
// Which clock a text means is the caller's: the account's stamps are local wall-clock
// times (std::chrono::local_seconds), the motel's start time is universal time
// (std::chrono::sys_seconds). Every text Format writes, Parse reads back to the same
// value; a text that does not parse comes back as nothing, for the caller to handle.
class DateTimeText {
public:
    // The earliest date-time, 1 January of year 1, 00:00:00: always in the past.
    static constexpr const char* EARLIEST = "0001-01-01 00:00:00";

    static std::string Format(std::chrono::sys_seconds time);
    static std::string Format(std::chrono::local_seconds time);

    // Accepts the pattern with white space around it and single-digit month, day and
    // time parts ("2026-1-5 9:05:00"); nothing for anything else, or for a date that
    // does not exist or lies outside years 1 to 9999.
    static std::optional<std::chrono::sys_seconds> ParseUniversal(std::string_view text);
    static std::optional<std::chrono::local_seconds> ParseLocal(std::string_view text);

    static std::chrono::sys_seconds EarliestUniversal();
    static std::chrono::local_seconds EarliestLocal();

    // The current universal time, and the current local wall-clock time
    // (engine::WallClock: this machine's clock and zone, unless a test moved or fixed it).
    static std::chrono::sys_seconds UniversalNow();
    static std::chrono::local_seconds LocalNow();
    // The local wall-clock reading of a universal time.
    static std::chrono::local_seconds ToLocal(std::chrono::sys_seconds time);
};
