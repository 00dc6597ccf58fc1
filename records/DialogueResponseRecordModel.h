#pragma once

#include <string>

// A diamond-locked dialogue response that has been paid for: the conversation and the
// dialogue entry the response leads to.
class DialogueResponseRecordModel {
public:
    DialogueResponseRecordModel() = default;
    DialogueResponseRecordModel(int conversationID, int lineID) : conversationID(conversationID), lineID(lineID) {}

    int ConversationID() const { return conversationID; }
    void SetConversationID(int value) { conversationID = value; }
    int LineID() const { return lineID; }
    void SetLineID(int value) { lineID = value; }

    // The key text: conversation 12, line 5 gives "12_5".
    std::string ID() const { return Key(conversationID, lineID); }
    static std::string Key(int conversationID, int lineID) {
        return std::to_string(conversationID) + "_" + std::to_string(lineID);
    }

    template <class V>
    void VisitFields(V& v) {
        v("conversationID", conversationID);
        v("lineID", lineID);
    }

private:
    int conversationID = 0;
    int lineID = 0;
};
