/*
 * Looks up instruments by name, where the first match wins, and turns beats into seconds, uncut
 * and then capped.
 */
#include "SoundRecipe.h"

#include <algorithm>

const SoundRecipe::Instrument* SoundRecipe::FindInstrument(const std::string& name) const {
    for (const Instrument& instrument : instruments) {
        if (instrument.name == name) return &instrument;
    }
    return nullptr;
}

double SoundRecipe::WantedSeconds() const {
    double seconds = length * SecondsPerBeat();
    if (loop) return seconds;
    for (const Note& note : notes) {
        if (const Instrument* instrument = FindInstrument(note.instrument)) {
            // At tempo 120, start 2, length 2 and release 0.5 give 4 * 0.5 + 0.5 = 2.5 seconds.
            seconds = std::max(seconds, (note.start + note.length) * SecondsPerBeat() + instrument->release);
        }
    }
    return seconds;
}

double SoundRecipe::Seconds() const { return std::min(WantedSeconds(), MAX_SECONDS); }
