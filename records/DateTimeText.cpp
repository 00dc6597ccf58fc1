/*
 * Converts between whole seconds and the fixed text pattern using calendar arithmetic that knows
 * no time zone. Universal and local times share one formatter and one parser, since both count
 * from 1970-01-01 00:00:00 of their own clock; only the wrapping type tells them apart. Reading
 * the clock and converting between zones is left to engine::WallClock.
 */
#include "records/DateTimeText.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/core/StringUtil.h"
#include "engine/core/WallClock.h"

using namespace std::chrono;

namespace {

constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;

// Seconds since 0001-01-01 00:00:00 of the same clock, as the days and the time of day.
std::string FormatSeconds(seconds sinceEpoch) {
    // The count is relative to 1970, so earlier times are negative. floor rounds towards the
    // earlier day and keeps the time of day positive: -1 second becomes 1969-12-31 23:59:59, where
    // truncation would give day 0 and a negative time.
    days day = floor<days>(sinceEpoch);
    year_month_day date {sys_days {day}};
    hh_mm_ss<seconds> time {sinceEpoch - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

// Reads 1 to `maxDigits` digits.
bool ReadNumber(std::string_view& text, int maxDigits, int& value) {
    std::size_t length = 0;
    // Digits beyond the limit stay in the text and fail the next separator check: "20261-" reads
    // 2026 and then meets '1' instead of '-'.
    while (length < text.size() && length < static_cast<std::size_t>(maxDigits) &&
           std::isdigit(static_cast<unsigned char>(text[length]))) {
        ++length;
    }
    if (length == 0) return false;
    // Callers ask for at most 4 digits, so the value fits an int and the result needs no check.
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return true;
}

bool ReadChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) return false;
    text.remove_prefix(1);
    return true;
}

// The seconds since the 1970 epoch of the same clock.
std::optional<seconds> ParseSeconds(std::string_view text) {
    text = engine::Trim(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The parts are consumed from the front, left to right, and the first mismatch stops the
    // chain. The final empty() refuses trailing characters.
    bool shaped = ReadNumber(text, 4, y) && ReadChar(text, '-') && ReadNumber(text, 2, mo) && ReadChar(text, '-') &&
                  ReadNumber(text, 2, d) && ReadChar(text, ' ') && ReadNumber(text, 2, h) && ReadChar(text, ':') &&
                  ReadNumber(text, 2, mi) && ReadChar(text, ':') && ReadNumber(text, 2, s) && text.empty();
    // The time parts need their own limits because durations accept any count: 25 hours would
    // silently roll into the next day.
    if (!shaped || y < MIN_YEAR || y > MAX_YEAR || h > 23 || mi > 59 || s > 59) return std::nullopt;
    year_month_day date {year {y}, month {static_cast<unsigned>(mo)}, day {static_cast<unsigned>(d)}};
    // Catches months and days that do not exist, leap years included: 2026-02-29 is refused,
    // 2028-02-29 passes.
    if (!date.ok()) return std::nullopt;
    return sys_days {date}.time_since_epoch() + hours {h} + minutes {mi} + seconds {s};
}

} // namespace

std::string DateTimeText::Format(sys_seconds time) { return FormatSeconds(time.time_since_epoch()); }

std::string DateTimeText::Format(local_seconds time) { return FormatSeconds(time.time_since_epoch()); }

std::optional<sys_seconds> DateTimeText::ParseUniversal(std::string_view text) {
    auto parsed = ParseSeconds(text);
    if (!parsed) return std::nullopt;
    return sys_seconds {*parsed};
}

std::optional<local_seconds> DateTimeText::ParseLocal(std::string_view text) {
    auto parsed = ParseSeconds(text);
    if (!parsed) return std::nullopt;
    return local_seconds {*parsed};
}

sys_seconds DateTimeText::EarliestUniversal() { return sys_days {year {MIN_YEAR} / January / 1}; }

local_seconds DateTimeText::EarliestLocal() { return local_days {year {MIN_YEAR} / January / 1}; }

sys_seconds DateTimeText::UniversalNow() { return engine::WallClock::UniversalNow(); }

local_seconds DateTimeText::LocalNow() { return engine::WallClock::LocalNow(); }

local_seconds DateTimeText::ToLocal(sys_seconds time) { return engine::WallClock::ToLocal(time); }
