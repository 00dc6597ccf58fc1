#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "dialogue/text/TextTable.h"

// Reads a text table from the content folder. A table is a small manifest naming one
// file per language, so each translation can be edited on its own:
//
//   table.json   {"default": "en",
//                 "languages": [{"code": "en", "file": "en.json"},
//                               {"code": "zh-TW", "file": "zh-TW.json"}]}
//   en.json      {"UI_START_GAME": "Start", "ADS_LOADING": "..."}
//
// Languages keep the manifest's order after the table's "Default" column, which is
// filled from the `default` language, so a text missing from a translation shows the
// default language's text. Keys keep the order of the default language's file; a key
// only a translation has is kept too (with a warning: usually a typo). Language files
// sit beside the manifest: absolute paths and ".." are refused.
//
// Bad content never stops the game: a manifest that cannot be read or has no usable
// language fails the load (null, with the reason in `problem`); a language file that
// cannot be read, and a text that is not a string, are logged and skipped.
class TextTableFile {
public:
    // The catalog type name of text tables.
    static constexpr const char* TYPE = "TextTable";

    static std::shared_ptr<dialogue::TextTable> Read(const std::filesystem::path& manifest, std::string& problem);
};
