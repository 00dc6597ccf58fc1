// Lookups and field helpers of the database model that the importer fills.
#include <gtest/gtest.h>

#include "dialogue/database/DialogueDatabase.h"
#include "dialogue/database/EmphasisSetting.h"

namespace {

using namespace dialogue;

// Conversations are stored as 4, 2 and their entries as 1, 0, 5, so a position never equals the id
// found there. A lookup that mistook an index for an id would fail, and SortByID has real work to
// do.
DialogueDatabase TwoConversations() {
    DialogueDatabase database;
    Actor mia(7);
    mia.SetName("Mia");
    database.actors.push_back(mia);
    Variable gold(1);
    gold.SetName("Gold");
    database.variables.push_back(gold);
    for (int id : {4, 2}) {
        Conversation conversation(id);
        conversation.SetTitle(id == 4 ? "Four" : "Two");
        for (int entryID : {1, 0, 5}) {
            DialogueEntry entry(entryID);
            // The conversation id is set by hand because the entry is built from its own id alone;
            // the lookup test reads it back to tell entry 2.5 from entry 4.5.
            entry.conversationID = id;
            entry.SetTitle("entry " + std::to_string(entryID));
            conversation.dialogueEntries.push_back(entry);
        }
        database.conversations.push_back(conversation);
    }
    return database;
}

TEST(DialogueDatabase, LookupsFindByIdNameAndTitleOrReturnNull) {
    DialogueDatabase database = TwoConversations();
    // Comparing addresses checks that the lookup hands out the element of the public list itself,
    // so a caller can edit the database through the result.
    EXPECT_EQ(database.GetActor(7), &database.actors[0]);
    EXPECT_EQ(database.GetActor("Mia"), &database.actors[0]);
    EXPECT_EQ(database.GetActor(8), nullptr);
    // Names match by exact case: "mia" does not find "Mia".
    EXPECT_EQ(database.GetActor("mia"), nullptr);
    EXPECT_EQ(database.GetVariable("Gold"), &database.variables[0]);
    EXPECT_EQ(database.GetVariable("Silver"), nullptr);
    EXPECT_EQ(database.GetConversation(2), &database.conversations[1]);
    EXPECT_EQ(database.GetConversation(4), &database.conversations[0]);
    EXPECT_EQ(database.GetConversation(1), nullptr);
    EXPECT_EQ(database.GetConversation("Two"), &database.conversations[1]);
    EXPECT_EQ(database.GetConversation("Three"), nullptr);
    for (int entryID : {0, 1, 5}) {
        const DialogueEntry* entry = database.GetDialogueEntry(2, entryID);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, entryID);
        EXPECT_EQ(entry->conversationID, 2);
    }
    // The first call fails on the entry and the second on the conversation; both must give null.
    EXPECT_EQ(database.GetDialogueEntry(2, 3), nullptr);
    EXPECT_EQ(database.GetDialogueEntry(3, 0), nullptr);
    // The start entry is the one with id 0, not the first stored, which here is entry 1.
    EXPECT_EQ(database.GetConversation(4)->StartEntry()->Title(), "entry 0");
    // The last two numbers of the link are its destination, so this one leads from entry 4.1 to
    // entry 2.5. Two nulls would compare equal as well, but the loop above has already shown that
    // entry 2.5 is found.
    EXPECT_EQ(database.GetDialogueEntry(Link(4, 1, 2, 5)), database.GetDialogueEntry(2, 5));
}

