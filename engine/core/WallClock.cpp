/*
 * Serves the system clock in whole seconds, shifted by two process-wide settings held in
 * function-local statics. A fixed local value takes precedence over the clock and the offset when
 * it is set. The zone conversions below work on the machine's zone alone and ignore both settings.
 */
#include "engine/core/WallClock.h"

#include <ctime>

using namespace std::chrono;

namespace engine {

seconds& WallClock::Offset() {
    static seconds offset{0};
    return offset;
}

std::optional<local_seconds>& WallClock::Fixed() {
    static std::optional<local_seconds> fixed;
    return fixed;
}

local_seconds WallClock::LocalNow() {
    if (Fixed()) return *Fixed();
    return ToLocal(floor<seconds>(system_clock::now())) + Offset();
}

sys_seconds WallClock::UniversalNow() {
    if (Fixed()) return ToUniversal(*Fixed());
    return floor<seconds>(system_clock::now()) + Offset();
}

sys_seconds WallClock::ToUniversal(local_seconds time) {
    // The zone's offset at the naive reading, then once more at the corrected moment, so a
    // reading near a daylight-saving change lands on the right side of it.
    sys_seconds guess{time.time_since_epoch()};
    // The bracket is the zone's offset at the guess. In a zone two hours ahead, 12:00 is first
    // taken as 12:00 universal, the offset of +2 h makes it 10:00, and the second pass looks up
    // the offset at 10:00.
    for (int pass = 0; pass < 2; ++pass) guess = sys_seconds{time.time_since_epoch()} - (ToLocal(guess) - local_seconds{guess.time_since_epoch()});
    return guess;
}

local_seconds WallClock::ToLocal(sys_seconds time) {
    std::time_t stamp = system_clock::to_time_t(system_clock::time_point{time.time_since_epoch()});
    std::tm local{};
    // If the conversion fails, the universal reading is returned unchanged, as if the zone's
    // offset were zero.
    if (localtime_r(&stamp, &local) == nullptr) return local_seconds{time.time_since_epoch()};
    return local_seconds{time.time_since_epoch() + seconds{local.tm_gmtoff}};
}

void WallClock::SetOffset(seconds offset) {
    Fixed().reset();
    Offset() = offset;
}

void WallClock::SetFixed(local_seconds now) { Fixed() = now; }

void WallClock::Advance(seconds step) {
    if (Fixed()) {
        *Fixed() += step;
    } else {
        Offset() += step;
    }
}

void WallClock::Reset() {
    Fixed().reset();
    Offset() = seconds{0};
}

} // namespace engine
