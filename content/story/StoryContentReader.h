#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/ChapterID.h"
#include "content/story/Color32.h"
#include "content/story/StoryAssetReference.h"
#include "content/story/StoryAudioClip.h"
#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"
#include "content/story/StoryTemplateObject.h"
#include "engine/assets/AssetHandleBase.h"
#include "engine/assets/AssetSystem.h"
#include "engine/storage/JsonAdapter.h"

struct StoryContentProbe {
    template <class F>
    void operator()(std::string_view, F&, StoryFieldRule = StoryFieldRule::Optional) {}
};

// Types whose content form is an object of fields listed by VisitContent(v), which
// calls v(key, field[, StoryFieldRule]) once per field in declaration order.
template <class T>
concept StoryContentFields = requires(T& object, StoryContentProbe& probe) { object.VisitContent(probe); };

// Enumerations whose members content may write by name or number (EnumNames(E) gives
// the names of the values 0, 1, 2, ...).
template <class E>
concept StoryContentEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

// Reads story content files, forgiving but loud: every field that is missing (when
// required), of the wrong kind, out of range or unknown is logged as one warning that
// names the file and the field ("scenes/CP01_SE01.json: storyCharacterModels[0].outlookModels[1].head: ...")
// and keeps its default; a bad list entry is left out; nothing throws. Pictures are
// named by content path and checked to exist (not decoded); entries of model lists may
// be objects or the address of an asset of their own, loaded at once through `assets`
// and kept alive by the handles the reader collects.
class StoryContentReader {
public:
    // `source` names the file in messages; pictures are found under `contentRoot`;
    // without `assets`, entries named by address are reported and left out.
    StoryContentReader(std::string source, std::filesystem::path contentRoot, engine::AssetSystem* assets = nullptr);

    // Reads the object `json` (a whole content file) into `target`. Its optional key
    // "spriteDefaults" ({"pivot": [x, y], "pixelsPerUnit": n}) sets the pivot and scale
    // of every picture in it that does not give its own. False (logged) when `json` is
    // no object.
    template <StoryContentFields T>
    bool ReadObject(const engine::JsonValue& json, T& target) {
        if (!json.is_object()) return Expected("an object", json);
        ReadSpriteDefaults(json);
        return ReadRecord(json, target, SPRITE_DEFAULTS);
    }

    // Whether the pictures read are decoded ahead at once (the default) or wait for
    // StorySprite::DecodeAhead.
    void SetDecodeAhead(bool decodeAhead) { decodeAhead_ = decodeAhead; }
    bool DecodesAhead() const { return decodeAhead_; }

    // Called by VisitContent for every field of the object being read.
    template <class F>
    void operator()(std::string_view key, F& field, StoryFieldRule rule = StoryFieldRule::Optional) {
        const engine::JsonValue* value = Enter(key, rule);
        if (value != nullptr) {
            F read = field;
            if (Read(*value, read)) field = std::move(read);
        }
        Leave();
    }

    // How many problems were logged so far.
    int ProblemCount() const { return problems_; }
    // Logs one problem at the current field (the text says what happens instead).
    void Problem(std::string_view text);
    // The current field's path ("storyCharacterModels[0].id").
    const std::string& Path() const { return path_; }
    // The handles of the assets named by address, for the model to keep.
    std::vector<engine::AssetHandleBase> TakeDependencies() { return std::move(dependencies_); }

    // Addresses whose loaders are running now (an address that names itself, directly
    // or through others, is refused instead of recursing).
    static bool IsLoading(std::string_view address);
    static void BeginLoading(std::string address);
    static void EndLoading(std::string_view address);

private:
    static constexpr const char* SPRITE_DEFAULTS = "spriteDefaults";

    struct Scope {
        const engine::JsonValue* object;
        std::vector<std::string> known;
    };

    const engine::JsonValue* Enter(std::string_view key, StoryFieldRule rule);
    void Leave();
    void EnterIndex(std::size_t index);
    void LeaveIndex();
    bool Expected(std::string_view what, const engine::JsonValue& found);
    void ReportUnknownKeys(const Scope& scope);
    void ReadSpriteDefaults(const engine::JsonValue& file);
    // Reads [x, y]; false (logged, `pivot` unchanged) for anything else.
    bool ReadPivot(std::string_view key, engine::Vector2& pivot);

