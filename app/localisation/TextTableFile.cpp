/*
 * Builds a text table from a manifest and one JSON file per language. Read first collects the
 * usable manifest entries, then loads their files, and creates the table only once at least one
 * language has loaded. It adds the language columns before any text, then the default language's
 * texts, then the rest. Helpers report a failure through an empty result and a reason; Read
 * decides whether that ends the load or costs one language.
 */
#include "app/localisation/TextTableFile.h"

#include <optional>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

struct LanguageFile {
    std::string code;
    std::filesystem::path file;
};

// Judges the path as written, element by element: "en.json" and "sub/en.json" pass, "../en.json"
// does not, and "a..b.json" passes because no element equals "..". The root name test is needed
// besides is_absolute, as on Windows "C:en.json" is relative yet names a drive.
bool IsSafeRelative(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// Writes `problem` only on failure and leaves it untouched otherwise; LoadLanguage relies on this
// when it tests for an empty reason.
std::optional<engine::JsonValue> ReadJson(const std::filesystem::path& file, std::string& problem) {
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text) {
        problem = engine::Format("cannot read {0}", file.string());
        return std::nullopt;
    }
    engine::JsonValue json;
    engine::JsonResult parsed = engine::Json::Parse(*text, json);
    if (!parsed) {
        problem = engine::Format("{0} is not JSON: {1}", file.string(), parsed.error);
        return std::nullopt;
    }
    return json;
}

// Needs the manifest to be an object, which Read checks beforehand. Without a languages array the
// result is empty, and Read then fails for lack of a usable language.
std::vector<LanguageFile> ReadManifestLanguages(const engine::JsonValue& manifest, const std::filesystem::path& folder,
                                                const std::string& source) {
    std::vector<LanguageFile> languages;
    const auto list = manifest.find("languages");
    if (list == manifest.end() || !list->is_array()) return languages;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::JsonValue& item = (*list)[i];
        // The order matters: each type is tested before the value is read. The default column's
        // own name is refused as a code because AddTexts fills that column itself.
        const bool usable = item.is_object() && item.contains("code") && item["code"].is_string() &&
                            item.contains("file") && item["file"].is_string() &&
                            !item["code"].get<std::string>().empty() &&
                            item["code"].get<std::string>() != dialogue::TextTable::DEFAULT_LANGUAGE;
        if (!usable) {
            engine::Log::Warning(engine::Format("Text table {0}: language {1} needs a code and a file; skipped.", source, i));
            continue;
        }
        std::filesystem::path file = item["file"].get<std::string>();
        if (!IsSafeRelative(file)) {
            engine::Log::Warning(engine::Format("Text table {0}: language file \"{1}\" must lie beside the table; skipped.",
                                                source, file.string()));
            continue;
        }
        // The file is resolved against the manifest's folder, so the working directory plays no
        // part.
        languages.push_back({item["code"].get<std::string>(), folder / file});
    }
    return languages;
}

struct LoadedLanguage {
    std::string code;
    engine::JsonValue texts;
};

// Reads one language's texts; nothing (logged) when its file cannot be used at all.
std::optional<LoadedLanguage> LoadLanguage(const LanguageFile& language, const std::string& source) {
    std::string problem;
    std::optional<engine::JsonValue> texts = ReadJson(language.file, problem);
    // Valid JSON of another kind, such as an array, gets its reason here, so the check below
    // covers both kinds of failure.
    if (texts && !texts->is_object()) problem = engine::Format("{0} is not an object of texts", language.file.string());
    if (!problem.empty()) {
        engine::Log::Warning(engine::Format("Text table {0}: language \"{1}\" skipped: {2}", source, language.code, problem));
        return std::nullopt;
    }
    return LoadedLanguage{language.code, std::move(*texts)};
}

// Adds one language's texts to its column. The default language must go first, since the key check
// for the others compares against what the table holds by then.
void AddTexts(dialogue::TextTable& table, const LoadedLanguage& language, bool isDefault, const std::string& source) {
    for (const auto& [key, value] : language.texts.items()) {
        if (!value.is_string()) {
            engine::Log::Warning(engine::Format("Text table {0}: \"{1}\" in \"{2}\" is not a text; skipped.", source, key,
                                                language.code));
            continue;
        }
        // Only a warning: the text is still stored below.
        if (!isDefault && !table.HasField(key)) {
            engine::Log::Warning(engine::Format("Text table {0}: \"{1}\" of \"{2}\" is not in the default language.", source,
                                                key, language.code));
        }
        const std::string text = value.get<std::string>();
        table.SetFieldText(key, language.code, text);
        // The default language is stored twice. With "en" as default, its "Start" goes into the
        // "en" column and into the default column.
        if (isDefault) table.SetFieldText(key, dialogue::TextTable::DEFAULT_LANGUAGE, text);
    }
}

} // namespace

std::shared_ptr<dialogue::TextTable> TextTableFile::Read(const std::filesystem::path& manifestFile, std::string& problem) {
    std::optional<engine::JsonValue> manifest = ReadJson(manifestFile, problem);
    if (!manifest) return nullptr;
    if (!manifest->is_object()) {
        problem = engine::Format("{0} is not a text table manifest", manifestFile.string());
        return nullptr;
    }
    // Log lines carry just the file name, while the reasons in `problem` carry the path.
    const std::string source = manifestFile.filename().string();
    std::vector<LanguageFile> languages = ReadManifestLanguages(*manifest, manifestFile.parent_path(), source);
    // Stays empty when the manifest names no default. Codes are never empty, so no language
    // matches then and no warning is given.
    std::string defaultCode;
    if (auto found = manifest->find("default"); found != manifest->end() && found->is_string()) {
        defaultCode = found->get<std::string>();
    }

    std::vector<LoadedLanguage> loaded;
    for (const LanguageFile& language : languages) {
        // A language that fails to load gets no column at all.
        if (std::optional<LoadedLanguage> texts = LoadLanguage(language, source)) loaded.push_back(std::move(*texts));
    }
    if (loaded.empty()) {
        problem = engine::Format("{0} has no usable language", manifestFile.string());
        return nullptr;
    }
    auto table = std::make_shared<dialogue::TextTable>();
    // Columns in the manifest's order; the default language's texts go in first so the
    // keys follow its file.
    for (const LoadedLanguage& language : loaded) table->AddLanguage(language.code);
    // Points into `loaded`, which must not grow or be reordered from here on. Should a code occur
    // twice, the last one is taken.
    const LoadedLanguage* defaultLanguage = nullptr;
    for (const LoadedLanguage& language : loaded) {
        if (language.code == defaultCode) defaultLanguage = &language;
    }
    if (defaultLanguage != nullptr) {
        AddTexts(*table, *defaultLanguage, true, source);
    } else if (!defaultCode.empty()) {
        engine::Log::Warning(engine::Format("Text table {0}: no usable default language \"{1}\"; blank texts show their keys.",
                                            source, defaultCode));
    }
    for (const LoadedLanguage& language : loaded) {
        // Compares addresses, not codes, so just the entry already added as default is left out.
        if (&language != defaultLanguage) AddTexts(*table, language, false, source);
    }
    return table;
}
