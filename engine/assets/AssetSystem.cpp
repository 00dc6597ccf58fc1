/*
 * Completes asset requests by address or label and shares the loaded objects through a
 * reference-counted cache. SetContentRoot fills the catalog, and AddLoader ties a type name to the
 * function that makes its objects. Update picks the requests that are due; for each, Complete
 * finds the catalog entries, Acquire takes every object from the cache or runs its loader, and
 * then the callback runs. Every address stored in a request stands for one reference, which goes
 * back through `releaseReferences`.
 */
#include "engine/assets/AssetSystem.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace engine {

// The loaded objects by address, with the number of handles holding each. Handles reach
// it weakly through their requests, so they may outlive the system.
struct AssetSystem::Cache {
    // `type` is the C++ type the object was loaded as. Handles cast the untyped pointer without a
    // check, so Acquire must compare it first.
    struct Item {
        std::shared_ptr<void> object;
        std::type_index type;
        int references = 0;
    };
    std::unordered_map<std::string, Item> items;

    void Release(const std::vector<std::string>& addresses) {
        for (const std::string& address : addresses) {
            auto found = items.find(address);
            // Going from 2 to 1 keeps the item; going from 1 to 0 erases it. That drops only the
            // cache's pointer, so an object shared elsewhere lives on.
            if (found != items.end() && --found->second.references <= 0) items.erase(found);
        }
    }
};

AssetSystem::AssetSystem() : cache_(std::make_shared<Cache>()) {}

AssetSystem::~AssetSystem() = default;

// The old catalog is cleared even when the new folder is missing. Loaded objects, loaders and
// pending requests stay, so a pending request is resolved against the new catalog. A folder
// without any catalog still returns true.
bool AssetSystem::SetContentRoot(const std::filesystem::path& root) {
    contentRoot_ = root;
    catalog_.Clear();
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        Log::Error(Format("The content folder {0} does not exist; no assets can be loaded", root.string()));
        return false;
    }
    std::vector<std::filesystem::path> catalogs;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // An error while stepping ends the walk without throwing, and the catalogs found by then are
    // still used.
    for (std::filesystem::recursive_directory_iterator it(root, options, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename() == CATALOG_FILE_NAME && it->is_regular_file(error)) catalogs.push_back(it->path());
    }
    if (error) Log::Warning(Format("The content folder {0} could not be searched fully: {1}", root.string(),
                                   error.message()));
    if (catalogs.empty()) {
        Log::Warning(Format("The content folder {0} has no {1}; no assets can be loaded", root.string(),
                            CATALOG_FILE_NAME));
        return true;
    }
    // Directory order is unspecified. Sorting fixes which catalog wins when two share an address:
    // the one with the later path.
    std::sort(catalogs.begin(), catalogs.end());
    bool allRead = true;
    // AddFile stands left of && so that it runs even after an earlier catalog failed.
    for (const std::filesystem::path& file : catalogs) allRead = catalog_.AddFile(file) && allRead;
    return allRead;
}

std::optional<std::string> AssetSystem::ReadContent(const AssetCatalog::Entry& entry, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(entry.path, error)) {
        problem = Format("the file {0} is missing", entry.path.string());
        return std::nullopt;
    }
    std::optional<std::string> bytes = Files::ReadText(entry.path);
    if (!bytes) problem = Format("the file {0} cannot be read", entry.path.string());
    return bytes;
}

void AssetSystem::AddLoader(const std::string& typeName, std::type_index type, ErasedLoader load) {
    // Registering a name again replaces its loader; objects already in the cache are untouched.
    loaders_.insert_or_assign(typeName, LoaderEntry {type, std::move(load)});
}

bool AssetSystem::HasLoader(std::string_view typeName) const { return loaders_.find(typeName) != loaders_.end(); }

std::shared_ptr<AssetRequest> AssetSystem::NewRequest(std::type_index type, std::string_view key, bool isLabel) {
    auto request = std::make_shared<AssetRequest>();
    request->type = type;
    request->key = std::string(key);
    request->isLabel = isLabel;
    request->frame = Time::FrameCount();
    std::weak_ptr<Cache> cache = cache_;
    // The request comes in as a parameter, because capturing its shared pointer here would make it
    // own itself and never be freed.
    request->releaseReferences = [cache](AssetRequest& released) {
        if (auto live = cache.lock()) live->Release(released.addresses);
    };
    return request;
}

