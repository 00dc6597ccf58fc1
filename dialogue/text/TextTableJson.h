#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogue/text/TextTable.h"

namespace dialogue {

// Text tables as JSON files (the game's shipped tables, data/**):
//   {"languages": ["Default", "en", "zh-TW"],
//    "fields": [{"key": "UI_OK", "texts": ["OK", "OK", "確定"]}, ...]}
// `texts` follow `languages`; a shorter list leaves the later languages blank. Reading
// is for untrusted files: a malformed file gives nothing (with the reason in `error`);
// a malformed field is skipped.
class TextTableJson {
public:
    static std::string Write(const TextTable& table);
    static std::optional<TextTable> Read(std::string_view json, std::string* error = nullptr);
};

} // namespace dialogue
