#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dialogue/database/Field.h"

namespace dialogue {

// A lookup cache over one asset list of the database: by id, and by the value of one
// field (an actor's "Name", a conversation's "Title"). The lists are public and anyone
// may change them, so the cache never trusts itself: it is rebuilt when the list's
// storage or length changed, every hit is checked against the asset it points at, and a
// miss (or a wrong hit) is settled by a search of the list, after which the cache is
// rebuilt if the asset was there after all. Lookups are constant time as long as the
// list is not changed in place behind the cache's back. When ids or values repeat, the
// first asset in list order is found.
//
// Copies start empty and every cache compares equal, so an owner that holds one stays a
// plain value type. Not thread-safe, like the database it serves.
template <typename T>
class AssetIndex {
public:
    // fieldTitle must outlive the index (the database passes its constant titles).
    explicit AssetIndex(std::string_view fieldTitle = {}) noexcept : fieldTitle_(fieldTitle) {}
    // Copying or moving never throws, so lists of assets that hold an index move their
    // elements when they grow instead of copying them.
    AssetIndex(const AssetIndex& other) noexcept : fieldTitle_(other.fieldTitle_) {}
    AssetIndex& operator=(const AssetIndex& other) noexcept {
        fieldTitle_ = other.fieldTitle_;
        Clear();
        return *this;
    }
    bool operator==(const AssetIndex&) const { return true; }

    const T* FindById(const std::vector<T>& list, int id) const {
        Refresh(list);
        auto found = byId_.find(id);
        if (found != byId_.end() && list[found->second].id == id) return &list[found->second];
        return Search(list, [id](const T& asset) { return asset.id == id; });
    }

    // By the value of the field named at construction (exact match).
    const T* FindByField(const std::vector<T>& list, std::string_view value) const {
        Refresh(list);
        auto found = byValue_.find(value);
        if (found != byValue_.end() && HasValue(list[found->second], value)) return &list[found->second];
        return Search(list, [&](const T& asset) { return HasValue(asset, value); });
    }

    // Forgets everything; the next lookup rebuilds.
    void Clear() const noexcept {
        built_ = false;
        byId_.clear();
        byValue_.clear();
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    bool HasValue(const T& asset, std::string_view value) const {
        const Field* field = asset.FindField(fieldTitle_);
        return field && field->value == value;
    }

    void Refresh(const std::vector<T>& list) const {
        if (!built_ || list.data() != data_ || list.size() != size_) Rebuild(list);
    }

    void Rebuild(const std::vector<T>& list) const {
        Clear();
        byId_.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            byId_.try_emplace(list[i].id, i);
            if (!fieldTitle_.empty()) {
                if (const Field* field = list[i].FindField(fieldTitle_)) byValue_.try_emplace(field->value, i);
            }
        }
        data_ = list.data();
        size_ = list.size();
        built_ = true;
    }

    template <typename Match>
    const T* Search(const std::vector<T>& list, Match match) const {
        for (const T& asset : list) {
            if (match(asset)) {
                Rebuild(list);
                return &asset;
            }
        }
        return nullptr;
    }

    std::string_view fieldTitle_;
    mutable bool built_ = false;
    mutable const T* data_ = nullptr;
    mutable std::size_t size_ = 0;
    mutable std::unordered_map<int, std::size_t> byId_;
    mutable std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byValue_;
};

} // namespace dialogue
