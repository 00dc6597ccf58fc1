/*
 * Lists the text tables found in the asset catalogs and works out the sheet name of a single
 * manifest. Both ways derive the name from the catalog address, so they agree for a listed table.
 */
#include "tools/texttables/ShippedTextTables.h"

#include <system_error>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetSystem.h"

namespace {

std::string AssetName(const std::string& address) { return std::filesystem::path(address).stem().string(); }

// Compares the files on disk, not the spelling of the paths; a file that cannot be examined counts
// as different.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

} // namespace

std::vector<ShippedTextTables::Entry> ShippedTextTables::Find(const std::filesystem::path& dataFolder) {
    engine::AssetSystem assets;
    assets.SetContentRoot(dataFolder);
    std::vector<Entry> tables;
    for (const engine::AssetCatalog::Entry& entry : assets.Catalog().Entries()) {
        if (entry.type == TEXT_TABLE_TYPE) tables.push_back({AssetName(entry.address), entry.path});
    }
    return tables;
}

std::string ShippedTextTables::NameOf(const std::filesystem::path& manifest) {
    // A bare relative file name has no parent folder, so the walk below would end at once without
    // this.
    const std::filesystem::path absolute = std::filesystem::absolute(manifest);
    for (std::filesystem::path folder = absolute.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const std::filesystem::path catalogFile = folder / engine::AssetSystem::CATALOG_FILE_NAME;
        std::error_code error;
        if (std::filesystem::is_regular_file(catalogFile, error)) {
            engine::AssetCatalog catalog;
            catalog.AddFile(catalogFile);
            for (const engine::AssetCatalog::Entry& entry : catalog.Entries()) {
                if (entry.type == TEXT_TABLE_TYPE && SameFile(entry.path, absolute)) return AssetName(entry.address);
            }
        }
        // The parent of a root is the root itself, so the loop would not end without this check.
        if (folder == folder.root_path()) break;
    }
    return absolute.parent_path().filename().string();
}
