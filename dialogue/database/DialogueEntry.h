#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database/Asset.h"
#include "dialogue/database/ConditionPriority.h"
#include "dialogue/database/Link.h"
#include "engine/math/Rect.h"

namespace dialogue {

// One node of a conversation: a line, a response, or a group that only routes links.
// The speaker, listener and texts are stored as the entry's standard fields (so scripts,
// localisation and the JSON dump see them by title); the typed accessors read and write
// those fields. Entries are owned by their Conversation.
class DialogueEntry : public Asset {
public:
    static constexpr std::string_view ACTOR_FIELD = "Actor";
    static constexpr std::string_view CONVERSANT_FIELD = "Conversant";
    static constexpr std::string_view TITLE_FIELD = "Title";
    static constexpr std::string_view MENU_TEXT_FIELD = "Menu Text";
    static constexpr std::string_view DIALOGUE_TEXT_FIELD = "Dialogue Text";
    static constexpr std::string_view SEQUENCE_FIELD = "Sequence";
    // The entry's position in a node editor, "x;y" or "x;y;width;height".
    static constexpr std::string_view CANVAS_RECT_FIELD = "canvasRect";
    // False-condition actions: a blocked entry stops its branch, a passthrough entry
    // hands the flow on to its own children.
    static constexpr std::string_view BLOCK = "Block";
    static constexpr std::string_view PASSTHROUGH = "Passthrough";

    int conversationID = 0;
    bool isGroup = false;
    // What to do when the conditions are false: "Block" or "Passthrough" (kept as text).
    std::string falseConditionAction = std::string(BLOCK);
    ConditionPriority conditionPriority = ConditionPriority::Normal;
    // Lua expression that must be true for the entry to be offered; empty means true.
    std::string conditions;
    // Lua statements run when the entry executes.
    std::string script;
    std::vector<Link> outgoingLinks;
    engine::Rect canvasRect;

    using Asset::Asset;
    bool operator==(const DialogueEntry&) const = default;

    // Speaker and listener actor ids (fields "Actor" and "Conversant", type Actor).
    int ActorID() const { return LookupInt(ACTOR_FIELD); }
    void SetActorID(int actorID) { SetField(ACTOR_FIELD, std::to_string(actorID), FieldType::Actor); }
    int ConversantID() const { return LookupInt(CONVERSANT_FIELD); }
    void SetConversantID(int actorID) { SetField(CONVERSANT_FIELD, std::to_string(actorID), FieldType::Actor); }

    std::string Title() const { return LookupValue(TITLE_FIELD); }
    void SetTitle(std::string_view title) { SetField(TITLE_FIELD, title); }
    // Text shown on a response button.
    std::string MenuText() const { return LookupValue(MENU_TEXT_FIELD); }
    void SetMenuText(std::string_view text) { SetField(MENU_TEXT_FIELD, text); }
    // Text shown as the line's subtitle.
    std::string DialogueText() const { return LookupValue(DIALOGUE_TEXT_FIELD); }
    void SetDialogueText(std::string_view text) { SetField(DIALOGUE_TEXT_FIELD, text); }
    // The sequencer commands run while the line shows.
    std::string Sequence() const { return LookupValue(SEQUENCE_FIELD); }
    void SetSequence(std::string_view sequence) { SetField(SEQUENCE_FIELD, sequence); }

    bool IsPassthrough() const { return falseConditionAction == PASSTHROUGH; }

    // Reads the "canvasRect" field, when present, into canvasRect. A value that does not
    // parse leaves canvasRect as it was.
    void ApplyCanvasRectField();
};

} // namespace dialogue
