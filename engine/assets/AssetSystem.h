#pragma once

#include <exception>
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
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

// Loads the game's data assets by address or by label, through the catalog, with one
// loader per type name registered by the code that owns the type (content models,
// pictures, audio clips).
//
// Loads are asynchronous: LoadAsync returns a handle at once, and the asset is loaded
// and the callback runs in a later Update() (the frame loop calls it once per frame,
// before the components' updates), never inside the request, so every caller sees the
// same order of events whether the asset was cached or not. Everything runs on the main
// thread. The system owns the loaded objects: an address loaded twice shares one
// object, counted once per handle, and the object is freed when its last handle is
// released. A failure (unknown address or label, missing file, no loader, wrong type,
// a loader that fails) is logged and delivered like a success, with a null asset.
class AssetSystem {
public:
    // Makes an object from a catalog entry, or returns null and says why in `problem`.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetCatalog::Entry& entry, std::string& problem)>;
    template <class T>
    using TextLoader = std::function<std::shared_ptr<T>(const std::string& text, const AssetCatalog::Entry& entry)>;
    template <class T>
    using FileLoader =
        std::function<std::shared_ptr<T>(const std::filesystem::path& file, const AssetCatalog::Entry& entry)>;

    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // The system the engine created (the most recent one alive).
    static AssetSystem* Instance() { return instance_; }

    AssetCatalog& Catalog() { return catalog_; }
    const AssetCatalog& Catalog() const { return catalog_; }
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
    // A loader that is given the whole file as text.
    template <class T>
    void RegisterTextLoader(const std::string& typeName, TextLoader<T> loader) {
        RegisterLoader<T>(typeName, [loader = std::move(loader)](const AssetCatalog::Entry& entry,
                                                                 std::string& problem) -> std::shared_ptr<T> {
            std::optional<std::string> text = Files::ReadText(entry.path);
            if (!text) {
                problem = "cannot read " + entry.path.string();
                return nullptr;
            }
            return loader(*text, entry);
        });
    }
    // A loader that opens the file itself (pictures, sounds).
    template <class T>
    void RegisterFileLoader(const std::string& typeName, FileLoader<T> loader) {
        RegisterLoader<T>(typeName, [loader = std::move(loader)](const AssetCatalog::Entry& entry,
                                                                 std::string& problem) -> std::shared_ptr<T> {
            if (!Files::Exists(entry.path)) {
                problem = "file not found: " + entry.path.string();
                return nullptr;
            }
            return loader(entry.path, entry);
        });
    }
    // A type whose content file is the JSON of its fields (see Json).
    template <JsonFields T>
    void RegisterJsonType(const std::string& typeName) {
        RegisterLoader<T>(typeName, [](const AssetCatalog::Entry& entry, std::string& problem) -> std::shared_ptr<T> {
            std::optional<std::string> text = Files::ReadText(entry.path);
            if (!text) {
                problem = "cannot read " + entry.path.string();
                return nullptr;
            }
            auto object = std::make_shared<T>();
            if (JsonResult read = Json::Read(*text, *object); !read) {
                problem = entry.path.string() + ": " + read.error;
                return nullptr;
            }
            return object;
        });
    }
    bool HasLoader(std::string_view typeName) const;

    // Starts loading the asset at `address`; `onCompleted` runs in a later Update()
    // with the asset, or with null when the load failed (the reason is in the handle's
    // Error() and in the log). Keep the handle: releasing it cancels the callback.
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
    // Starts loading every asset with the label; `onCompleted` runs in a later Update()
    // with the ones that loaded, in catalog order (the others are logged and named in
    // the handle's Error()). An unknown label is a failure with no assets.
    template <class T>
    [[nodiscard]] AssetListHandle<T> LoadLabelAsync(std::string_view label,
                                                    std::function<void(const std::vector<T*>&)> onCompleted = {}) {
        auto request = NewRequest(typeid(T), label, true);
        if (onCompleted) {
            request->onCompleted = [callback = std::move(onCompleted)](AssetRequest& done) {
                std::vector<T*> assets;
                for (const auto& object : done.objects) assets.push_back(static_cast<T*>(object.get()));
                callback(assets);
            };
        }
        pending_.push_back(request);
        return AssetListHandle<T>(std::move(request));
    }

    // Loads at once, for tools and tests; the handle is done when this returns.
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

    // Loads what was requested before this call and runs the callbacks, in request
    // order. Requests made by those callbacks wait for the next Update().
    void Update();

    bool IsLoaded(std::string_view address) const;
    // How many handles hold the asset at `address`.
    int ReferenceCount(std::string_view address) const;
    std::size_t LoadedCount() const;
    std::size_t PendingCount() const { return pending_.size(); }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetCatalog::Entry&, std::string&)>;
    struct LoaderEntry {
        std::type_index type;
        ErasedLoader load;
    };
    struct Cache;

    void AddLoader(const std::string& typeName, std::type_index type, ErasedLoader load);
    std::shared_ptr<AssetRequest> NewRequest(std::type_index type, std::string_view key, bool isLabel);
    void Complete(AssetRequest& request);
    std::shared_ptr<void> Acquire(const AssetCatalog::Entry& entry, std::type_index type, std::string& problem);
    std::string TypeName(std::type_index type) const;

    static AssetSystem* instance_;

    AssetCatalog catalog_;
    std::map<std::string, LoaderEntry, std::less<>> loaders_;
    std::shared_ptr<Cache> cache_;
    std::vector<std::shared_ptr<AssetRequest>> pending_;
};

} // namespace engine
