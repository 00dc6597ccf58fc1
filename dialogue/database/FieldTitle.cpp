#include "dialogue/database/FieldTitle.h"

#include <mutex>
#include <unordered_set>

namespace dialogue {

namespace {

struct TitleHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

} // namespace

const std::string& FieldTitle::Intern(std::string_view text) {
    // The set's nodes never move, so the pointers handed out stay valid; imports may run
    // off the main thread.
    static std::mutex guard;
    static std::unordered_set<std::string, TitleHash, std::equal_to<>> titles;
    std::lock_guard lock(guard);
    auto found = titles.find(text);
    if (found == titles.end()) found = titles.emplace(text).first;
    return *found;
}

} // namespace dialogue
