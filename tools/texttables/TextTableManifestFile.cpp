/*
 * Loads a table manifest and the language files it lists into one TextTable, and writes changed
 * texts back to those files. Open keeps each file's JSON as it was read beside the table built
 * from it. Save later compares the table with that JSON to find which files need writing.
 */
#include "tools/texttables/TextTableManifestFile.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

using engine::JsonValue;

// Accepts relative paths without a ".." part; subfolders pass. The root name check also refuses
// drive-relative paths such as "C:en.json", which are not absolute on Windows.
bool IsPlainFileName(const std::filesystem::path& file) {
    if (file.empty() || file.is_absolute() || file.has_root_name()) return false;
    for (const auto& part : file) {
        if (part == "..") return false;
    }
    return true;
}

// On failure returns nullopt and sets `problem`; on success `problem` is left alone.
std::optional<JsonValue> ReadObject(const std::filesystem::path& file, std::string& problem) {
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text) {
        problem = engine::Format("cannot read {0}", file.string());
        return std::nullopt;
    }
    JsonValue json;
    engine::JsonResult parsed = engine::Json::Parse(*text, json);
    if (!parsed) {
        problem = engine::Format("{0} is not JSON: {1}", file.string(), parsed.error);
        return std::nullopt;
    }
    if (!json.is_object()) {
        problem = engine::Format("{0} is not a JSON object", file.string());
        return std::nullopt;
    }
    return json;
}

} // namespace

// Returns null with `problem` set at the first fault, so a caller never gets a partly loaded
// table.
std::unique_ptr<TextTableManifestFile> TextTableManifestFile::Open(const std::filesystem::path& manifest,
                                                                   std::string& problem) {
    std::optional<JsonValue> root = ReadObject(manifest, problem);
    if (!root) return nullptr;
    auto file = std::unique_ptr<TextTableManifestFile>(new TextTableManifestFile());
    file->manifestPath_ = manifest;
    const std::string defaultCode = root->value("default", std::string());
    const JsonValue list = root->value("languages", JsonValue::array());
    for (const JsonValue& item : list) {
        // The null fallback makes a missing entry fail the same test as one of the wrong type.
        if (!item.is_object() || !item.value("code", JsonValue()).is_string() ||
            !item.value("file", JsonValue()).is_string()) {
            problem = engine::Format("{0}: every language needs a code and a file", manifest.string());
            return nullptr;
        }
        LanguageFile language{item["code"].get<std::string>(), item["file"].get<std::string>(), {}};
        // The default language's name is refused as a code because that column is filled below
        // from the language the manifest calls its default.
        if (language.code.empty() || language.code == dialogue::TextTable::DEFAULT_LANGUAGE ||
            !IsPlainFileName(language.path)) {
            problem = engine::Format("{0}: language \"{1}\" needs a code and a file beside the table", manifest.string(),
                                     language.code);
            return nullptr;
        }
        // From here on the path includes the manifest's folder; Save writes to this same path.
        language.path = manifest.parent_path() / language.path;
        std::optional<JsonValue> texts = ReadObject(language.path, problem);
        if (!texts) return nullptr;
        // Checked before anything is put in the table, because get<std::string>() below throws on
        // a value that is not a string.
        for (const auto& [key, value] : texts->items()) {
            if (!value.is_string()) {
                problem = engine::Format("{0}: \"{1}\" is not a text", language.path.string(), key);
                return nullptr;
            }
        }
        language.texts = std::move(*texts);
        file->languages_.push_back(std::move(language));
    }
    if (file->languages_.empty()) {
        problem = engine::Format("{0} names no language file", manifest.string());
        return nullptr;
    }
    dialogue::TextTable& table = file->table_;
    // Languages are added in manifest order before any text is set.
    for (const LanguageFile& language : file->languages_) table.AddLanguage(language.code);
    // The default language first, so the keys follow its file (as the game orders them).
    for (const LanguageFile& language : file->languages_) {
        // With "default" set to "en", the texts of "en" go into the default column here and under
        // "en" in the next loop. If no listed code matches, the default column gets no texts.
        if (language.code != defaultCode) continue;
        for (const auto& [key, value] : language.texts.items()) {
            table.SetFieldText(key, dialogue::TextTable::DEFAULT_LANGUAGE, value.get<std::string>());
        }
    }
    for (const LanguageFile& language : file->languages_) {
        for (const auto& [key, value] : language.texts.items()) table.SetFieldText(key, language.code, value.get<std::string>());
    }
    return file;
}

// Starts from the JSON as read, so keys the table no longer has stay in the file. A key already
// there is updated even to an empty text, but a new key is added only if it has a text, so
// untranslated fields do not fill every file with blanks.
JsonValue TextTableManifestFile::UpdatedTexts(const LanguageFile& language) const {
    JsonValue texts = language.texts;
    for (const std::string& key : table_.Keys()) {
        std::string text = table_.GetRawText(key, language.code);
        if (texts.contains(key) || !text.empty()) texts[key] = std::move(text);
    }
    return texts;
}

// Indents by two spaces and leaves non-ASCII characters unescaped. Invalid UTF-8 is replaced,
// where the default handler would throw.
std::string TextTableManifestFile::LanguageFileText(const JsonValue& texts) {
    return texts.dump(2, ' ', false, JsonValue::error_handler_t::replace) + "\n";
}

// Appends to `written` each file it wrote. A failed file does not stop the others, so `written`
// can hold paths even when the result is false. The comparison is with the texts from Open, which
// Save does not update, so a second call writes the changed files again.
bool TextTableManifestFile::Save(std::vector<std::filesystem::path>& written) const {
    for (const std::string& code : table_.Languages()) {
        // The default column has no file of its own, so changes made only there are not saved.
        if (code == dialogue::TextTable::DEFAULT_LANGUAGE) continue;
        bool listed = false;
        for (const LanguageFile& language : languages_) listed = listed || language.code == code;
        if (!listed) {
            engine::Log::Warning(engine::Format("Language {0} is not listed in {1}; its texts are not saved.", code,
                                                manifestPath_.string()));
        }
    }
    bool allWritten = true;
    for (const LanguageFile& language : languages_) {
        const JsonValue texts = UpdatedTexts(language);
        // Texts that did not change keep their file as it is, byte for byte.
        if (texts == language.texts) continue;
        if (!engine::Files::WriteText(language.path, LanguageFileText(texts))) {
            allWritten = false;
            continue;
        }
        written.push_back(language.path);
    }
    return allWritten;
}
