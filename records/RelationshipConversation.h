/*
 * Pairs a conversation id with a value; the id has no setter, the value can be replaced, and
 * VisitFields hands both to a visitor by reference.
 */
#pragma once

// One conversation's contribution to a character's relationship (may be negative).
class RelationshipConversation {
public:
    RelationshipConversation() = default;
    RelationshipConversation(int conversationID, int relationshipValue)
        : conversationID(conversationID), relationshipValue(relationshipValue) {}

    int ConversationID() const { return conversationID; }
    int RelationshipValue() const { return relationshipValue; }
    void SetRelationshipValue(int value) { relationshipValue = value; }

    template <class V>
    void VisitFields(V& v) {
        // RecordJsonText writes the fields in call order, e.g.
        // {"conversationID":12,"relationshipValue":-3}.
        v("conversationID", conversationID);
        v("relationshipValue", relationshipValue);
    }

private:
    int conversationID = 0;
    int relationshipValue = 0;
};
