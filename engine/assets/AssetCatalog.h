#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The map from the game's asset addresses and labels to content files. Catalogs are
// JSON files (format in docs/assets.md); several can be added, and they merge: an
// address added again replaces the earlier entry (with a warning naming both catalogs).
// Entries keep the order in which they were first added; a label lists its assets in
// that order.
class AssetCatalog {
public:
    struct Entry {
        std::string address;
        // The name of the loader that makes the object ("StoryCGModel").
        std::string type;
        // The content file, already joined to the catalog's content root.
        std::filesystem::path path;
        std::vector<std::string> labels;
        // Where the entry came from, for messages.
        std::string source;

        bool HasLabel(std::string_view label) const;
    };

    // Adds a catalog file; files are relative to `contentRoot`, or to the catalog's
    // own folder when it is empty. False (logged) when the file cannot be read or
    // parsed; a bad entry is skipped with a warning and the rest are added.
    bool AddFile(const std::filesystem::path& catalogFile, const std::filesystem::path& contentRoot = {});
    // The same from catalog text; `source` names it in messages.
    bool AddText(std::string_view text, const std::filesystem::path& contentRoot, std::string_view source);
    // Adds or replaces one entry (its path as given).
    void Add(Entry entry);

    // The entry of an address, or null.
    const Entry* Find(std::string_view address) const;
    // Every entry carrying the label, in catalog order (empty when none does).
    std::vector<const Entry*> WithLabel(std::string_view label) const;
    bool HasLabel(std::string_view label) const;

    std::size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear();

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

} // namespace engine