    bool Read(const engine::JsonValue& json, int& value);
    bool Read(const engine::JsonValue& json, float& value);
    bool Read(const engine::JsonValue& json, std::string& value);
    bool Read(const engine::JsonValue& json, ChapterID& value);
    bool Read(const engine::JsonValue& json, Color32& value);
    bool Read(const engine::JsonValue& json, StorySprite& value);
    bool Read(const engine::JsonValue& json, StoryTemplateObject& value);
    bool Read(const engine::JsonValue& json, StoryTemplateObject::NamedSprites& value);
    bool Read(const engine::JsonValue& json, StoryAudioClip& value);
    bool ReadEnum(const engine::JsonValue& json, int& value, std::span<const std::string_view> names);

    template <StoryContentEnum E>
    bool Read(const engine::JsonValue& json, E& value) {
        int number = static_cast<int>(value);
        if (!ReadEnum(json, number, EnumNames(value))) return false;
        value = static_cast<E>(number);
        return true;
    }

    template <class T>
    bool Read(const engine::JsonValue& json, StoryAssetReference<T>& value) {
        if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty())) {
            value = {};
            return true;
        }
        if (!json.is_string()) return Expected("an asset address", json);
        value = StoryAssetReference<T>(json.get<std::string>());
        return true;
    }

    template <StoryContentFields T>
    bool Read(const engine::JsonValue& json, T& value) {
        return ReadRecord(json, value);
    }

    template <StoryContentFields T>
    bool ReadRecord(const engine::JsonValue& json, T& value, const char* alsoKnown = nullptr) {
        if (!json.is_object()) return Expected("an object", json);
        scopes_.push_back({&json, {}});
        if (alsoKnown != nullptr) scopes_.back().known.emplace_back(alsoKnown);
        value.VisitContent(*this);
        ReportUnknownKeys(scopes_.back());
        scopes_.pop_back();
        return true;
    }

    // A list: a value that is no list keeps the default; a bad entry is left out.
    template <class T>
    bool Read(const engine::JsonValue& json, std::vector<T>& list) {
        if (!json.is_array()) return Expected("a list", json);
        list.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            EnterIndex(i);
            T item {};
            if (ReadEntry(json[i], item)) list.push_back(std::move(item));
            LeaveIndex();
        }
        return true;
    }

    template <class T>
    bool ReadEntry(const engine::JsonValue& json, T& item) {
        return Read(json, item);
    }

    // A model list entry: an object read inline, or the address of an asset of its own.
    template <StoryContentFields T>
    bool ReadEntry(const engine::JsonValue& json, std::shared_ptr<const T>& item) {
        if (json.is_string()) return LoadByAddress(json.get<std::string>(), item);
        auto model = std::make_shared<T>();
        if (!Read(json, *model)) return false;
        item = std::move(model);
        return true;
    }

    template <class T>
    bool LoadByAddress(const std::string& address, std::shared_ptr<const T>& item) {
        if (assets_ == nullptr) {
            Problem("\"" + address + "\" is an asset address, which cannot be followed here; the entry is left out");
            return false;
        }
        if (IsLoading(address)) {
            Problem("\"" + address + "\" refers back to an asset that is loading; the entry is left out");
            return false;
        }
        engine::AssetHandle<T> handle = assets_->LoadNow<T>(address);
        if (handle.Get() == nullptr) {
            Problem("the asset \"" + address + "\" did not load (" + handle.Error() + "); the entry is left out");
            return false;
        }
        item = handle.Shared();
        dependencies_.push_back(std::move(handle));
        return true;
    }

    std::string source_;
    std::filesystem::path contentRoot_;
    engine::AssetSystem* assets_ = nullptr;
    std::vector<Scope> scopes_;
    // Where each step of the path began, and whether it is a list entry.
    std::vector<std::pair<std::size_t, bool>> steps_;
    std::string path_;
    int problems_ = 0;
    engine::Vector2 defaultPivot_ {0.5f, 0.5f};
    float defaultPixelsPerUnit_ = 100.0f;
    bool decodeAhead_ = true;
    std::vector<engine::AssetHandleBase> dependencies_;
};
