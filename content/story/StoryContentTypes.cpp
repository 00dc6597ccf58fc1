/*
 * Registers a loader for each story content type and turns one JSON text into one model. The
 * registered loaders and ReadText share ReadModel, which parses the text, has a StoryContentReader
 * fill a new model, hands over the assets loaded on the way, starts decoding and logs the problems
 * the model finds in itself. Overloads and compile-time tests give single models their extra
 * steps. A loader also lists its address as loading during the read, which lets the reader notice
 * addresses that lead back to themselves.
 */
#include "content/story/StoryContentTypes.h"

#include "content/story/CameraPostProcessEffectModel.h"
#include "content/story/EndingConversationModel.h"
#include "content/story/StoryCGModel.h"
#include "content/story/StoryCharacterModel.h"
#include "content/story/StoryCharacterUIModel.h"
#include "content/story/StoryComicsModel.h"
#include "content/story/StoryContentReader.h"
#include "content/story/StoryItemModel.h"
#include "content/story/StoryLocationModel.h"
#include "content/story/StorySceneModel.h"
#include "engine/animator/AnimatorAssets.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

#include <type_traits>

using engine::Format;

namespace {

// The file as messages name it: relative to the content folder when it lies inside.
std::string SourceName(const std::filesystem::path& file, const std::filesystem::path& root) {
    if (!root.empty()) {
        // Compares the paths as text without touching the disk: "/game/content/scenes/a.json"
        // under "/game/content" gives "scenes/a.json". An empty result or a leading ".." means the
        // file lies elsewhere, and its full path is used.
        std::filesystem::path relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return file.generic_string();
}

std::filesystem::path PictureRoot(const engine::AssetSystem& assets) {
    return assets.ContentRoot().empty() ? engine::Assets::ContentDirFromEnvironment() : assets.ContentRoot();
}

// The fallback for models that keep no handles; overload resolution prefers the plain function
// below for a scene. Handles not taken from the reader are released with it when ReadModel
// returns.
template <class T>
void KeepDependencies(T&, StoryContentReader&) {}

void KeepDependencies(StorySceneModel& model, StoryContentReader& reader) {
    model.KeepDependencies(reader.TakeDependencies());
}

// A character names every look it has, of which a section shows a few: only the look
// every stage build takes is decoded ahead with the model; the section asks for the rest
// it names (StoryLookPrefetch). Portraits are decoded by the screens that show them, and
// a CG by the section that shows it (the gallery, which loads them all, shows thumbnails).
template <class T>
void PrepareReading(StoryContentReader& reader) {
    if constexpr (std::is_same_v<T, StoryCharacterModel> || std::is_same_v<T, StoryCharacterUIModel> ||
                  std::is_same_v<T, StoryCGModel>) {
        reader.SetDecodeAhead(false);
    }
}

template <class T>
void DecodeAhead(const T&) {}

void DecodeAhead(const StoryCharacterModel& model) {
    for (const StorySprite& sprite : model.DefaultLookSprites()) sprite.DecodeAhead();
}

template <class T>
void SetAddress(T& model, const std::string& address) {
    // Tested at compile time, so a model without SetAssetAddress needs no empty one; the call is
    // simply left out for it.
    if constexpr (requires { model.SetAssetAddress(address); }) model.SetAssetAddress(address);
}

template <class T>
void LogContentProblems(const T& model, const std::string& source) {
    if constexpr (requires { model.ContentProblems(); }) {
        for (const std::string& problem : model.ContentProblems()) engine::Log::Warning(Format("{0}: {1}", source, problem));
    }
}

// Gives null only when the text is not one JSON object, with the reason in `problem` and nothing
// logged, since reporting it is up to the caller. Bad fields are logged on the way and still give
// a model.
template <class T>
std::shared_ptr<T> ReadModel(std::string_view text, const std::string& source, const std::filesystem::path& root,
                             engine::AssetSystem* assets, std::string& problem) {
    engine::JsonValue json;
    if (engine::JsonResult parsed = engine::Json::Parse(text, json); !parsed) {
        problem = Format("{0} is not valid JSON: {1}", source, parsed.error);
        return nullptr;
    }
    if (!json.is_object()) {
        problem = Format("{0} should hold one JSON object, not {1}", source, engine::JsonReader::Describe(json));
        return nullptr;
    }
    auto model = std::make_shared<T>();
    StoryContentReader reader(source, root, assets);
    // Has to come before ReadObject, because each picture is handed the decode setting at the
    // moment it is read.
    PrepareReading<T>(reader);
    // The result can be ignored: it is false only for a value that is no object, which was ruled
    // out above.
    reader.ReadObject(json, *model);
    KeepDependencies(*model, reader);
    DecodeAhead(*model);
    LogContentProblems(*model, source);
    return model;
}

// Marks an address as loading while its loader runs, also when reading throws.
class LoadingScope {
public:
    explicit LoadingScope(const std::string& address) : address_(address) { StoryContentReader::BeginLoading(address); }
    ~LoadingScope() { StoryContentReader::EndLoading(address_); }
    // A copy would call EndLoading a second time for a single BeginLoading.
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::string address_;
};

template <class T>
void RegisterModel(engine::AssetSystem& assets, const std::string& typeName) {
    // The loader holds a reference to the asset system, which must therefore outlive it. The
    // picture root is worked out anew on each load, so a content folder changed after registration
    // counts from the next load on.
    assets.RegisterTextLoader<T>(typeName, [&assets](const std::string& bytes, const engine::AssetCatalog::Entry& entry,
                                                     std::string& problem) -> std::shared_ptr<T> {
        const std::filesystem::path root = PictureRoot(assets);
        // Must be in place before the read, which may load further assets. If a scene names an
        // asset that names the scene again, both addresses are listed by then, and the second
        // mention of the scene is refused.
        LoadingScope loading(entry.address);
        auto model = ReadModel<T>(bytes, SourceName(entry.path, root), root, &assets, problem);
        if (model) SetAddress(*model, entry.address);
        return model;
    });
}

} // namespace

void StoryContentTypes::Register(engine::AssetSystem& assets) {
    RegisterModel<StorySceneModel>(assets, STORY_SCENE_MODEL);
    RegisterModel<StoryCharacterModel>(assets, STORY_CHARACTER_MODEL);
    RegisterModel<StoryLocationModel>(assets, STORY_LOCATION_MODEL);
    RegisterModel<StoryCGModel>(assets, STORY_CG_MODEL);
    RegisterModel<StoryComicsModel>(assets, STORY_COMICS_MODEL);
    RegisterModel<StoryItemModel>(assets, STORY_ITEM_MODEL);
    RegisterModel<CameraPostProcessEffectModel>(assets, CAMERA_POST_PROCESS_EFFECT_MODEL);
    RegisterModel<StoryCharacterUIModel>(assets, STORY_CHARACTER_UI_MODEL);
    RegisterModel<EndingConversationModel>(assets, ENDING_CONVERSATION_MODEL);
    // Unlike the story types above, these two are shared with the engine, so a loader that is
    // already registered stays in place.
    if (!assets.HasLoader("AnimatorController")) engine::AnimatorAssets::Register(assets);
    if (!assets.HasLoader(engine::AudioSystem::CLIP_TYPE)) engine::AudioSystem::RegisterClipLoader(assets);
}

// Unlike a registered loader, this marks no address as loading, sets none on the model and uses
// `contentRoot` as given, without falling back to the environment.
template <class T>
std::shared_ptr<T> StoryContentTypes::ReadText(std::string_view text, const std::string& source,
                                               const std::filesystem::path& contentRoot, engine::AssetSystem* assets) {
    std::string problem;
    auto model = ReadModel<T>(text, source, contentRoot, assets, problem);
    if (!model) engine::Log::Error(problem);
    return model;
}

// The template's body is visible only in this source file, so other files can link only to the
// types instantiated here. A new model type needs an entry here as well as in Register.
template std::shared_ptr<StorySceneModel> StoryContentTypes::ReadText<StorySceneModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<StoryCharacterModel> StoryContentTypes::ReadText<StoryCharacterModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<StoryLocationModel> StoryContentTypes::ReadText<StoryLocationModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<StoryCGModel> StoryContentTypes::ReadText<StoryCGModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<StoryComicsModel> StoryContentTypes::ReadText<StoryComicsModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<StoryItemModel> StoryContentTypes::ReadText<StoryItemModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<CameraPostProcessEffectModel> StoryContentTypes::ReadText<CameraPostProcessEffectModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<StoryCharacterUIModel> StoryContentTypes::ReadText<StoryCharacterUIModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
template std::shared_ptr<EndingConversationModel> StoryContentTypes::ReadText<EndingConversationModel>(
    std::string_view, const std::string&, const std::filesystem::path&, engine::AssetSystem*);
