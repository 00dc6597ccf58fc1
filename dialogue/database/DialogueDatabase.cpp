#include "dialogue/database/DialogueDatabase.h"

#include <algorithm>

namespace dialogue {

namespace {

template <typename T>
T* FindById(std::vector<T>& list, int id) {
    for (T& asset : list) {
        if (asset.id == id) return &asset;
    }
    return nullptr;
}

template <typename T>
const T* FindById(const std::vector<T>& list, int id) {
    for (const T& asset : list) {
        if (asset.id == id) return &asset;
    }
    return nullptr;
}

template <typename T>
const T* FindByField(const std::vector<T>& list, std::string_view title, std::string_view value) {
    for (const T& asset : list) {
        const Field* field = asset.FindField(title);
        if (field && field->value == value) return &asset;
    }
    return nullptr;
}

template <typename T>
void SortList(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.id < b.id; });
}

} // namespace

Actor* DialogueDatabase::GetActor(int id) { return FindById(actors, id); }
const Actor* DialogueDatabase::GetActor(int id) const { return FindById(actors, id); }

Actor* DialogueDatabase::GetActor(std::string_view actorName) {
    return const_cast<Actor*>(static_cast<const DialogueDatabase*>(this)->GetActor(actorName));
}
const Actor* DialogueDatabase::GetActor(std::string_view actorName) const {
    return FindByField(actors, Asset::NAME_FIELD, actorName);
}

const Item* DialogueDatabase::GetItem(int id) const { return FindById(items, id); }
const Location* DialogueDatabase::GetLocation(int id) const { return FindById(locations, id); }

const Variable* DialogueDatabase::GetVariable(std::string_view variableName) const {
    return FindByField(variables, Asset::NAME_FIELD, variableName);
}

Conversation* DialogueDatabase::GetConversation(int id) {
    return const_cast<Conversation*>(static_cast<const DialogueDatabase*>(this)->GetConversation(id));
}
const Conversation* DialogueDatabase::GetConversation(int id) const {
    // Conversations are usually numbered from 1 in list order; try that slot first.
    if (id >= 1 && static_cast<std::size_t>(id) <= conversations.size()) {
        const Conversation& guess = conversations[static_cast<std::size_t>(id) - 1];
        if (guess.id == id) return &guess;
    }
    return FindById(conversations, id);
}

Conversation* DialogueDatabase::GetConversation(std::string_view title) {
    return const_cast<Conversation*>(static_cast<const DialogueDatabase*>(this)->GetConversation(title));
}
const Conversation* DialogueDatabase::GetConversation(std::string_view title) const {
    return FindByField(conversations, Conversation::TITLE_FIELD, title);
}

DialogueEntry* DialogueDatabase::GetDialogueEntry(int conversationID, int entryID) {
    Conversation* conversation = GetConversation(conversationID);
    return conversation ? conversation->GetDialogueEntry(entryID) : nullptr;
}
const DialogueEntry* DialogueDatabase::GetDialogueEntry(int conversationID, int entryID) const {
    const Conversation* conversation = GetConversation(conversationID);
    return conversation ? conversation->GetDialogueEntry(entryID) : nullptr;
}

void DialogueDatabase::SortByID() {
    SortList(actors);
    SortList(items);
    SortList(locations);
    SortList(variables);
    SortList(conversations);
    for (Conversation& conversation : conversations) SortList(conversation.dialogueEntries);
}

} // namespace dialogue
