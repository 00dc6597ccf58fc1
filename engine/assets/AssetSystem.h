#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/assets/AssetRequest.h"

namespace engine {

// Loads the game's data assets by address or by label, through the catalog, with one
// loader per type name registered by the code that owns the type (scene models, chapter
// nodes, audio clips). The catalog comes from the content folder (SetContentRoot) or
// from catalog files added one by one; its format is in docs/assets.md.
//
// Loads are asynchronous: LoadAsync returns a handle at once, and the asset is loaded
// and the callback runs in the first Update() of a later frame (Time::FrameCount), never
// inside the request and never in the frame of the request, so every caller sees the
// same order of events whether the asset was cached or not. LoadNow loads at once, for
// tools and tests. Everything runs on the main thread.
//
// The system owns the loaded objects: an address loaded twice shares one object,
// counted once per handle, and the object is unloaded when its last handle is released
// (a caller that keeps Shared() keeps the object itself alive, not the cache entry). A
// failure (unknown address or label, missing file, bad JSON, no loader, wrong type, a
// loader that fails or throws) is logged with the address and the reason and delivered
// like a success: the callback runs with null, the handle's Status() is Failed.
class AssetSystem {
public:
    // Makes an object from a catalog entry, or returns null and says why in `problem`.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetCatalog::Entry& entry, std::string& problem)>;
    // Makes an object from the content file's bytes.
    template <class T>
    using TextLoader = std::function<std::shared_ptr<T>(const std::string& bytes, const AssetCatalog::Entry& entry,
                                                        std::string& problem)>;

    // The name of the catalog files SetContentRoot looks for.
    static constexpr const char* CATALOG_FILE_NAME = "catalog.json";

    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // Uses `root` as the content folder: the catalog is replaced by every "catalog.json"
    // under it (in path order; each one's files are relative to its own folder). Objects
    // already loaded stay as they are. False (logged) when the folder is missing or a
    // catalog cannot be read; the catalogs that could be read are still used.
    bool SetContentRoot(const std::filesystem::path& root);
    const std::filesystem::path& ContentRoot() const { return contentRoot_; }

    AssetCatalog& Catalog() { return catalog_; }
    const AssetCatalog& Catalog() const { return catalog_; }
    // Adds one catalog file; see AssetCatalog::AddFile.
    bool AddCatalog(const std::filesystem::path& catalogFile, const std::filesystem::path& contentRoot = {}) {
        return catalog_.AddFile(catalogFile, contentRoot);
    }

    // Registers the loader of a type name; a second registration of a name replaces it.
    template <class T>
    void RegisterLoader(const std::string& typeName, Loader<T> loader) {
        AddLoader(typeName, typeid(T),
                  [loader = std::move(loader)](const AssetCatalog::Entry& entry, std::string& problem) {
                      return std::static_pointer_cast<void>(loader(entry, problem));
                  });
    }
    // A loader that is given the content file's bytes (read by the system).
    template <class T>
    void RegisterTextLoader(const std::string& typeName, TextLoader<T> loader) {
        RegisterLoader<T>(typeName, [loader = std::move(loader)](const AssetCatalog::Entry& entry,
                                                                 std::string& problem) -> std::shared_ptr<T> {
            std::optional<std::string> bytes = ReadContent(entry, problem);
            return bytes ? loader(*bytes, entry, problem) : nullptr;
        });
    }
    bool HasLoader(std::string_view typeName) const;

    // Starts loading the asset at `address`; `onCompleted` runs in a later frame's
    // Update() with the asset, or with null when the load failed (the reason is in the
    // handle's Error() and in the log). Keep the handle: releasing it (or letting it go
    // out of scope) cancels the callback and gives the asset back.
    template <class T>
    [[nodiscard]] AssetHandle<T> LoadAsync(std::string_view address, std::function<void(T*)> onCompleted = {}) {
        auto request = NewRequest(typeid(T), address, false);
        if (onCompleted) {
            request->onCompleted = [callback = std::move(onCompleted)](AssetRequest& done) {
                callback(done.objects.empty() ? nullptr : static_cast<T*>(done.objects.front().get()));
            };
        }
        pending_.push_back(request);
        return AssetHandle<T>(std::move(request));
    }

    // Starts loading every asset with the label; in a later frame's Update(), `onEach`
    // runs for every asset that loaded, in catalog order, and then `onCompleted` with
    // all of them (the failed ones are logged and named in the handle's Error()). An
    // unknown label is a failure with no assets. Either callback may be empty.
    template <class T>
    [[nodiscard]] AssetListHandle<T> LoadLabelAsync(std::string_view label, std::function<void(T*)> onEach,
                                                    std::function<void(const std::vector<T*>&)> onCompleted) {
        auto request = NewRequest(typeid(T), label, true);
        if (onEach || onCompleted) {
            request->onCompleted = [each = std::move(onEach), all = std::move(onCompleted)](AssetRequest& done) {
                std::vector<T*> assets = AssetListHandle<T>::Typed(done.objects);
                for (T* asset : assets) {
                    if (done.released) return;
                    if (each) each(asset);
                }
                if (!done.released && all) all(assets);
            };
        }
        pending_.push_back(request);
        return AssetListHandle<T>(std::move(request));
    }
    template <class T>
    [[nodiscard]] AssetListHandle<T> LoadLabelAsync(std::string_view label,
                                                    std::function<void(const std::vector<T*>&)> onCompleted = {}) {
        return LoadLabelAsync<T>(label, std::function<void(T*)> {}, std::move(onCompleted));
    }

    // Loads at once, for tools and tests; the handle is done when this returns and no
    // callback runs.
    template <class T>
    AssetHandle<T> LoadNow(std::string_view address) {
        auto request = NewRequest(typeid(T), address, false);
        Complete(*request);
        return AssetHandle<T>(std::move(request));
    }
    template <class T>
    AssetListHandle<T> LoadLabelNow(std::string_view label) {
        auto request = NewRequest(typeid(T), label, true);
        Complete(*request);
        return AssetListHandle<T>(std::move(request));
    }

    // Completes the requests made in earlier frames and runs their callbacks, in request
    // order. Requests made in this frame, including those made by the callbacks, wait
    // for a later frame. The frame loop calls it once per frame (through Assets).
    void Update();

    bool IsLoaded(std::string_view address) const;
    // How many handles hold the asset at `address`.
    int ReferenceCount(std::string_view address) const;
    std::size_t LoadedCount() const;
    // Requests not completed yet (released ones are dropped by the next Update).
    std::size_t PendingCount() const { return pending_.size(); }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetCatalog::Entry&, std::string&)>;
    struct LoaderEntry {
        std::type_index type;
        ErasedLoader load;
    };
    struct Cache;

    // The content file's bytes, or nothing with the reason in `problem`.
    static std::optional<std::string> ReadContent(const AssetCatalog::Entry& entry, std::string& problem);

    void AddLoader(const std::string& typeName, std::type_index type, ErasedLoader load);
    std::shared_ptr<AssetRequest> NewRequest(std::type_index type, std::string_view key, bool isLabel);
    void Complete(AssetRequest& request);
    std::shared_ptr<void> Acquire(const AssetCatalog::Entry& entry, std::type_index type, std::string& problem);
    std::string TypeName(std::type_index type) const;

    std::filesystem::path contentRoot_;
    AssetCatalog catalog_;
    std::map<std::string, LoaderEntry, std::less<>> loaders_;
    std::shared_ptr<Cache> cache_;
    std::vector<std::shared_ptr<AssetRequest>> pending_;
};

} // namespace engine
