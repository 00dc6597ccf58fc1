#pragma once

#include <string>
#include <vector>

#include "SoundRecipe.h"

// Reads the text of a *.sound file. A line that cannot be read is reported in
// Problems() ("line 12: ...") and skipped; the rest still makes a sound.
class SoundRecipeParser {
public:
    SoundRecipe Parse(const std::string& text);
    const std::vector<std::string>& Problems() const { return problems_; }

    // "A4" = 440 Hz, "C#5", "Bb3", or a number of hertz ("110hz"); 0 when unreadable.
    static float NoteFrequency(const std::string& note);

private:
    void ParseLine(SoundRecipe& recipe, const std::vector<std::string>& words);
    void ParseInstrument(SoundRecipe& recipe, const std::vector<std::string>& words);
    void ParseNotes(SoundRecipe& recipe, const std::vector<std::string>& words);
    bool Number(const std::string& word, double& value);
    void Problem(const std::string& text);

    std::vector<std::string> problems_;
    int line_ = 0;
};
