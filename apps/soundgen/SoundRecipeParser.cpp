/*
 * Turns recipe text into a SoundRecipe one line at a time: the line is split into words, and the
 * first word picks the instrument reader, the note reader or a plain setting. Whatever cannot be
 * read is added to a list of problems while reading goes on, so the caller gets a recipe and the
 * list together. The order of lines matters in two places: an instrument must stand above the
 * notes that name it, and "seconds" is converted with the tempo read so far.
 */
#include "SoundRecipeParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// The words of a line up to a comment: a '#' that starts a word ("F#4" is a note).
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        if (word[0] == '#') break;
        words.push_back(word);
    }
    return words;
}

// An unknown name leaves `wave` as it was, so the instrument keeps the wave it had, a sine by
// default.
bool ReadWave(const std::string& text, SoundRecipe::Wave& wave) {
    static const std::pair<const char*, SoundRecipe::Wave> waves[] = {
        {"sine", SoundRecipe::Wave::Sine},     {"triangle", SoundRecipe::Wave::Triangle},
        {"square", SoundRecipe::Wave::Square}, {"saw", SoundRecipe::Wave::Saw},
        {"noise", SoundRecipe::Wave::Noise},
    };
    for (const auto& [name, value] : waves) {
        if (text == name) {
            wave = value;
            return true;
        }
    }
    return false;
}

} // namespace

float SoundRecipeParser::NoteFrequency(const std::string& note) {
    if (note.size() > 2 && (note.ends_with("hz") || note.ends_with("Hz"))) {
        char* end = nullptr;
        double hertz = std::strtod(note.c_str(), &end);
        // The number must stop exactly where the two-letter suffix begins, so "1x0hz" gives 0.
        return end == note.c_str() + note.size() - 2 && hertz > 0.0 ? static_cast<float>(hertz) : 0.0f;
    }
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2) return 0.0f;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return 0.0f;
    int semitone = semitones[letter - 'A'];
    std::size_t at = 1;
    // The semitone may leave 0..11 here, which carries into the next octave: "Cb4" becomes -1 and
    // ends up as the same pitch as "B3".
    if (note[at] == '#') {
        ++semitone;
        ++at;
    } else if (note[at] == 'b') {
        --semitone;
        ++at;
    }
    // A letter and an accidental without an octave, such as "C#", end here.
    if (at >= note.size()) return 0.0f;
    char* end = nullptr;
    long octave = std::strtol(note.c_str() + at, &end, 10);
    // The octave must be the rest of the word, so "A4x" is refused as well as "A-1" and "A10".
    if (end != note.c_str() + note.size() || octave < 0 || octave > 9) return 0.0f;
    // MIDI numbers, where C4 is 60 and A4 is 69. "C#5" gives 12 * 6 + 1 = 73, four semitones above
    // A4, so 440 * 2^(4/12) is about 554.4 Hz.
    int midi = static_cast<int>(12 * (octave + 1) + semitone);
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

void SoundRecipeParser::Problem(const std::string& text) {
    // ParseLine looks for this same "line N:" prefix to see whether a line was already reported,
    // so the two must change together.
    problems_.push_back("line " + std::to_string(line_) + ": " + text);
}

// Accepts a word only if the whole of it is a finite number, and reports it otherwise. On false,
// `value` may still have been overwritten, so callers must not use it.
bool SoundRecipeParser::Number(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        Problem("'" + word + "' is not a number");
        return false;
    }
    return true;
}

SoundRecipe SoundRecipeParser::Parse(const std::string& text) {
    SoundRecipe recipe;
    problems_.clear();
    line_ = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the numbers in the problems match the text.
        ++line_;
        std::vector<std::string> words = Words(line);
        if (!words.empty()) ParseLine(recipe, words);
    }
    // Checked after the last line because tempo, length, loop and the notes all affect the result.
    // The recipe is left as it is; Seconds() makes the cut.
    if (recipe.WantedSeconds() > SoundRecipe::MAX_SECONDS) {
        problems_.push_back("the sound would last longer than " + std::to_string(static_cast<int>(SoundRecipe::MAX_SECONDS)) +
                            " seconds; it is cut at " + std::to_string(static_cast<int>(SoundRecipe::MAX_SECONDS)));
    }
    return recipe;
}

