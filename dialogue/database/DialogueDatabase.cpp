/*
 * Answers lookups by id, name or title through one hash index per asset list, and puts the lists
 * in id order. Each lookup hands its index both the list and the key, so the indexes are never
 * used apart from the lists they describe. A dialogue entry is found in two steps, its
 * conversation first and then the entry inside it. Sorting moves elements beneath the indexes, so
 * it finishes by clearing them.
 */
#include "dialogue/database/DialogueDatabase.h"

#include <algorithm>

namespace dialogue {

namespace {

template <typename T>
void SortList(std::vector<T>& list) {
    // With ids 3, 1, 3 the result is 1, 3, 3, and the earlier 3 still comes before the later one.
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.id < b.id; });
}

} // namespace

Actor* DialogueDatabase::GetActor(int id) {
    // The const overload does the search; casting const away is allowed because this overload only
    // runs on a non-const database.
    return const_cast<Actor*>(static_cast<const DialogueDatabase*>(this)->GetActor(id));
}
const Actor* DialogueDatabase::GetActor(int id) const { return actorIndex_.FindById(actors, id); }

Actor* DialogueDatabase::GetActor(std::string_view actorName) {
    return const_cast<Actor*>(static_cast<const DialogueDatabase*>(this)->GetActor(actorName));
}
const Actor* DialogueDatabase::GetActor(std::string_view actorName) const {
    return actorIndex_.FindByField(actors, actorName);
}

const Item* DialogueDatabase::GetItem(int id) const { return itemIndex_.FindById(items, id); }
const Location* DialogueDatabase::GetLocation(int id) const { return locationIndex_.FindById(locations, id); }

const Variable* DialogueDatabase::GetVariable(std::string_view variableName) const {
    return variableIndex_.FindByField(variables, variableName);
}

Conversation* DialogueDatabase::GetConversation(int id) {
    return const_cast<Conversation*>(static_cast<const DialogueDatabase*>(this)->GetConversation(id));
}
const Conversation* DialogueDatabase::GetConversation(int id) const {
    return conversationIndex_.FindById(conversations, id);
}

Conversation* DialogueDatabase::GetConversation(std::string_view title) {
    return const_cast<Conversation*>(static_cast<const DialogueDatabase*>(this)->GetConversation(title));
}
const Conversation* DialogueDatabase::GetConversation(std::string_view title) const {
    return conversationIndex_.FindByField(conversations, title);
}

DialogueEntry* DialogueDatabase::GetDialogueEntry(int conversationID, int entryID) {
    Conversation* conversation = GetConversation(conversationID);
    // Null can mean an unknown conversation or an unknown entry; the caller cannot tell which.
    return conversation ? conversation->GetDialogueEntry(entryID) : nullptr;
}
const DialogueEntry* DialogueDatabase::GetDialogueEntry(int conversationID, int entryID) const {
    const Conversation* conversation = GetConversation(conversationID);
    return conversation ? conversation->GetDialogueEntry(entryID) : nullptr;
}

// A pointer obtained before the call still points at the same slot, which may now hold another
// asset, so look it up again afterwards.
void DialogueDatabase::SortByID() {
    SortList(actors);
    SortList(items);
    SortList(locations);
    SortList(variables);
    SortList(conversations);
    for (Conversation& conversation : conversations) SortList(conversation.dialogueEntries);
    // Sorting keeps each list's storage and length, which is all a cache can see cheaply.
    actorIndex_.Clear();
    itemIndex_.Clear();
    locationIndex_.Clear();
    variableIndex_.Clear();
    conversationIndex_.Clear();
    // The entries were reordered too, so each conversation must drop its own index of them.
    for (Conversation& conversation : conversations) conversation.ForgetEntryIndex();
}

} // namespace dialogue
