#pragma once

#include <string>
#include <vector>

// A sound described as text (a *.sound file): instruments and the notes they play on a
// timeline of beats. soundgen renders it to a WAV file. The format is in docs/audio.md.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    struct Instrument {
        std::string name;
        Wave wave = Wave::Sine;
        // Extra sine partials (1 = the fundamental); empty: the wave itself.
        std::vector<float> harmonics;
        float attack = 0.01f; // seconds
        float decay = 0.1f;   // seconds, down to the sustain level
        float sustain = 0.8f; // level while held
        float release = 0.2f; // seconds after the note's end
        float gain = 0.5f;
        float detune = 0.0f;      // cents of a second, detuned voice (0: none)
        float vibratoCents = 0.0f;
        float vibratoRate = 5.0f; // Hz
        float lowpass = 0.0f;     // Hz at the note's start (0: open)
        float lowpassEnd = 0.0f;  // Hz at the note's end (0: as at the start)
        float highpass = 0.0f;    // Hz (0: none)
    };

    struct Note {
        std::string instrument;
        double start = 0.0;  // beats
        double length = 0.0; // beats
        float frequency = 0.0f;
        float frequencyEnd = 0.0f; // a glide's end (0: none)
        float velocity = 1.0f;
    };

    int rate = 22050;
    float tempo = 60.0f; // beats per minute: at 60 a beat is a second
    double length = 1.0; // beats
    bool loop = false;
    float peak = 0.8f;   // the mix is scaled so its loudest sample is this
    double echoDelay = 0.0; // beats (0: no echo)
    float echoFeedback = 0.0f;
    float echoMix = 0.0f;
    unsigned seed = 1;

    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    // The longest sound made, in seconds: a longer recipe is cut there (with a problem
    // from the parser), so a typo cannot ask for gigabytes of samples.
    static constexpr double MAX_SECONDS = 600.0;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    // How long the rendered sound lasts: the length, or for a sound that does not loop
    // until every note's release has rung out; at most MAX_SECONDS.
    double Seconds() const;
    // The same before the cut.
    double WantedSeconds() const;
    const Instrument* FindInstrument(const std::string& name) const;
};
