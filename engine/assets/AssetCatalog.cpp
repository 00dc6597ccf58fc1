/*
 * Turns catalog JSON into a list of entries and an index from address to list position. AddFile
 * reads the text and hands it to AddText, which parses it, drops bad items and passes the rest to
 * Add, where list and index grow together. Address lookups go through the index, while label
 * lookups scan the list. The pointers that lookups return point into the list, so use them before
 * the next Add or Clear.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

namespace {

// The JSON form of a catalog file.
struct CatalogFileEntry {
    std::string address;
    std::string type;
    std::string file;
    std::vector<std::string> labels;

    template <class V>
    void VisitFields(V& v) {
        v("address", address);
        v("type", type);
        v("file", file);
        v("labels", labels);
    }
};

struct CatalogFile {
    std::vector<CatalogFileEntry> assets;

    template <class V>
    void VisitFields(V& v) {
        v("assets", assets);
    }
};

// Content files stay inside the content root: no absolute paths, no "..".
bool InsideRoot(const std::filesystem::path& file) {
    // Judges the path by its text: "a/../b" is refused although it would end up inside, while
    // "a..b" passes because whole parts are compared.
    if (file.empty() || file.is_absolute()) return false;
    return std::none_of(file.begin(), file.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

} // namespace

bool AssetCatalog::Entry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool AssetCatalog::AddFile(const std::filesystem::path& catalogFile, const std::filesystem::path& contentRoot) {
    std::optional<std::string> text = Files::ReadText(catalogFile);
    if (!text) {
        Log::Error(Format("Asset catalog {0} cannot be read", catalogFile.string()));
        return false;
    }
    return AddText(*text, contentRoot.empty() ? catalogFile.parent_path() : contentRoot, catalogFile.string());
}

bool AssetCatalog::AddText(std::string_view text, const std::filesystem::path& contentRoot, std::string_view source) {
    CatalogFile catalog;
    // A parse failure returns before anything is added, so a malformed file leaves the catalog as
    // it was.
    if (JsonResult read = Json::Read(text, catalog); !read) {
        Log::Error(Format("Asset catalog {0} is not valid: {1}", source, read.error));
        return false;
    }
    for (std::size_t i = 0; i < catalog.assets.size(); ++i) {
        CatalogFileEntry& item = catalog.assets[i];
        // An empty file name is caught by InsideRoot. `i` counts from 0, so the first asset is
        // reported as entry 0.
        if (item.address.empty() || item.type.empty() || !InsideRoot(item.file)) {
            Log::Warning(Format("Asset catalog {0}: entry {1} needs an address, a type and a relative file inside "
                                "the content folder; skipped",
                                source, i));
            continue;
        }
        Add({std::move(item.address), std::move(item.type), contentRoot / item.file, std::move(item.labels),
             std::string(source)});
    }
    return true;
}

void AssetCatalog::Add(Entry entry) {
    auto found = byAddress_.find(entry.address);
    if (found == byAddress_.end()) {
        // The size before the push is the new entry's position, 0 for the first. The address is
        // copied here, before the entry is moved away.
        byAddress_.emplace(entry.address, entries_.size());
        entries_.push_back(std::move(entry));
        return;
    }
    Entry& old = entries_[found->second];
    Log::Warning(Format("Asset address \"{0}\" from {1} replaces the one from {2}", entry.address, entry.source,
                        old.source));
    // Replacing in place keeps the position and the address, so the index stays right without an
    // update. The warning comes first because it needs the old source.
    old = std::move(entry);
}

const AssetCatalog::Entry* AssetCatalog::Find(std::string_view address) const {
    // The map is keyed by std::string and has no lookup by view, hence the temporary copy.
    auto found = byAddress_.find(std::string(address));
    return found == byAddress_.end() ? nullptr : &entries_[found->second];
}

std::vector<const AssetCatalog::Entry*> AssetCatalog::WithLabel(std::string_view label) const {
    std::vector<const Entry*> found;
    for (const Entry& entry : entries_) {
        if (entry.HasLabel(label)) found.push_back(&entry);
    }
    return found;
}

bool AssetCatalog::HasLabel(std::string_view label) const {
    return std::any_of(entries_.begin(), entries_.end(), [label](const Entry& e) { return e.HasLabel(label); });
}

void AssetCatalog::Clear() {
    entries_.clear();
    byAddress_.clear();
}

} // namespace engine