void SoundRecipeParser::ParseLine(SoundRecipe& recipe, const std::vector<std::string>& words) {
    const std::string& key = words[0];
    if (key == "instrument") return ParseInstrument(recipe, words);
    if (key == "play" || key == "seq" || key == "glide") return ParseNotes(recipe, words);
    std::vector<double> values;
    for (std::size_t i = 1; i < words.size(); ++i) {
        double value = 0.0;
        // "loop" takes a word, not a number, so it skips the check and stores a 0 in its place.
        if (key != "loop" && !Number(words[i], value)) return;
        values.push_back(value);
    }
    // Stands after the key test and before the range tests in each condition below: it runs for
    // the matching key alone, and values[0] is read only once the count is known to be right.
    auto need = [&](std::size_t count) {
        if (words.size() - 1 == count) return true;
        Problem(key + " takes " + std::to_string(count) + " value(s)");
        return false;
    };
    if (key == "rate" && need(1) && values[0] >= 8000 && values[0] <= 96000) {
        recipe.rate = static_cast<int>(values[0]);
    } else if (key == "tempo" && need(1) && values[0] >= 1 && values[0] <= 1000) {
        recipe.tempo = static_cast<float>(values[0]);
    } else if (key == "length" && need(1) && values[0] > 0) {
        recipe.length = values[0];
    } else if (key == "seconds" && need(1) && values[0] > 0) {
        // Stored in beats at the current tempo: after "tempo 120", "seconds 10" becomes 20 beats.
        // A tempo line further down would change how long those beats last.
        recipe.length = values[0] / recipe.SecondsPerBeat();
    } else if (key == "loop" && need(1)) {
        // Words other than "on" and "yes" turn looping off.
        recipe.loop = words[1] == "on" || words[1] == "yes";
    } else if (key == "peak" && need(1) && values[0] > 0 && values[0] <= 1) {
        recipe.peak = static_cast<float>(values[0]);
    } else if (key == "seed" && need(1)) {
        // A cast of a number outside the unsigned range is undefined: only whole numbers that fit.
        if (values[0] < 0 || values[0] > 4294967295.0 || values[0] != std::floor(values[0])) {
            return Problem("seed must be a whole number from 0 to 4294967295");
        }
        recipe.seed = static_cast<unsigned>(values[0]);
    } else if (key == "echo" && need(3) && values[0] > 0 && values[1] >= 0 && values[1] < 0.95) {
        recipe.echoDelay = values[0];
        recipe.echoFeedback = static_cast<float>(values[1]);
        recipe.echoMix = static_cast<float>(values[2]);
    } else if (problems_.empty() || problems_.back().rfind("line " + std::to_string(line_) + ":", 0) != 0) {
        // Reached by an unknown key and by a known one whose count or range was wrong. In the case
        // of a wrong count `need` has already reported the line, and the test above stops a second
        // message.
        Problem("cannot read '" + key + "' here");
    }
}

void SoundRecipeParser::ParseInstrument(SoundRecipe& recipe, const std::vector<std::string>& words) {
    if (words.size() < 2) return Problem("an instrument needs a name");
    SoundRecipe::Instrument instrument;
    instrument.name = words[1];
    // A bad setting is reported and passed over; the instrument is still added, with defaults for
    // what was not read, so that its notes can play.
    for (std::size_t i = 2; i < words.size(); ++i) {
        std::size_t equals = words[i].find('=');
        if (equals == std::string::npos) {
            Problem("'" + words[i] + "' is not name=value");
            continue;
        }
        std::string name = words[i].substr(0, equals);
        std::string value = words[i].substr(equals + 1);
        if (name == "wave") {
            if (!ReadWave(value, instrument.wave)) Problem("unknown wave '" + value + "'");
            continue;
        }
        if (name == "harmonics") {
            // soundgen links no engine library; getline also passes over a trailing comma.
            std::istringstream list(value);
            // An item's place in the list is the number of its partial, so a partial is left out
            // by writing 0: "1,0,0.3" sounds the first and the third.
            for (std::string item; std::getline(list, item, ',');) {
                double amount = 0.0;
                if (Number(item, amount)) instrument.harmonics.push_back(static_cast<float>(amount));
            }
            continue;
        }
        if (name == "vibrato") {
            std::size_t comma = value.find(',');
            double cents = 0.0, rate = 5.0;
            // The rate is optional: "vibrato=20" means 20 cents at 5 Hz. Without a comma, substr
            // takes the whole value. Both numbers must be readable before either is stored.
            if (Number(value.substr(0, comma), cents) &&
                (comma == std::string::npos || Number(value.substr(comma + 1), rate))) {
                instrument.vibratoCents = static_cast<float>(cents);
                instrument.vibratoRate = static_cast<float>(rate);
            }
            continue;
        }
        double number = 0.0;
        // The settings from here on take one plain number each, so reading it and refusing
        // negatives are done once for all of them.
        if (!Number(value, number)) continue;
        float amount = static_cast<float>(number);
        if (number < 0.0) {
            Problem(name + " cannot be negative");
        } else if (name == "attack") {
            instrument.attack = amount;
        } else if (name == "decay") {
            instrument.decay = amount;
        } else if (name == "sustain") {
            // The envelope decays from 1 to this level, so the cap keeps the decay from rising.
            instrument.sustain = std::min(amount, 1.0f);
        } else if (name == "release") {
            instrument.release = amount;
        } else if (name == "gain") {
            instrument.gain = amount;
        } else if (name == "detune") {
            instrument.detune = amount;
        } else if (name == "lowpass") {
            instrument.lowpass = amount;
        } else if (name == "lowpassEnd") {
            instrument.lowpassEnd = amount;
        } else if (name == "highpass") {
            instrument.highpass = amount;
        } else {
            Problem("unknown instrument setting '" + name + "'");
        }
    }
    // A second instrument of the same name is added too, but FindInstrument returns the first.
    recipe.instruments.push_back(std::move(instrument));
}