void AssetSystem::Update() {
    // Requests made in this frame stay for a later one; a request from any other frame
    // (also one stamped before Time::Reset) is due.
    long frame = Time::FrameCount();
    std::vector<std::shared_ptr<AssetRequest>> ready;
    std::vector<std::shared_ptr<AssetRequest>> waiting;
    // Released requests are dropped without loading anything. A request made in frame 7 waits
    // through an Update in frame 7 and is due in frame 8.
    for (auto& request : pending_) {
        if (request->released) continue;
        (request->frame == frame ? waiting : ready).push_back(std::move(request));
    }
    // Both lists are settled before any callback runs, so callbacks may change `pending_` without
    // disturbing the loop below.
    pending_ = std::move(waiting);
    for (const auto& request : ready) {
        // An earlier callback of this update may have released it.
        if (request->released) continue;
        Complete(*request);
        // The callback may release this handle or others; it runs from a local copy.
        auto callback = std::move(request->onCompleted);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        request->onCompleted = nullptr;
        if (callback) callback(*request);
    }
}

// A label that loads only in part ends as failed but keeps the objects that did load. An unknown
// key also completes, with an error and no objects.
void AssetSystem::Complete(AssetRequest& request) {
    std::vector<const AssetCatalog::Entry*> entries;
    if (request.isLabel) {
        entries = catalog_.WithLabel(request.key);
        if (entries.empty()) request.error = Format("Unknown asset label \"{0}\"", request.key);
    } else if (const AssetCatalog::Entry* entry = catalog_.Find(request.key)) {
        entries.push_back(entry);
    } else {
        request.error = Format("Unknown asset address \"{0}\"", request.key);
    }
    if (!request.error.empty()) Log::Warning(request.error);

    for (const AssetCatalog::Entry* entry : entries) {
        std::string problem;
        if (std::shared_ptr<void> object = Acquire(*entry, request.type, problem)) {
            // Objects and addresses grow together, so a release gives back exactly the references
            // taken here.
            request.objects.push_back(std::move(object));
            request.addresses.push_back(entry->address);
            continue;
        }
        std::string message = Format("Asset \"{0}\" failed to load: {1}", entry->address, problem);
        Log::Error(message);
        request.error += (request.error.empty() ? "" : "; ") + message;
    }
    // Set last, since handles take `done` to mean that the objects and the error are final.
    request.done = true;
}

// Success adds one reference for the caller; null adds none and leaves the reason in `problem`.
std::shared_ptr<void> AssetSystem::Acquire(const AssetCatalog::Entry& entry, std::type_index type,
                                           std::string& problem) {
    // A cached object is handed out even if its catalog entry has been replaced since; the new
    // file is read only once the last reference is gone.
    if (auto cached = cache_->items.find(entry.address); cached != cache_->items.end()) {
        if (cached->second.type != type) {
            problem = Format("it is a {0}, not a {1}", TypeName(cached->second.type), TypeName(type));
            return nullptr;
        }
        ++cached->second.references;
        return cached->second.object;
    }
    auto loader = loaders_.find(entry.type);
    if (loader == loaders_.end()) {
        problem = Format("no loader for the type {0}", entry.type);
        return nullptr;
    }
    // Checked before loading, so a request for the wrong type costs no file work.
    if (loader->second.type != type) {
        problem = Format("it is a {0}, not a {1}", entry.type, TypeName(type));
        return nullptr;
    }
    std::shared_ptr<void> object;
    // An exception becomes an ordinary failure, so one bad asset does not stop the rest of a label
    // or the other requests.
    try {
        object = loader->second.load(entry, problem);
    } catch (const std::exception& error) {
        problem = Format("the {0} loader failed: {1}", entry.type, error.what());
        return nullptr;
    } catch (...) {
        problem = Format("the {0} loader failed", entry.type);
        return nullptr;
    }
    if (!object) {
        if (problem.empty()) problem = Format("the {0} loader made nothing from {1}", entry.type, entry.path.string());
        return nullptr;
    }
    // The count starts at 1 for the current request. Failures are not cached, so the next request
    // for the address runs the loader again.
    cache_->items.insert_or_assign(entry.address, Cache::Item {object, type, 1});
    return object;
}

std::string AssetSystem::TypeName(std::type_index type) const {
    // Searches by type, the reverse of the map's key; if several names share a type, the first in
    // map order is returned.
    for (const auto& [name, loader] : loaders_) {
        if (loader.type == type) return name;
    }
    return "type without a loader";
}

bool AssetSystem::IsLoaded(std::string_view address) const { return cache_->items.contains(std::string(address)); }

int AssetSystem::ReferenceCount(std::string_view address) const {
    auto found = cache_->items.find(std::string(address));
    return found == cache_->items.end() ? 0 : found->second.references;
}

std::size_t AssetSystem::LoadedCount() const { return cache_->items.size(); }

} // namespace engine
