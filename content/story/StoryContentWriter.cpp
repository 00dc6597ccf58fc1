/*
 * Turns story values into JSON for the writer's visit of a model's fields. Sprites, templates and
 * audio clips shrink to a bare string when the rest is default or can be derived, and become
 * objects otherwise.
 */
#include "content/story/StoryContentWriter.h"

using engine::JsonValue;

JsonValue StoryContentWriter::ToJson(const ChapterID& value) {
    JsonValue json = JsonValue::object();
    json["chapter"] = value.Chapter();
    json["section"] = value.Section();
    return json;
}

JsonValue StoryContentWriter::ToJson(const StorySprite& value) {
    // A sprite made in code has no content path, so it is written as null just like an empty
    // reference.
    if (value.IsEmpty() || value.ContentPath().empty()) return nullptr;
    engine::Vector2 pivot = value.Pivot();
    // These are StorySprite's defaults, so the path says enough; a pivot of (0.5, 0) would take
    // the object form below.
    if (pivot.x == 0.5f && pivot.y == 0.5f && value.PixelsPerUnit() == 100.0f) return value.ContentPath();
    JsonValue json = JsonValue::object();
    json["path"] = value.ContentPath();
    json["pivot"] = JsonValue::array({pivot.x, pivot.y});
    json["pixelsPerUnit"] = value.PixelsPerUnit();
    return json;
}

JsonValue StoryContentWriter::ToJson(const StoryTemplateObject& value) {
    if (value.Sprites().empty()) return value.TemplateName();
    JsonValue json = JsonValue::object();
    json["template"] = value.TemplateName();
    json["sprites"] = ToJson(value.Sprites());
    return json;
}

JsonValue StoryContentWriter::ToJson(const StoryTemplateObject::NamedSprites& value) {
    JsonValue json = JsonValue::object();
    for (const auto& [name, sprite] : value) json[name] = ToJson(sprite);
    return json;
}

JsonValue StoryContentWriter::ToJson(const StoryAudioClip& value) {
    // The name is written only when the address does not already yield it.
    if (value.Name() == StoryAudioClip::NameFromAddress(value.Address())) return value.Address();
    JsonValue json = JsonValue::object();
    json["name"] = value.Name();
    json["address"] = value.Address();
    return json;
}
