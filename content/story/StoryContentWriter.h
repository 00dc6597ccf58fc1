#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ChapterID.h"
#include "content/story/Color32.h"
#include "content/story/StoryAssetReference.h"
#include "content/story/StoryAudioClip.h"
#include "content/story/StoryContentReader.h"
#include "content/story/StorySprite.h"
#include "content/story/StoryTemplateObject.h"
#include "engine/storage/JsonAdapter.h"

// Writes story content in the form StoryContentReader reads (for editor-side tools
// that author models in code): every field in declaration order, enumerations as
// numbers, pictures as their content paths, list entries that came from an asset of
// their own as that asset's address.
class StoryContentWriter {
public:
    template <StoryContentFields T>
    static engine::JsonValue Write(const T& model) {
        StoryContentWriter writer;
        // VisitContent only names fields; the writer does not change them.
        const_cast<T&>(model).VisitContent(writer);
        return std::move(writer.object_);
    }
    // The text of Write, indented by two spaces.
    template <StoryContentFields T>
    static std::string WriteText(const T& model) {
        return Write(model).dump(2);
    }

    template <class F>
    void operator()(std::string_view key, const F& field, StoryFieldRule = StoryFieldRule::Optional) {
        object_[std::string(key)] = ToJson(field);
    }

private:
    StoryContentWriter() : object_(engine::JsonValue::object()) {}

    static engine::JsonValue ToJson(int value) { return value; }
    static engine::JsonValue ToJson(float value) { return value; }
    static engine::JsonValue ToJson(const std::string& value) { return value; }
    static engine::JsonValue ToJson(const ChapterID& value);
    static engine::JsonValue ToJson(const Color32& value) { return "#" + value.ToHex(); }
    static engine::JsonValue ToJson(const StorySprite& value);
    static engine::JsonValue ToJson(const StoryTemplateObject& value);
    static engine::JsonValue ToJson(const StoryTemplateObject::NamedSprites& value);
    static engine::JsonValue ToJson(const StoryAudioClip& value);

    template <StoryContentEnum E>
    static engine::JsonValue ToJson(E value) {
        return static_cast<int>(value);
    }
    template <class T>
    static engine::JsonValue ToJson(const StoryAssetReference<T>& value) {
        return value.IsEmpty() ? engine::JsonValue(nullptr) : engine::JsonValue(value.Address());
    }
    template <StoryContentFields T>
    static engine::JsonValue ToJson(const T& value) {
        return Write(value);
    }
    template <StoryContentFields T>
    static engine::JsonValue ToJson(const std::shared_ptr<const T>& value) {
        if (!value) return nullptr;
        if constexpr (requires { value->AssetAddress(); }) {
            if (!value->AssetAddress().empty()) return value->AssetAddress();
        }
        return Write(*value);
    }
    template <class T>
    static engine::JsonValue ToJson(const std::vector<T>& list) {
        engine::JsonValue array = engine::JsonValue::array();
        for (const T& item : list) array.push_back(ToJson(item));
        return array;
    }

    engine::JsonValue object_;
};
