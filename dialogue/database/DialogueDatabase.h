#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database/Actor.h"
#include "dialogue/database/AssetIndex.h"
#include "dialogue/database/Conversation.h"
#include "dialogue/database/DialogueEntry.h"
#include "dialogue/database/EmphasisSetting.h"
#include "dialogue/database/Item.h"
#include "dialogue/database/Location.h"
#include "dialogue/database/Variable.h"

namespace dialogue {

// The whole story database in memory: properties, the five kinds of assets and, inside
// the conversations, the dialogue entries with their links. It is plain data: the
// importer fills it, the runtime reads it (scripts change only the Lua-side copies of
// variables and actor fields). Lookups return a pointer into the lists, or nullptr; a
// pointer stays valid until its list changes (an import or a sort). Lookups by id, name
// and title go through hash indexes that check themselves against the lists (see
// AssetIndex), so they stay right whatever changes the lists and are constant time
// while nothing does.
class DialogueDatabase {
public:
    static constexpr std::size_t EMPHASIS_COUNT = 4;

    // Database properties.
    std::string name;
    std::string version;
    std::string author;
    std::string description;
    std::array<EmphasisSetting, EMPHASIS_COUNT> emphasisSettings{};
    // Lua run once before any conversation, to define the story's own helpers.
    std::string globalUserScript;

    std::vector<Actor> actors;
    std::vector<Item> items;
    std::vector<Location> locations;
    std::vector<Variable> variables;
    std::vector<Conversation> conversations;

    bool operator==(const DialogueDatabase&) const = default;

    Actor* GetActor(int id);
    const Actor* GetActor(int id) const;
    // By the "Name" field (exact match), the first when names repeat.
    Actor* GetActor(std::string_view actorName);
    const Actor* GetActor(std::string_view actorName) const;
    const Item* GetItem(int id) const;
    const Location* GetLocation(int id) const;
    const Variable* GetVariable(std::string_view variableName) const;

    Conversation* GetConversation(int id);
    const Conversation* GetConversation(int id) const;
    // By the "Title" field (exact match), the first when titles repeat.
    Conversation* GetConversation(std::string_view title);
    const Conversation* GetConversation(std::string_view title) const;

    DialogueEntry* GetDialogueEntry(int conversationID, int entryID);
    const DialogueEntry* GetDialogueEntry(int conversationID, int entryID) const;
    // The destination of a link, or nullptr when it points at nothing.
    const DialogueEntry* GetDialogueEntry(const Link& link) const {
        return GetDialogueEntry(link.destinationConversationID, link.destinationDialogueID);
    }

    // Sorts the five asset lists by id, and every conversation's entries by id
    // (stable: equal ids keep their order).
    void SortByID();

private:
    AssetIndex<Actor> actorIndex_{Asset::NAME_FIELD};
    AssetIndex<Item> itemIndex_;
    AssetIndex<Location> locationIndex_;
    AssetIndex<Variable> variableIndex_{Asset::NAME_FIELD};
    AssetIndex<Conversation> conversationIndex_{Conversation::TITLE_FIELD};
};

} // namespace dialogue
