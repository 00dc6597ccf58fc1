#pragma once

#include <string>
#include <string_view>

#include "dialogue/database/DialogueDatabase.h"

// Builds small hand-made databases for the flow tests: actor 1 is the player "Player",
// actor 2 the other speaker "Mia"; conversations get entry 0 (the start) when made.
class StoryBuilder {
public:
    StoryBuilder() {
        AddActor(1, "Player", true);
        AddActor(2, "Mia", false);
    }

    dialogue::Actor& AddActor(int id, std::string_view name, bool isPlayer) {
        dialogue::Actor actor(id);
        actor.SetName(name);
        actor.SetIsPlayer(isPlayer);
        database.actors.push_back(actor);
        return database.actors.back();
    }

    void AddVariable(int id, std::string_view name, std::string_view value, dialogue::FieldType type) {
        dialogue::Variable variable(id);
        variable.SetName(name);
        variable.SetInitialValue(value, type);
        database.variables.push_back(variable);
    }

    // A conversation with its start entry 0 (actor 2 to actor 1, no text).
    dialogue::Conversation& AddConversation(int id, std::string_view title) {
        dialogue::Conversation conversation(id);
        conversation.SetTitle(title);
        conversation.SetField("Actor", "1", dialogue::FieldType::Actor);
        conversation.SetField("Conversant", "2", dialogue::FieldType::Actor);
        database.conversations.push_back(conversation);
        Entry(id, 0, 2, "");
        return *database.GetConversation(id);
    }

    // An entry spoken by `actor` (1 player, 2 Mia) to the other one.
    dialogue::DialogueEntry& Entry(int conversationID, int id, int actor, std::string_view text) {
        dialogue::DialogueEntry entry(id);
        entry.conversationID = conversationID;
        entry.SetActorID(actor);
        entry.SetConversantID(actor == 1 ? 2 : 1);
        entry.SetDialogueText(text);
        dialogue::Conversation* conversation = database.GetConversation(conversationID);
        conversation->dialogueEntries.push_back(entry);
        return conversation->dialogueEntries.back();
    }

    void Link(int conversationID, int from, int to,
              dialogue::ConditionPriority priority = dialogue::ConditionPriority::Normal, int toConversation = -1) {
        dialogue::Link link(conversationID, from, toConversation < 0 ? conversationID : toConversation, to);
        link.priority = priority;
        database.GetDialogueEntry(conversationID, from)->outgoingLinks.push_back(link);
    }

    dialogue::DialogueEntry& At(int conversationID, int id) { return *database.GetDialogueEntry(conversationID, id); }

    dialogue::DialogueDatabase database;
};
