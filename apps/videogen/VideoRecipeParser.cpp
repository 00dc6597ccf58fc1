/*
 * Turns the text of a recipe into a VideoRecipe, one line at a time. Parse splits each line into
 * words and hands them to ParseLine, which stores the single settings itself and passes picture,
 * layer and text lines on to ParseElement, where ParseOption walks the options behind the times.
 * The recipe starts at its defaults and a refused line leaves a problem instead of stopping the
 * run, so the caller gets a recipe either way and has to look at Problems(). The line counter is
 * shared state: Parse advances it before a line is read, and Problem puts it in the message.
 */
#include "VideoRecipeParser.h"

#include <cstdlib>
#include <sstream>

namespace {

// strtod stops at the first character it cannot use, so a word counts as a number only when that
// stop is its end: "12.5" passes, "12px" does not. An empty word, which "" in a recipe yields,
// also stops at its end and needs its own check.
bool ToNumber(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == '\0';
}

} // namespace

std::vector<std::string> VideoRecipeParser::Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            // Without a closing quote the word takes the rest of the line; i then lands past the
            // end and the loop stops. There is no escape, so a quoted text cannot hold a quote.
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // Only blanks end a bare word, so a '#' or a quote in its middle stays in it: a#b is
            // one word.
            std::size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

VideoRecipe VideoRecipeParser::Parse(const std::string& text) {
    VideoRecipe recipe;
    // Problems and line number start over, so one parser can read several recipes.
    problems_.clear();
    std::istringstream lines(text);
    std::string line;
    line_ = 0;
    while (std::getline(lines, line)) {
        ++line_;
        std::vector<std::string> words = Words(line);
        if (!words.empty()) ParseLine(recipe, words);
    }
    return recipe;
}

void VideoRecipeParser::ParseLine(VideoRecipe& recipe, const std::vector<std::string>& words) {
    const std::string& key = words[0];
    double values[2] = {};
    // Each test joins the key with its value checks, so a known key with a value out of range
    // falls through to the last branch and is reported there.
    if (key == "size" && Numbers(words, 1, 2, values) && values[0] >= 16 && values[1] >= 16) {
        // The encoder's 4:2:0 picture wants even sizes.
        recipe.width = static_cast<int>(values[0]) & ~1;
        recipe.height = static_cast<int>(values[1]) & ~1;
    } else if (key == "fps" && Numbers(words, 1, 1, values) && values[0] >= 1 && values[0] <= 60) {
        // A fraction is cut off: 29.97 gives 29.
        recipe.fps = static_cast<int>(values[0]);
    } else if (key == "seconds" && Numbers(words, 1, 1, values) && values[0] > 0 && values[0] <= 60) {
        recipe.seconds = values[0];
    } else if (key == "quality" && Numbers(words, 1, 1, values) && values[0] >= 2 && values[0] <= 31) {
        recipe.quality = static_cast<int>(values[0]);
    } else if (key == "sound" && words.size() >= 2) {
        recipe.sound = words[1];
        if (words.size() >= 4 && words[2] == "fadeout") Numbers(words, 3, 1, &recipe.soundFadeOut);
    } else if (key == "fade" && words.size() == 4 && (words[1] == "in" || words[1] == "out") &&
               Numbers(words, 2, 2, values) && values[1] > values[0]) {
        recipe.fades.push_back({words[1] == "in", values[0], values[1]});
    } else if (key == "picture" || key == "layer" || key == "text") {
        ParseElement(recipe, words);
    } else {
        Problem("cannot read \"" + key + "\" here");
    }
}

void VideoRecipeParser::ParseElement(VideoRecipe& recipe, const std::vector<std::string>& words) {
    VideoRecipe::Element element;
    element.kind = words[0] == "picture" ? VideoRecipe::Kind::Picture
                   : words[0] == "layer" ? VideoRecipe::Kind::Layer
                                         : VideoRecipe::Kind::Text;
    double times[2] = {};
    // Words 0 to 3 are the kind, the source and the two times; options begin at word 4. The
    // element joins the recipe only at the very end, so a return before that drops the whole line.
    if (words.size() < 4 || !Numbers(words, 2, 2, times) || times[1] <= times[0]) {
        Problem(words[0] + " needs a file or text, then a start and a later end");
        return;
    }
    element.source = words[1];
    element.from = times[0];
    element.to = times[1];
    for (std::size_t at = 4; at < words.size();) {
        if (!ParseOption(element, words, at)) return;
    }
    if (element.kind == VideoRecipe::Kind::Picture && element.crop.width <= 0) {
        Problem("a picture needs its crop box");
        return;
    }
    recipe.elements.push_back(element);
}

bool VideoRecipeParser::ParseOption(VideoRecipe::Element& element, const std::vector<std::string>& words,
                                    std::size_t& at) {
    const std::string& key = words[at];
    double v[4] = {};
    // Moves at past the key and its numbers only if all of them were read: "crop 0 0 640 360" with
    // the key at word 4 leaves at on word 9.
    auto take = [&](int count) {
        if (!Numbers(words, at + 1, count, v)) return false;
        at += static_cast<std::size_t>(count) + 1;
        return true;
    };
    bool ok = true;
    if (key == "crop" && (ok = take(4))) {
        element.crop = {v[0], v[1], v[2], v[3]};
    } else if (key == "to" && (ok = take(4))) {
        element.cropEnd = {v[0], v[1], v[2], v[3]};
    } else if (key == "at" && (ok = take(2))) {
        element.centreX = v[0];
        element.centreY = v[1];
    } else if (key == "rise" && (ok = take(1))) {
        element.rise = v[0];
    } else if (key == "width" && (ok = take(1))) {
        element.width = v[0];
    } else if (key == "towidth" && (ok = take(1))) {
        element.widthEnd = v[0];
    } else if (key == "size" && (ok = take(1))) {
        element.size = v[0];
    } else if (key == "fadein" && (ok = take(1))) {
        element.fadeIn = v[0];
    } else if (key == "fadeout" && (ok = take(1))) {
        element.fadeOut = v[0];
    } else if (key == "bold") {
        element.bold = true;
        ++at;
    } else if (key == "color" && at + 1 < words.size() && words[at + 1].size() == 6) {
        // Hex RGB without the '#', which would begin a comment.
        element.colour = static_cast<unsigned>(std::strtoul(words[at + 1].c_str(), nullptr, 16));
        at += 2;
    } else {
        Problem("cannot read the option \"" + key + "\"");
        return false;
    }
    if (!ok) Problem("\"" + key + "\" needs numbers");
    return ok;
}

bool VideoRecipeParser::Numbers(const std::vector<std::string>& words, std::size_t at, int count, double* out) {
    // Keeps the loop inside the words. When a later word is no number, out already holds the ones
    // before it.
    if (at + static_cast<std::size_t>(count) > words.size()) return false;
    for (int i = 0; i < count; ++i) {
        if (!ToNumber(words[at + static_cast<std::size_t>(i)], out[i])) return false;
    }
    return true;
}

void VideoRecipeParser::Problem(const std::string& text) {
    problems_.push_back("line " + std::to_string(line_) + ": " + text);
}
