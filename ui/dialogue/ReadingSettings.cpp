/*
 * Reads the two reading settings from the preference store on every call, with no cached copy, and
 * repairs a bad stored value while reading it. The setters clamp, compare with the getter's
 * current value, store, and then raise OnChanged, so listeners that read back already see the new
 * value.
 */
#include "ui/dialogue/ReadingSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

using engine::PreferenceStore;

namespace {

// Zero and below mean instant, and 1 to 9 are raised to the slowest typed speed: -3 gives 0, 5
// gives 10, 200 gives 120.
int ClampTextSpeed(int speed) {
    if (speed <= ReadingSettings::INSTANT_TEXT_SPEED) return ReadingSettings::INSTANT_TEXT_SPEED;
    return std::clamp(speed, ReadingSettings::MIN_TEXT_SPEED, ReadingSettings::MAX_TEXT_SPEED);
}

float ClampDelay(float seconds) { return std::clamp(seconds, 0.0f, ReadingSettings::MAX_AUTO_ADVANCE_DELAY); }

void ReportBadValue(const char* key, const std::string& value, const std::string& used) {
    engine::Log::Warning(engine::Format("The stored setting {0} = {1} is not usable; {2} is used instead.", key, value, used));
}

} // namespace

int ReadingSettings::TextSpeed() {
    if (!PreferenceStore::HasKey(TEXT_SPEED_KEY)) return DEFAULT_TEXT_SPEED;
    // A float is taken to the nearest whole speed; a text is no speed at all.
    const float stored = PreferenceStore::GetFloat(TEXT_SPEED_KEY, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(stored)) {
        ReportBadValue(TEXT_SPEED_KEY, "\"" + PreferenceStore::GetString(TEXT_SPEED_KEY) + "\"", std::to_string(DEFAULT_TEXT_SPEED));
        PreferenceStore::SetInt(TEXT_SPEED_KEY, DEFAULT_TEXT_SPEED);
        return DEFAULT_TEXT_SPEED;
    }
    // The clamp comes before rounding so that a huge stored float still fits an int, and -1 is low
    // enough to keep negatives on the instant side. For example 29.6 rounds to 30, differs from
    // the stored value, and is logged and written back as 30.
    const int rounded = static_cast<int>(std::lround(std::clamp(stored, -1.0f, static_cast<float>(INT_MAX / 2))));
    const int speed = ClampTextSpeed(rounded);
    if (static_cast<float>(speed) != stored) {
        ReportBadValue(TEXT_SPEED_KEY, engine::Format("{0}", stored), std::to_string(speed));
        PreferenceStore::SetInt(TEXT_SPEED_KEY, speed);
    }
    return speed;
}

float ReadingSettings::AutoAdvanceDelay() {
    if (!PreferenceStore::HasKey(AUTO_ADVANCE_DELAY_KEY)) return DEFAULT_AUTO_ADVANCE_DELAY;
    const float stored = PreferenceStore::GetFloat(AUTO_ADVANCE_DELAY_KEY, std::numeric_limits<float>::quiet_NaN());
    const float delay = std::isnan(stored) ? DEFAULT_AUTO_ADVANCE_DELAY : ClampDelay(stored);
    // NaN compares unequal to everything, so the not-a-number case enters this branch as well.
    if (delay != stored) {
        const std::string shown = std::isnan(stored) ? "\"" + PreferenceStore::GetString(AUTO_ADVANCE_DELAY_KEY) + "\""
                                                     : engine::Format("{0}", stored);
        ReportBadValue(AUTO_ADVANCE_DELAY_KEY, shown, engine::Format("{0}", delay));
        PreferenceStore::SetFloat(AUTO_ADVANCE_DELAY_KEY, delay);
    }
    return delay;
}

void ReadingSettings::SetTextSpeed(int charactersPerSecond) {
    const int speed = ClampTextSpeed(charactersPerSecond);
    // Read before the store below, or the comparison would be with the new value itself.
    const bool changed = speed != TextSpeed();
    PreferenceStore::SetInt(TEXT_SPEED_KEY, speed);
    if (changed) OnChanged().Invoke();
}

void ReadingSettings::SetAutoAdvanceDelay(float seconds) {
    // std::clamp would let NaN through, so non-finite input falls back to the default.
    const float delay = std::isfinite(seconds) ? ClampDelay(seconds) : DEFAULT_AUTO_ADVANCE_DELAY;
    const bool changed = delay != AutoAdvanceDelay();
    PreferenceStore::SetFloat(AUTO_ADVANCE_DELAY_KEY, delay);
    if (changed) OnChanged().Invoke();
}

void ReadingSettings::ResetToDefaults() {
    SetTextSpeed(DEFAULT_TEXT_SPEED);
    SetAutoAdvanceDelay(DEFAULT_AUTO_ADVANCE_DELAY);
}

engine::Event<>& ReadingSettings::OnChanged() {
    static engine::Event<> changed;
    return changed;
}