// The lookups are cached; whatever changes the public lists, they must still answer as
// a search of the lists would.
TEST(DialogueDatabase, LookupsStayRightWhenTheListsChange) {
    DialogueDatabase database = TwoConversations();
    ASSERT_NE(database.GetConversation("Two"), nullptr); // builds the caches
    ASSERT_NE(database.GetActor(7), nullptr);

    // The list keeps its address and size here, so a cache that watched only those would still
    // answer to "Two".
    database.conversations[1].SetTitle("Deux"); // in place: same storage, same length
    EXPECT_EQ(database.GetConversation("Two"), nullptr);
    EXPECT_EQ(database.GetConversation("Deux"), &database.conversations[1]);

    database.actors[0].id = 9;
    EXPECT_EQ(database.GetActor(7), nullptr);
    EXPECT_EQ(database.GetActor(9), &database.actors[0]);

    // Conversation 2 moves from index 1 to index 0, so a remembered position or pointer would now
    // be wrong.
    database.conversations.erase(database.conversations.begin());
    EXPECT_EQ(database.GetConversation(4), nullptr);
    EXPECT_EQ(database.GetConversation(2), &database.conversations[0]);
    Conversation late(4);
    late.SetTitle("Two"); // a repeated title: the first in list order wins
    database.conversations.push_back(late);
    // The list is now 6, 2, 4. Once conversation 6 is titled "Two" as well, the title stands at
    // index 0 and index 2, and the lookup must give index 0 although that element came last.
    database.conversations.insert(database.conversations.begin(), Conversation(6));
    database.conversations[0].SetTitle("Two");
    EXPECT_EQ(database.GetConversation("Two"), &database.conversations[0]);
    EXPECT_EQ(database.GetConversation(4), &database.conversations[2]);

    // This reference is taken after the last insert, since growing or shifting the vector would
    // leave it on freed memory or on another conversation. It is not used after the sort below,
    // which puts conversation 4 into the same slot.
    Conversation& two = *database.GetConversation(2);
    ASSERT_NE(two.GetDialogueEntry(5), nullptr);
    two.dialogueEntries[2].id = 8; // entry 5 becomes 8
    EXPECT_EQ(two.GetDialogueEntry(5), nullptr);
    EXPECT_EQ(two.GetDialogueEntry(8), &two.dialogueEntries[2]);

    // Sorting moves the conversations from 6, 2, 4 to 2, 4, 6 within the same storage, so every id
    // must be found at its new place.
    database.SortByID();
    for (int id : {2, 4, 6}) {
        ASSERT_NE(database.GetConversation(id), nullptr) << id;
        EXPECT_EQ(database.GetConversation(id)->id, id);
    }
    // The id changed from 5 to 8 above must still be found after both the conversation and its
    // entries were sorted.
    EXPECT_EQ(database.GetDialogueEntry(2, 8)->id, 8);

    // A copy answers about its own lists.
    DialogueDatabase copy = database;
    // In the sorted order conversation 4 is at index 1. A cache copied along with its pointers
    // would return an element of the first database, which the address comparison catches.
    EXPECT_EQ(copy.GetConversation(4), &copy.conversations[1]);
    EXPECT_EQ(copy, database);
}

TEST(DialogueDatabase, SortByIdIsStableForEqualIds) {
    DialogueDatabase database = TwoConversations();
    // The entries of conversation 4 become 1, 0, 5, 0. A stable sort must give 0, 0, 1, 5 with
    // "entry 0" still ahead of "second 0".
    database.conversations[0].dialogueEntries.push_back(DialogueEntry(0));
    database.conversations[0].dialogueEntries.back().SetTitle("second 0");
    database.SortByID();
    EXPECT_EQ(database.conversations[0].id, 2);
    // Conversation 4 was at index 0 before the sort and is at index 1 now, behind conversation 2.
    const auto& entries = database.conversations[1].dialogueEntries;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Title(), "entry 0");
    EXPECT_EQ(entries[1].Title(), "second 0");
    EXPECT_EQ(entries[3].id, 5);
}