// play <start> <length> <instrument> <note>...   the notes together (a chord)
// seq  <start> <step> <instrument> <note|-|_>... one note per step; '-' rests, '_' holds
// glide <start> <length> <instrument> <from> <to> one note sliding in pitch
void SoundRecipeParser::ParseNotes(SoundRecipe& recipe, const std::vector<std::string>& words) {
    const std::string& kind = words[0];
    // Five words is the least that makes sense: the kind, start, length, instrument and one note.
    if (words.size() < 5) return Problem(kind + " needs a start, a length, an instrument and notes");
    double start = 0.0, length = 0.0;
    if (!Number(words[1], start) || !Number(words[2], length)) return;
    if (start < 0.0 || length <= 0.0) return Problem("start and length must be positive");
    const std::string& instrument = words[3];
    if (!recipe.FindInstrument(instrument)) return Problem("unknown instrument '" + instrument + "'");

    // Returns 0 for an unreadable note after reporting it, and the callers below then add nothing
    // for it.
    auto frequency = [&](const std::string& note) {
        float hertz = NoteFrequency(note);
        if (hertz <= 0.0f) Problem("'" + note + "' is not a note");
        return hertz;
    };
    if (kind == "glide") {
        if (words.size() != 6) return Problem("glide takes one start note and one end note");
        float from = frequency(words[4]), to = frequency(words[5]);
        // A glide needs both ends, so one bad note drops it whole. The end frequency above 0 is
        // what tells the synth to slide.
        if (from > 0.0f && to > 0.0f) recipe.notes.push_back({instrument, start, length, from, to, 1.0f});
        return;
    }
    if (kind == "play") {
        for (std::size_t i = 4; i < words.size(); ++i) {
            // In a chord a bad note is dropped alone and the others still play.
            if (float hertz = frequency(words[i]); hertz > 0.0f) {
                recipe.notes.push_back({instrument, start, length, hertz, 0.0f, 1.0f});
            }
        }
        return;
    }
    // The note a '_' holds, as an index (the list grows while this line is read).
    std::size_t none = static_cast<std::size_t>(-1), last = none;
    for (std::size_t i = 4; i < words.size(); ++i) {
        // The time comes from the word's position, so rests, holds and unreadable notes use up
        // their step too. "seq 2 0.5 lead C4 _ E4" gives C4 at beat 2 lasting 1 beat, and E4 at
        // beat 3.
        double at = start + length * static_cast<double>(i - 4);
        if (words[i] == "-") {
            last = none;
        } else if (words[i] == "_") {
            // A '_' at the start of the line or after a rest has no note to hold and adds nothing.
            if (last != none) recipe.notes[last].length += length;
        } else if (float hertz = frequency(words[i]); hertz > 0.0f) {
            recipe.notes.push_back({instrument, at, length, hertz, 0.0f, 1.0f});
            last = recipe.notes.size() - 1;
        }
    }
}
