#include "tools/StoryDatabaseJson.h"

#include <nlohmann/json.hpp>

#include "dialogue/database/EmphasisSetting.h"

using dialogue::Field;
using Json = nlohmann::ordered_json;

namespace {

Json FieldsJson(const std::vector<Field>& fields) {
    Json list = Json::array();
    for (const Field& field : fields) {
        list.push_back({{"title", field.title}, {"value", field.value}, {"type", dialogue::FieldTypeName(field.type)}});
    }
    return list;
}

template <typename T>
Json AssetsJson(const std::vector<T>& assets) {
    Json list = Json::array();
    for (const T& asset : assets) list.push_back({{"id", asset.id}, {"fields", FieldsJson(asset.fields)}});
    return list;
}

Json LinkJson(const dialogue::Link& link) {
    return {{"originConversationID", link.originConversationID},
            {"originDialogueID", link.originDialogueID},
            {"destinationConversationID", link.destinationConversationID},
            {"destinationDialogueID", link.destinationDialogueID},
            {"priority", dialogue::ConditionPriorityName(link.priority)}};
}

Json EntryJson(const dialogue::DialogueEntry& entry) {
    Json links = Json::array();
    for (const dialogue::Link& link : entry.outgoingLinks) links.push_back(LinkJson(link));
    return {{"id", entry.id},
            {"conversationID", entry.conversationID},
            {"isGroup", entry.isGroup},
            {"falseConditionAction", entry.falseConditionAction},
            {"conditionPriority", dialogue::ConditionPriorityName(entry.conditionPriority)},
            {"conditions", entry.conditions},
            {"script", entry.script},
            {"canvasRect",
             {{"x", entry.canvasRect.x}, {"y", entry.canvasRect.y}, {"width", entry.canvasRect.width},
              {"height", entry.canvasRect.height}}},
            {"fields", FieldsJson(entry.fields)},
            {"outgoingLinks", links}};
}

Json ConversationsJson(const std::vector<dialogue::Conversation>& conversations) {
    Json list = Json::array();
    for (const dialogue::Conversation& conversation : conversations) {
        Json entries = Json::array();
        for (const dialogue::DialogueEntry& entry : conversation.dialogueEntries) entries.push_back(EntryJson(entry));
        list.push_back({{"id", conversation.id}, {"fields", FieldsJson(conversation.fields)}, {"dialogueEntries", entries}});
    }
    return list;
}

} // namespace

std::string StoryDatabaseJson::Write(const dialogue::DialogueDatabase& database, int indent) {
    Json emphasis = Json::array();
    for (const dialogue::EmphasisSetting& setting : database.emphasisSettings) {
        emphasis.push_back({{"color", dialogue::EmphasisSetting::WebColor(setting.color)},
                            {"bold", setting.bold},
                            {"italic", setting.italic},
                            {"underline", setting.underline}});
    }
    Json root = {{"name", database.name},
                 {"version", database.version},
                 {"author", database.author},
                 {"description", database.description},
                 {"emphasisSettings", emphasis},
                 {"globalUserScript", database.globalUserScript},
                 {"actors", AssetsJson(database.actors)},
                 {"items", AssetsJson(database.items)},
                 {"locations", AssetsJson(database.locations)},
                 {"variables", AssetsJson(database.variables)},
                 {"conversations", ConversationsJson(database.conversations)}};
    return root.dump(indent, ' ', false, Json::error_handler_t::replace);
}