// A setter overwrites the field with its title if there is one and appends it otherwise, while a
// getter on a missing field gives a default and adds nothing.
TEST(DialogueDatabase, FieldsAreSetOrAddedAndReadTyped) {
    DialogueEntry entry;
    entry.SetActorID(3);
    entry.SetDialogueText("Hi");
    entry.SetDialogueText("Hello");
    entry.SetSequence("Continue()");
    // Four setter calls leave three fields, because the second dialogue text replaces the first.
    ASSERT_EQ(entry.fields.size(), 3u);
    // The number is kept as text, and the field type marks it as an actor id.
    EXPECT_EQ(entry.fields[0], (Field{"Actor", "3", FieldType::Actor}));
    EXPECT_EQ(entry.LookupValue("Dialogue Text"), "Hello");
    EXPECT_EQ(entry.Sequence(), "Continue()");
    EXPECT_EQ(entry.MenuText(), "");
    EXPECT_EQ(entry.FindField("Menu Text"), nullptr);

    Actor actor;
    actor.SetName("Mia");
    // With no display name set, the plain name is given instead.
    EXPECT_EQ(actor.DisplayName(), "Mia");
    actor.SetDisplayName("Mia Lee");
    EXPECT_EQ(actor.DisplayName(), "Mia Lee");
    // A missing "Is Player" field reads as false, and the upper-case text "TRUE" reads as true.
    EXPECT_FALSE(actor.IsPlayer());
    actor.SetField("Is Player", "TRUE", FieldType::Boolean);
    EXPECT_TRUE(actor.IsPlayer());
}

TEST(DialogueDatabase, IntegerTextReadsAsZeroUnlessItIsAnInteger) {
    struct Case {
        const char* text;
        int value;
    };
    // The whole text must be one integer, with a sign and outer spaces allowed: "1.5" gives 0, not
    // 1, and "- 1" gives 0. Values beyond the int range also give 0 instead of the nearest limit.
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    const Case cases[] = {{"12", 12},   {" -3 ", -3}, {"+4", 4},  {"", 0},          {"1.5", 0},          {"x1", 0},
                          {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", 0},
                          {"99999999999999999999", 0}, {"- 1", 0}, {"+", 0}};
    for (const Case& c : cases) EXPECT_EQ(Field::ToInt(c.text), c.value) << c.text;
}

TEST(DialogueDatabase, CanvasRectFieldGivesThePosition) {
    struct Case {
        const char* value;
        engine::Rect rect;
    };
    // Two numbers give a position with zero size and four give the full rectangle. Any other
    // count, such as three, leaves the rectangle at zero instead of filling it in part.
    const Case cases[] = {{"10;20", {10, 20, 0, 0}},
                          {"1.5;-2;160;30", {1.5f, -2, 160, 30}},
                          {"garbage", {0, 0, 0, 0}},
                          {"1;2;3", {0, 0, 0, 0}},
                          {";", {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // A new entry for each case keeps the rectangle of the case before from hiding a value
        // that was not applied.
        DialogueEntry entry;
        entry.SetField("canvasRect", c.value);
        entry.ApplyCanvasRectField();
        EXPECT_EQ(entry.canvasRect, c.rect) << c.value;
    }
}

TEST(DialogueDatabase, WebColoursParseAndPrint) {
    // Eight digits are red, green, blue and alpha, so the last pair 80 is 128. Six digits mean
    // full alpha, 255.
    EXPECT_EQ(EmphasisSetting::ParseWebColor("#FF000080"), engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(EmphasisSetting::ParseWebColor("#00ff00"), engine::Color::FromBytes(0, 255, 0, 255));
    // A rejected text gives a result that tests as false. The leading "#" is required, the four
    // digits of "#FF00" are too few, and G is no hex digit.
    EXPECT_FALSE(EmphasisSetting::ParseWebColor("FF0000FF"));
    EXPECT_FALSE(EmphasisSetting::ParseWebColor("#FF00"));
    EXPECT_FALSE(EmphasisSetting::ParseWebColor("#GG0000FF"));
    // Each channel prints as two digits, so 16 becomes "10" and 128 becomes "80", with alpha
    // written out.
    EXPECT_EQ(EmphasisSetting::WebColor(engine::Color::FromBytes(255, 0, 16, 128)), "#FF001080");
}

} // namespace
