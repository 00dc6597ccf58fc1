#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/text/TextTable.h"
#include <nlohmann/json.hpp>

#include "engine/storage/JsonValue.h"

// A shipped text table opened for editing: its manifest (table.json, naming one file of
// key -> text per language) and the language files, read the way the game reads them
// (the "Default" column filled from the default language, keys in the default file's
// order), so a table edited here and written back loads in the game as it was edited.
// Unlike the game, which skips what it cannot use, this is strict: a language file that
// is missing or not an object of texts fails the open, since writing it back would lose
// what could not be read.
//
// Save() writes back only the language files whose texts changed, each as the same
// two-space JSON with its keys in their old order and new keys at the end, so a diff of
// the data shows only what was edited. A key a language file lacks is added only when it
// has a text in that language.
class TextTableManifestFile {
public:
    static std::unique_ptr<TextTableManifestFile> Open(const std::filesystem::path& manifest, std::string& problem);

    const std::filesystem::path& ManifestPath() const { return manifestPath_; }
    dialogue::TextTable& Table() { return table_; }
    const dialogue::TextTable& Table() const { return table_; }

    // Writes the changed language files (atomically); their paths go to `written`. A
    // language of the table that the manifest does not list is logged and not saved.
    // False when a file could not be written (logged; the others are still written).
    bool Save(std::vector<std::filesystem::path>& written) const;

    // The text a language file gets for its texts: two-space JSON and a final line break.
    static std::string LanguageFileText(const engine::JsonValue& texts);

private:
    struct LanguageFile {
        std::string code;
        std::filesystem::path path;
        engine::JsonValue texts;
    };

    engine::JsonValue UpdatedTexts(const LanguageFile& language) const;

    std::filesystem::path manifestPath_;
    std::vector<LanguageFile> languages_;
    dialogue::TextTable table_;
};
