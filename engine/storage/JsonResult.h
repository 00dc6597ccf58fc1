#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of reading JSON: success, or the first problem found, with where it is
// ("savedChapter[1].chapterID.chapter: expected a 32-bit integer, found a string").
struct JsonResult {
    bool ok = true;
    std::string error;

    static JsonResult Success() { return {}; }
    static JsonResult Failure(std::string error) { return {false, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

} // namespace engine
