/*
 * Writes a dialogue database as one JSON object whose member order is the order of the calls in
 * Write. Small functions turn one field list, link, entry, conversation or asset into a JSON tree;
 * DumpWriter dumps each tree in turn and supplies the braces, commas and indentation that join
 * them. The string overload runs the stream overload on a string stream.
 */
#include "tools/StoryDatabaseJson.h"

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "dialogue/database/EmphasisSetting.h"

using dialogue::Field;
using Json = nlohmann::ordered_json;

namespace {

Json FieldsJson(const std::vector<Field>& fields) {
    // Starts as an array because a default Json is null: an empty field list then gives [] and not
    // null.
    Json list = Json::array();
    for (const Field& field : fields) {
        list.push_back({{"title", field.title}, {"value", field.value}, {"type", dialogue::FieldTypeName(field.type)}});
    }
    return list;
}

Json LinkJson(const dialogue::Link& link) {
    // A braced list made up of pairs that start with a string becomes a JSON object, so each key
    // must stay first in its pair.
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

Json ConversationJson(const dialogue::Conversation& conversation) {
    Json entries = Json::array();
    for (const dialogue::DialogueEntry& entry : conversation.dialogueEntries) entries.push_back(EntryJson(entry));
    return {{"id", conversation.id}, {"fields", FieldsJson(conversation.fields)}, {"dialogueEntries", std::move(entries)}};
}

template <typename T>
Json AssetJson(const T& asset) {
    return {{"id", asset.id}, {"fields", FieldsJson(asset.fields)}};
}

Json EmphasisJson(const dialogue::EmphasisSetting& setting) {
    return {{"color", dialogue::EmphasisSetting::WebColor(setting.color)},
            {"bold", setting.bold},
            {"italic", setting.italic},
            {"underline", setting.underline}};
}

// The text is written piece by piece, exactly as one dump of the whole tree would be,
// but only one list item's tree exists at a time (a whole story's tree takes many times
// the story's size), and each piece goes to the stream as it is made, so the text of a
// large story is never held whole either.
class DumpWriter {
public:
    // Opens the object at once, so a writer needs its Finish call to close it, after the last
    // Member or List.
    DumpWriter(std::ostream& out, int indent) : out_(out), indent_(indent) { out_ << '{'; }

    void Member(std::string_view key, const Json& value) {
        Key(key);
        out_ << Nested(value, 1);
    }

    template <typename Items, typename ToJson>
    void List(std::string_view key, const Items& items, ToJson toJson) {
        Key(key);
        // An empty list is written as [] on one line, as the library's own dump does; the path
        // below would put a line break between the brackets.
        if (std::empty(items)) {
            out_ << "[]";
            return;
        }
        out_ << '[';
        bool firstItem = true;
        for (const auto& item : items) {
            if (!firstItem) out_ << ',';
            firstItem = false;
            Break(2);
            out_ << Nested(toJson(item), 2);
        }
        Break(1);
        out_ << ']';
    }

    void Finish() {
        Break(0);
        out_ << '}';
    }

private:
    void Key(std::string_view key) {
        if (!first_) out_ << ',';
        first_ = false;
        Break(1);
        // The key is dumped as a JSON string to get its quotes and escapes. A negative indent
        // means compact text, without the space after the colon.
        out_ << Json(key).dump() << (indent_ >= 0 ? ": " : ":");
    }
    // A line break and the indentation of `depth` levels (nothing in compact text).
    void Break(int depth) {
        if (indent_ < 0) return;
        out_ << '\n' << std::string(static_cast<std::size_t>(indent_ * depth), ' ');
    }
    // The value's own dump with every line after the first moved in by `depth` levels.
    std::string Nested(const Json& value, int depth) const {
        // The replace handler substitutes for invalid UTF-8; with the default one, dump would
        // throw in the middle of the output.
        std::string text = value.dump(indent_, ' ', false, Json::error_handler_t::replace);
        if (indent_ <= 0) return text;
        std::string moved;
        moved.reserve(text.size());
        for (char c : text) {
            moved += c;
            // Only line breaks of the layout show up here, since dump writes those inside strings
            // as escapes. With indent 2 and depth 2, an item's id line goes from 2 spaces to 6 and
            // its closing brace from 0 to 4.
            if (c == '\n') moved.append(static_cast<std::size_t>(indent_ * depth), ' ');
        }
        return moved;
    }

    std::ostream& out_;
    int indent_;
    // True until the first key is written; decides whether Key puts a comma in front.
    bool first_ = true;
};

} // namespace

std::string StoryDatabaseJson::Write(const dialogue::DialogueDatabase& database, int indent) {
    std::ostringstream text;
    Write(database, text, indent);
    // Calling str() on the moved stream lets the text be taken out instead of copied.
    return std::move(text).str();
}

void StoryDatabaseJson::Write(const dialogue::DialogueDatabase& database, std::ostream& out, int indent) {
    DumpWriter writer(out, indent);
    writer.Member("name", database.name);
    writer.Member("version", database.version);
    writer.Member("author", database.author);
    writer.Member("description", database.description);
    writer.List("emphasisSettings", database.emphasisSettings, EmphasisJson);
    writer.Member("globalUserScript", database.globalUserScript);
    writer.List("actors", database.actors, AssetJson<dialogue::Actor>);
    writer.List("items", database.items, AssetJson<dialogue::Item>);
    writer.List("locations", database.locations, AssetJson<dialogue::Location>);
    writer.List("variables", database.variables, AssetJson<dialogue::Variable>);
    writer.List("conversations", database.conversations, ConversationJson);
    writer.Finish();
}
