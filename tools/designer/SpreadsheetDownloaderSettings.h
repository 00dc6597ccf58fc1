#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/HttpClientOptions.h"

namespace engine {
class AssetSystem;
}

// Where the story spreadsheet is downloaded from, a settings file of the product
// (data/app/designer/spreadsheet/, read through the content catalog, or the file given
// with `--designer-settings FILE`): the document and sheet ids, the https address of the
// spreadsheet service's export, and the transfer's limits. The team fills the address in
// for its own builds; the shipped file leaves it empty, and the designer scene then says
// that no address is configured.
struct SpreadsheetDownloaderSettings {
    static constexpr const char* TYPE_NAME = "SpreadsheetDownloaderSettings";
    static constexpr const char* ADDRESS = "Assets/Settings/Designer/SpreadsheetDownloaderSettings.asset";

    std::string documentId;
    std::string sheetId = "0";
    // "https://host[:port]" (a trailing "/" is allowed); the export path is added to it.
    std::string exportBaseAddress;
    // A PEM file of certificate authorities to trust instead of the system's (tests);
    // relative to the settings file's folder. Empty: the system's.
    std::string caBundleFile;
    double connectTimeoutSeconds = 15.0;
    double timeoutSeconds = 120.0;
    double stallSeconds = 20.0;
    double maxMegabytes = 64.0;

    // The folder a relative caBundleFile is read from (set by whoever read the file).
    std::filesystem::path sourceFolder;

    // The export address, or nothing with the reason in `problem` (no address, a plain
    // http address, a document or sheet id that cannot stand in an address).
    std::optional<std::string> ExportAddress(std::string& problem) const;
    // The transfer options these settings ask for.
    engine::HttpClientOptions RequestOptions() const;

    // The settings in force: the override file when one is set, else the catalog's;
    // defaults (no address) when neither reads, with the reason in the log.
    static SpreadsheetDownloaderSettings Current();
    // Reads a settings file; nothing (logged) when it is missing or not such a file.
    static std::optional<SpreadsheetDownloaderSettings> ReadFile(const std::filesystem::path& file);
    // `--designer-settings FILE`: read instead of the catalog's (empty: back to the catalog).
    static void SetOverrideFile(std::filesystem::path file);
    static void Register(engine::AssetSystem& assets);

    template <class V>
    void VisitFields(V& v) {
        v("documentId", documentId);
        v("sheetId", sheetId);
        v("exportBaseAddress", exportBaseAddress);
        v("caBundleFile", caBundleFile);
        v("connectTimeoutSeconds", connectTimeoutSeconds);
        v("timeoutSeconds", timeoutSeconds);
        v("stallSeconds", stallSeconds);
        v("maxMegabytes", maxMegabytes);
    }
};
