#pragma once

#include <string>
#include <vector>

#include "VideoRecipe.h"

// Reads the text of a *.video file (format in docs/video.md). A line that cannot be
// read is reported in Problems() ("line 12: ...") and skipped.
class VideoRecipeParser {
public:
    VideoRecipe Parse(const std::string& text);
    const std::vector<std::string>& Problems() const { return problems_; }

    // Words of a line; "quoted text" is one word; '#' starting a word ends the line.
    static std::vector<std::string> Words(const std::string& line);

private:
    void ParseLine(VideoRecipe& recipe, const std::vector<std::string>& words);
    void ParseElement(VideoRecipe& recipe, const std::vector<std::string>& words);
    bool ParseOption(VideoRecipe::Element& element, const std::vector<std::string>& words, std::size_t& at);
    bool Numbers(const std::vector<std::string>& words, std::size_t at, int count, double* out);
    void Problem(const std::string& text);

    std::vector<std::string> problems_;
    int line_ = 0;
};
