/*
 * Converts a TextTable to indented JSON and back. Both directions tie a field's texts to the
 * language list by position alone, so the order of "languages" decides which language a text
 * belongs to. Reading checks the limits first, then the syntax and the outer shape, and returns
 * the table only at the end, so a failure never hands out a half-filled one.
 */
#include "dialogue/text/TextTableJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonTextLimits.h"

namespace dialogue {
namespace {
using Json = nlohmann::ordered_json;
}

std::string TextTableJson::Write(const TextTable& table) {
    Json root = Json::object();
    root["languages"] = table.Languages();
    Json fields = Json::array();
    for (const std::string& key : table.Keys()) {
        Json texts = Json::array();
        for (const std::string& language : table.Languages()) texts.push_back(table.GetRawText(key, language));
        fields.push_back(Json{{"key", key}, {"texts", std::move(texts)}});
    }
    root["fields"] = std::move(fields);
    // The replace handler writes invalid UTF-8 as U+FFFD, where the default handler would throw.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<TextTable> TextTableJson::Read(std::string_view json, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<TextTable> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (engine::JsonTextLimits::Check(json)) return fail("nested too deep or too large");
    // With exceptions off, a syntax error yields a discarded value, which the next line tests.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    if (!root.contains("languages") || !root["languages"].is_array()) return fail("\"languages\" is missing");
    if (!root.contains("fields") || !root["fields"].is_array()) return fail("\"fields\" is missing");
    TextTable table;
    std::vector<std::string> languages;
    for (const Json& language : root["languages"]) {
        if (!language.is_string()) return fail("a language is not a text");
        languages.push_back(language.get<std::string>());
        table.AddLanguage(languages.back());
    }
    for (const Json& field : root["fields"]) {
        if (!field.is_object() || !field.contains("key") || !field["key"].is_string()) continue;
        const std::string& key = field["key"].get_ref<const std::string&>();
        // Added before the texts are looked at, so a key without a usable list still becomes a
        // field.
        table.AddField(key);
        if (!field.contains("texts") || !field["texts"].is_array()) continue;
        const Json& texts = field["texts"];
        // With three languages and two texts, only indexes 0 and 1 are set; surplus texts are
        // ignored. An entry that is not a string is passed over without shifting the later ones.
        for (std::size_t i = 0; i < texts.size() && i < languages.size(); ++i) {
            if (texts[i].is_string()) table.SetFieldText(key, languages[i], texts[i].get_ref<const std::string&>());
        }
    }
    return table;
}

} // namespace dialogue
