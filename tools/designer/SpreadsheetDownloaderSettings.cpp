/*
 * Turns the JSON settings of the spreadsheet download into values a request can use: a checked
 * export address and transfer options with lower bounds. Current picks the source, either the
 * override file through ReadFile or the catalog asset through the loader that Register installs.
 * Both routes parse with the same helper and then record the folder they read from, which
 * RequestOptions needs to resolve a relative certificate bundle.
 */
#include "tools/designer/SpreadsheetDownloaderSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

// One path shared by SetOverrideFile, which writes through the reference, and Current, which reads
// it. Being a function-local static, it is built on first use, so it does not depend on the
// initialization order of other globals.
std::filesystem::path& OverrideFile() {
    static std::filesystem::path file;
    return file;
}

// The ids go into the address without escaping, so characters such as "/", "&" or "?" must be
// refused here. The empty check is needed because all_of is true for an empty range, and the
// unsigned char parameter keeps bytes above 127 from reaching isdigit or isalnum as negative
// values.
bool SpreadsheetIdIsSafe(const std::string& id, bool digitsOnly) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [digitsOnly](unsigned char c) {
        return digitsOnly ? std::isdigit(c) != 0 : (std::isalnum(c) != 0 || c == '-' || c == '_');
    });
}

// Parses into a default-constructed object. A failed read fills `problem` and returns nothing,
// while skipped fields are only logged as warnings. sourceFolder is not set here; each caller must
// set it afterwards.
std::optional<SpreadsheetDownloaderSettings> ReadSpreadsheetSettings(std::string_view text, const std::string& source,
                                                                     std::string& problem) {
    SpreadsheetDownloaderSettings settings;
    std::vector<std::string> skipped;
    if (engine::JsonResult read = engine::Json::Read(text, settings, skipped); !read) {
        problem = engine::Format("{0}: {1}", source, read.error);
        return std::nullopt;
    }
    for (const std::string& field : skipped) engine::Log::Warning(engine::Format("{0}: {1}", source, field));
    return settings;
}

// Rounds to whole milliseconds with a floor of one: 15.0 gives 15000, and zero or a negative value
// gives 1.
long Milliseconds(double seconds) { return static_cast<long>(std::llround(std::max(0.001, seconds) * 1000.0)); }

} // namespace

std::optional<std::string> SpreadsheetDownloaderSettings::ExportAddress(std::string& problem) const {
    std::string base = exportBaseAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) {
        problem = "No spreadsheet address is configured (exportBaseAddress in the spreadsheet settings is empty).";
        return std::nullopt;
    }
    if (base.rfind("https://", 0) != 0) {
        problem = "The spreadsheet address " + base + " is not an https address; nothing is downloaded.";
        return std::nullopt;
    }
    if (!SpreadsheetIdIsSafe(documentId, false)) {
        problem = "The spreadsheet document id \"" + documentId + "\" is empty or holds more than letters, digits, - and _.";
        return std::nullopt;
    }
    if (!SpreadsheetIdIsSafe(sheetId, true)) {
        problem = "The spreadsheet sheet id \"" + sheetId + "\" is not a decimal number.";
        return std::nullopt;
    }
    // The document id is used twice: with document "ab" and sheet "0" the part after the base is
    // /spreadsheets/d/ab/export?format=csv&id=ab&gid=0.
    return engine::Format("{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}", base, documentId, sheetId);
}

engine::HttpClientOptions SpreadsheetDownloaderSettings::RequestOptions() const {
    engine::HttpClientOptions options;
    if (!caBundleFile.empty()) {
        std::filesystem::path bundle = caBundleFile;
        if (bundle.is_relative()) bundle = sourceFolder / bundle;
        options.caBundlePath = bundle.string();
    }
    options.connectTimeoutMs = Milliseconds(connectTimeoutSeconds);
    options.timeoutMs = Milliseconds(timeoutSeconds);
    // Whole seconds, at least one: 2.6 becomes 3, and 0.4 would round to 0 but is raised to 1.
    options.stallSeconds = std::max(1L, static_cast<long>(std::lround(stallSeconds)));
    // Megabytes of 1024 * 1024 bytes, so 64 gives 67108864; the floor of 0.001 leaves 1048 bytes.
    options.maxBytes = static_cast<std::int64_t>(std::max(0.001, maxMegabytes) * 1024.0 * 1024.0);
    return options;
}

std::optional<SpreadsheetDownloaderSettings> SpreadsheetDownloaderSettings::ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text) {
        engine::Log::Error("The spreadsheet settings file " + file.string() + " cannot be read.");
        return std::nullopt;
    }
    std::string problem;
    std::optional<SpreadsheetDownloaderSettings> settings = ReadSpreadsheetSettings(*text, file.string(), problem);
    if (!settings) {
        engine::Log::Error("The spreadsheet settings are not usable: " + problem);
        return std::nullopt;
    }
    // Made absolute so that a relative caBundleFile still resolves if the working directory
    // changes later.
    settings->sourceFolder = std::filesystem::absolute(file).parent_path();
    return settings;
}

void SpreadsheetDownloaderSettings::SetOverrideFile(std::filesystem::path file) { OverrideFile() = std::move(file); }

void SpreadsheetDownloaderSettings::Register(engine::AssetSystem& assets) {
    assets.RegisterTextLoader<SpreadsheetDownloaderSettings>(
        TYPE_NAME, [](const std::string& bytes, const engine::AssetCatalog::Entry& entry, std::string& problem)
                       -> std::shared_ptr<SpreadsheetDownloaderSettings> {
            std::optional<SpreadsheetDownloaderSettings> settings =
                ReadSpreadsheetSettings(bytes, entry.path.string(), problem);
            if (!settings) return nullptr;
            settings->sourceFolder = entry.path.parent_path();
            return std::make_shared<SpreadsheetDownloaderSettings>(std::move(*settings));
        });
}

SpreadsheetDownloaderSettings SpreadsheetDownloaderSettings::Current() {
    if (!OverrideFile().empty()) {
        // An override that cannot be read does not fall back to the catalog. The defaults returned
        // instead have an empty exportBaseAddress, so ExportAddress refuses them.
        if (std::optional<SpreadsheetDownloaderSettings> settings = ReadFile(OverrideFile())) return *settings;
        return {};
    }
    if (!engine::Assets::Exists()) return {};
    engine::AssetSystem& assets = engine::Assets::System();
    // The loader must be in place before LoadNow asks for this type; the check keeps later calls
    // from registering it again.
    if (!assets.HasLoader(TYPE_NAME)) Register(assets);
    engine::AssetHandle<SpreadsheetDownloaderSettings> handle = assets.LoadNow<SpreadsheetDownloaderSettings>(ADDRESS);
    if (SpreadsheetDownloaderSettings* settings = handle.Get()) return *settings;
    return {};
}
