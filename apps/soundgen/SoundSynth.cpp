/*
 * Renders a recipe to one channel of float samples. Render makes a silent mix as long as the
 * sound, RenderNote adds the notes to it one after another, and then come the echo, a short fade
 * at the end and the scaling to the wanted peak. Within a note, a sample passes from the
 * oscillator or noise through the low-pass and the high-pass to the envelope and gain. In a
 * looping sound, notes and echoes that run past the end wrap round to the start, so the seam is
 * not cut. The scaling must stay last, as the sums before it can reach any level.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double TWO_PI = 6.283185307179586;

// A small fixed generator, so the same recipe always gives the same file.
struct Noise {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 takes the 32-bit state to 0..2, and the subtraction centres it on 0:
        // 3221225472 gives 0.5.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Band-limited classic waves as sums of sines up to a quarter of the sample rate.
float Oscillator(SoundRecipe::Wave wave, const std::vector<float>& harmonics, double phase, float frequency,
                 int rate) {
    if (!harmonics.empty()) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            // Partials near half the sample rate or above it would fold back as false tones. At a
            // rate of 22050 the limit is 9922.5 Hz, so a 3000 Hz note keeps three partials and
            // loses the fourth.
            if (frequency * static_cast<float>(k + 1) < static_cast<float>(rate) * 0.45f) {
                sum += harmonics[k] * static_cast<float>(std::sin(phase * static_cast<double>(k + 1)));
            }
        }
        return sum;
    }
    // The highest partial used: at 22050 a 1000 Hz note gets 5512.5 / 1000, so 5. The inner max
    // avoids a division by 0, and the outer one keeps the fundamental of very high notes.
    int limit = std::max(1, static_cast<int>(static_cast<float>(rate) * 0.25f / std::max(frequency, 1.0f)));
    float sum = 0.0f;
    switch (wave) {
        case SoundRecipe::Wave::Sine:
            return static_cast<float>(std::sin(phase));
        case SoundRecipe::Wave::Triangle:
            for (int k = 1; k <= std::min(limit, 15); k += 2) {
                // The odd partials alternate in sign: plus for 1, minus for 3, plus for 5.
                float sign = ((k - 1) / 2) % 2 == 0 ? 1.0f : -1.0f;
                sum += sign * static_cast<float>(std::sin(phase * k)) / static_cast<float>(k * k);
            }
            return sum * 0.8106f; // 8 / pi^2
        case SoundRecipe::Wave::Square:
            for (int k = 1; k <= std::min(limit, 15); k += 2) sum += static_cast<float>(std::sin(phase * k)) / k;
            return sum * 0.7f;
        case SoundRecipe::Wave::Saw:
            for (int k = 1; k <= std::min(limit, 16); ++k) sum += static_cast<float>(std::sin(phase * k)) / k;
            return sum * 0.55f;
        case SoundRecipe::Wave::Noise:
            // RenderNote draws noise from its own generator and does not call this function for
            // it.
            return 0.0f;
    }
    return 0.0f;
}

// Attack, decay to the sustain level, held until `held`, then released.
float Envelope(const SoundRecipe::Instrument& instrument, float t, float held) {
    // The level at a time, as if the note were never let go. The release below starts from
    // level(held), so a note that ends during its attack or decay falls from where it was, without
    // a jump.
    auto level = [&](float at) {
        if (at < instrument.attack) {
            float x = at / instrument.attack;
            return x * x * (3.0f - 2.0f * x); // a soft start, no click
        }
        float d = at - instrument.attack;
        if (instrument.decay <= 0.0f) return instrument.sustain;
        // After `decay` seconds e^-4, about 2 %, of the way is left: with a sustain of 0.8 the
        // level is then about 0.804.
        return instrument.sustain + (1.0f - instrument.sustain) * std::exp(-4.0f * d / instrument.decay);
    };
    if (t < held) return level(t);
    if (instrument.release <= 0.0f) return 0.0f;
    float x = (t - held) / instrument.release;
    if (x >= 1.0f) return 0.0f;
    float y = 1.0f - x;
    // The fall is squared: halfway through the release a quarter of the level is left.
    return level(held) * y * y;
}

float OnePoleCoefficient(float cutoff, int rate) {
    // The share of the gap to the input that the filter closes in one sample: 1000 Hz at a rate of
    // 22050 gives about 0.25, and higher cutoffs come closer to 1.
    return 1.0f - static_cast<float>(std::exp(-TWO_PI * cutoff / rate));
}

} // namespace

// Adds one note to `mix`, which must not be empty, since a loop takes remainders by its size.
void SoundSynth::RenderNote(const SoundRecipe& recipe, const SoundRecipe::Instrument& instrument,
                            const SoundRecipe::Note& note, unsigned seed, std::vector<float>& mix) {
    const int rate = recipe.rate;
    const double secondsPerBeat = recipe.SecondsPerBeat();
    const float held = static_cast<float>(note.length * secondsPerBeat);
    const float total = held + instrument.release;
    const auto size = static_cast<std::int64_t>(mix.size());
    // Computed in double and kept within the mix before any cast: a note beyond the sound
    // (or longer than it) would otherwise be an undefined cast and billions of steps.
    const double start = std::round(note.start * secondsPerBeat * rate);
    if (!recipe.loop && start >= static_cast<double>(size)) return;
    // In a loop of 88200 samples at 22050 Hz, a note starting at 5 seconds begins at sample 110250
    // - 88200 = 22050.
    const auto first = recipe.loop ? static_cast<std::int64_t>(std::fmod(start, static_cast<double>(size)))
                                   : static_cast<std::int64_t>(start);
    // The cap at the size of the mix means that a looped note goes round once at most.
    const auto count = static_cast<std::int64_t>(std::min(std::ceil(static_cast<double>(total) * rate), static_cast<double>(size)));

    // The multiplication wraps as unsigned and spreads neighbouring seeds far apart, so successive
    // notes do not start from similar states.
    Noise noise{seed * 2654435761u + 12345u};
    double phase = 0.0, detunedPhase = 0.0;
    float low = 0.0f, highIn = 0.0f, highOut = 0.0f;
    const float detuneRatio = static_cast<float>(std::pow(2.0, instrument.detune / 1200.0));
    const bool glide = note.frequencyEnd > 0.0f;

    for (std::int64_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // Reaches 1 at the note's end and stays there, so the glide and the filter sweep stand
        // still during the release.
        float progress = held > 0.0f ? std::min(t / held, 1.0f) : 1.0f;
        // Slides by equal ratios, which the ear hears as an even change of pitch: halfway from 220
        // to 880 Hz is 440.
        float frequency = glide ? note.frequency * std::pow(note.frequencyEnd / note.frequency, progress)
                                : note.frequency;
        if (instrument.vibratoCents > 0.0f) {
            // The vibrato eases in over the first half second, as a player's would.
            float depth = instrument.vibratoCents * std::min(t * 2.0f, 1.0f);
            frequency *= std::pow(2.0f, depth * std::sin(static_cast<float>(TWO_PI) * instrument.vibratoRate * t) / 1200.0f);
        }
        float sample;
        if (instrument.wave == SoundRecipe::Wave::Noise) {
            sample = noise.Next();
        } else {
            sample = Oscillator(instrument.wave, instrument.harmonics, phase, frequency, rate);
            if (instrument.detune > 0.0f) {
                // The mean of the two voices, so that detuning does not double the level.
                sample = 0.5f * (sample + Oscillator(instrument.wave, instrument.harmonics, detunedPhase,
                                                     frequency * detuneRatio, rate));
            }
        }
        // The phase is summed step by step, so a changing frequency bends the wave without a jump.
        // It wraps after 64 whole turns, which leaves the sine of each whole-numbered partial
        // unchanged and keeps the number small.
        phase = std::fmod(phase + TWO_PI * frequency / rate, TWO_PI * 64.0);
        detunedPhase = std::fmod(detunedPhase + TWO_PI * frequency * detuneRatio / rate, TWO_PI * 64.0);

        if (instrument.lowpass > 0.0f) {
            float end = instrument.lowpassEnd > 0.0f ? instrument.lowpassEnd : instrument.lowpass;
            float cutoff = instrument.lowpass + (end - instrument.lowpass) * progress;
            low += OnePoleCoefficient(cutoff, rate) * (sample - low);
            sample = low;
        }
        if (instrument.highpass > 0.0f) {
            float a = 1.0f - OnePoleCoefficient(instrument.highpass, rate);
            // Lets changes through while a steady input fades by the factor `a` each sample. It
            // needs the previous input and output, so highIn is updated only after this line.
            highOut = a * (highOut + sample - highIn);
            highIn = sample;
            sample = highOut;
        }

        std::int64_t at = first + i;
        if (recipe.loop) {
            at %= size;
        } else if (at >= size) {
            break;
        }
        mix[static_cast<std::size_t>(at)] += sample * Envelope(instrument, t, held) * instrument.gain * note.velocity;
    }
}

void SoundSynth::ApplyEcho(const SoundRecipe& recipe, std::vector<float>& mix) {
    if (recipe.echoDelay <= 0.0 || recipe.echoMix <= 0.0f || mix.empty()) return;
    const auto delay = static_cast<std::size_t>(std::llround(recipe.echoDelay * recipe.SecondsPerBeat() * recipe.rate));
    if (delay == 0 || delay >= mix.size()) return;
    std::vector<float> line(mix.size(), 0.0f);
    // A loop runs the echo round several times so its tail wraps to the start too; a
    // softening low-pass in the feedback keeps repeats gentle.
    const int passes = recipe.loop ? 4 : 1;
    float soft = 0.0f;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // The sample one delay earlier. With 1000 samples and a delay of 300, sample 100 of a
            // loop reads 800; without a loop mix.size() stands for "nothing yet" and reads as
            // silence.
            std::size_t from = i >= delay ? i - delay : (recipe.loop ? i + mix.size() - delay : mix.size());
            float delayed = from < mix.size() ? line[from] : 0.0f;
            soft += 0.35f * (delayed - soft);
            // Stores the dry sound plus the softened repeat, so each echo feeds the next one.
            // Later passes find the end of the previous pass when they wrap.
            line[i] = mix[i] + soft * recipe.echoFeedback;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i) {
        std::size_t from = i >= delay ? i - delay : (recipe.loop ? i + mix.size() - delay : mix.size());
        // Reads from `line`, not from `mix`, so samples already changed here are not echoed again.
        if (from < mix.size()) mix[i] += line[from] * recipe.echoMix;
    }
}

void SoundSynth::Normalise(float peak, std::vector<float>& mix) {
    float loudest = 0.0f;
    for (float sample : mix) loudest = std::max(loudest, std::fabs(sample));
    // A silent mix stays silent and is not divided by 0.
    if (loudest <= 0.0f) return;
    float scale = peak / loudest;
    for (float& sample : mix) sample *= scale;
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe) {
    double seconds = recipe.Seconds();
    // At least one sample, because RenderNote needs a mix that is not empty.
    std::vector<float> mix(static_cast<std::size_t>(std::max(1.0, std::ceil(seconds * recipe.rate))), 0.0f);
    unsigned seed = recipe.seed;
    for (const SoundRecipe::Note& note : recipe.notes) {
        if (const SoundRecipe::Instrument* instrument = recipe.FindInstrument(note.instrument)) {
            // Each note played gets the next seed, so noise notes differ from one another but come
            // out the same on every run.
            RenderNote(recipe, *instrument, note, seed++, mix);
        }
    }
    ApplyEcho(recipe, mix);
    // A loop is not faded, since that would leave a dip at each repeat. At 22050 Hz the fade
    // covers 110 samples, the last of them multiplied by 0.
    if (!recipe.loop) {
        std::size_t fade = std::min(mix.size(), static_cast<std::size_t>(recipe.rate / 200)); // 5 ms
        for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    Normalise(recipe.peak, mix);
    return mix;
}
