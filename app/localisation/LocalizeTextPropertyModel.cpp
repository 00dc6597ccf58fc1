/*
 * Turns the JSON of a text style into a model and looks up its entry for a language. Read fails as
 * a whole only when the text is not JSON or has no textProperties array; smaller faults cost one
 * entry or one value. Optional values stay unset when absent, so a user of the model can tell "not
 * given" from a number such as 0.
 */
#include "app/localisation/LocalizeTextPropertyModel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/ui/RichTextParser.h"

namespace {

// Needs a JSON object. A missing key and a value of another type both give nullopt, without a log
// line; an integer such as 3 is read as 3.0f.
std::optional<float> ReadNumber(const engine::JsonValue& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return std::nullopt;
    return found->get<float>();
}

FontMaterial ReadMaterial(const engine::JsonValue& json, const std::string& source) {
    FontMaterial material;
    // Anything but an object gives a material with nothing set, yet the caller still stores it as
    // a present fontMaterial.
    if (!json.is_object()) return material;
    if (auto color = json.find("outlineColor"); color != json.end()) {
        std::optional<engine::Color> parsed =
            color->is_string() ? engine::RichTextParser::ParseColor(color->get<std::string>()) : std::nullopt;
        if (parsed) {
            material.outlineColor = parsed;
        } else {
            engine::Log::Warning(engine::Format("{0}: outlineColor {1} is not a colour; ignored.", source, color->dump()));
        }
    }
    material.outlineWidth = ReadNumber(json, "outlineWidth");
    material.lineSpacing = ReadNumber(json, "lineSpacing");
    return material;
}

} // namespace

const LocalizeTextPropertyModel::TextProperty* LocalizeTextPropertyModel::GetTextProperty(
    dialogue::SystemLanguage language) const {
    // The list may hold a language twice; the earlier entry wins. The returned pointer leads into
    // the vector, so it holds only while the model lives and its list is unchanged.
    for (const TextProperty& property : textProperties) {
        if (property.language == language) return &property;
    }
    return nullptr;
}

std::shared_ptr<LocalizeTextPropertyModel> LocalizeTextPropertyModel::Read(const std::string& text,
                                                                           const std::string& source,
                                                                           std::string& problem) {
    engine::JsonValue json;
    if (engine::JsonResult parsed = engine::Json::Parse(text, json); !parsed) {
        problem = engine::Format("{0} is not JSON: {1}", source, parsed.error);
        return nullptr;
    }
    auto list = json.is_object() ? json.find("textProperties") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        problem = engine::Format("{0} has no textProperties list", source);
        return nullptr;
    }
    auto model = std::make_shared<LocalizeTextPropertyModel>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::JsonValue& item = (*list)[i];
        // Unknown covers a missing code, a code that is not a string and one FromCode does not
        // recognise, so one check below handles them together.
        dialogue::SystemLanguage language = dialogue::SystemLanguage::Unknown;
        if (item.is_object() && item.contains("language") && item["language"].is_string()) {
            language = dialogue::SystemLanguages::FromCode(item["language"].get<std::string>());
        }
        if (language == dialogue::SystemLanguage::Unknown) {
            // The index counts from 0, so the third entry is reported as 2.
            engine::Log::Warning(engine::Format("{0}: text property {1} has no known language; skipped.", source, i));
            continue;
        }
        TextProperty property;
        property.language = language;
        // The item is surely an object here, since others kept Unknown and were skipped. A font
        // that is not a string is left empty, which keeps the text's own font.
        if (auto font = item.find("font"); font != item.end() && font->is_string()) property.font = font->get<std::string>();
        if (auto material = item.find("fontMaterial"); material != item.end()) {
            property.fontMaterial = ReadMaterial(*material, source);
        }
        model->textProperties.push_back(std::move(property));
    }
    // An empty list, or one whose entries were all skipped, still gives a model; its lookups
    // return null.
    return model;
}
