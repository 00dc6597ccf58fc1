/*
 * Runs relationship functions from Lua inside dialogue conversations and checks both what the
 * scripts get back and what the record keeps. Conversations are added first, then the world is
 * built, then they are played by id; scripts pass results out through dialogue variables. The
 * record keeps one value per character and conversation, separately for common and individual
 * relationships, and a character's sum adds up those values. A later change in the same
 * conversation replaces the earlier one, which is why replays do not pile up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/relationship/RelationshipWorld.h"
#include "support/LogCapture.h"

namespace {

using Functions = CharacterRelationshipLuaFunctions;
using testing_support::LogCapture;

using RelationshipLuaTest = RelationshipWorld;

TEST_F(RelationshipLuaTest, IncTwiceInOneConversationKeepsTheSecondValue) {
    AddConversation(1, {"Variable[\"first\"] = IncCommonRelationship(5, 3)",
                        "Variable[\"second\"] = IncCommonRelationship(5, 2)"});
    Build();
    Play(1);
    EXPECT_EQ(Number("first"), 3);
    EXPECT_EQ(Number("second"), 2) << "the second call replaces the conversation's value";
    // The sum is 2 and not 3 + 2 = 5, and the single entry below shows that the second call reused
    // the conversation's place.
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), 2);
    ASSERT_NE(Record().GetCommonRelationshipModel(5), nullptr);
    EXPECT_EQ(Record().GetCommonRelationshipModel(5)->RelationshipConversations().size(), 1u);
}

TEST_F(RelationshipLuaTest, IncInTwoConversationsAddsAndReplayingOneReplacesItsPart) {
    AddConversation(1, {"IncCommonRelationship(5, 3)"});
    AddConversation(2, {"Variable[\"sum\"] = IncCommonRelationship(5, 2)"});
    Build();
    Play(1);
    Play(2);
    // The function returns the character's new sum, 3 from the first conversation plus 2 from this
    // one, not just the value passed in.
    EXPECT_EQ(Number("sum"), 5);
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), 5);
    Play(2);
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), 5) << "a replay sets the same value again";
    // Two ids after three plays: the replay found its existing entry and did not append another.
    EXPECT_EQ(Record().GetCommonRelationshipModel(5)->GetAllRelationshipConversationID(), (std::vector<int> {1, 2}));
}

TEST_F(RelationshipLuaTest, DecStoresTheNegativeValueAndOverridesAnEarlierInc) {
    AddConversation(1, {"Variable[\"dec\"] = DecCommonRelationship(5, 2)"});
    AddConversation(2, {"IncIndividualRelationship(6, 4)", "Variable[\"dec\"] = DecIndividualRelationship(6, 1)"});
    Build();
    Play(1);
    EXPECT_EQ(Number("dec"), -2);
    ASSERT_NE(Record().GetCommonRelationshipModel(5), nullptr);
    // The value is stored with its sign under the id of the conversation that was playing, so
    // summing needs no separate notion of a decrease.
    EXPECT_EQ(Record().GetCommonRelationshipModel(5)->GetRelationshipConversation(1)->RelationshipValue(), -2);
    Play(2);
    // Adding would have given 4 - 1 = 3. Replacing leaves -1.
    EXPECT_EQ(Number("dec"), -1) << "Inc then Dec in one conversation leaves only the negative value";
    EXPECT_EQ(Record().GetIndividualRelationshipSum(6), -1);
}

// Pairs a script call with the one warning it has to cause.
struct RefusedCall {
    std::string script;
    const char* warning;
};

TEST_F(RelationshipLuaTest, NegativeValuesAreRefusedWithTheirWarnings) {
    // The -0.5 case matters most: truncated first, it would become 0 and pass, so the sign has to
    // be tested on the number as the script gave it.
    const std::vector<RefusedCall> cases {
        {"IncCommonRelationship(5, -2)", Functions::INC_NEGATIVE_WARNING},
        {"IncIndividualRelationship(5, -0.5)", Functions::INC_NEGATIVE_WARNING},
        {"DecCommonRelationship(5, -2)", Functions::DEC_NEGATIVE_WARNING},
        {"DecIndividualRelationship(5, -7.25)", Functions::DEC_NEGATIVE_WARNING},
    };
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        // Each case gets its own conversation, with ids starting at 1, and all of them must be
        // added before the single Build below.
        AddConversation(i + 1, {"Variable[\"result\"] = " + cases[i].script});
    }
    Build();
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].script);
        // A fresh capture for each case lets the check below demand exactly one warning, with none
        // carried over from the case before.
        LogCapture log;
        Play(i + 1);
        EXPECT_EQ(Number("result"), 0);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string> {cases[i].warning});
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << "the script goes on";
    }
    // A refused call must leave no trace: a stored 0 would give a sum of 0 here and not the marker
    // for no relationship.
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), CharacterRelationshipRecord::NO_RELATIONSHIP);
    EXPECT_EQ(Record().GetIndividualRelationshipSum(5), CharacterRelationshipRecord::NO_RELATIONSHIP);
    // The loop compares the log with the constants themselves, so only this literal notices a
    // change in the wording.
    EXPECT_EQ(std::string(Functions::INC_NEGATIVE_WARNING),
              "Relationship value cannot be less than 0, if you want to decrement relationship, use "
              "DecRelationship(Actor, doubl).");
}

// Applies to actor ids as well as values. Truncation differs from rounding down for negatives:
// -2.9 becomes -2, not -3.
TEST_F(RelationshipLuaTest, NumbersAreTruncatedTowardZero) {
    AddConversation(1, {"IncCommonRelationship(5, 2.9)", "DecIndividualRelationship(6.8, 2.9)",
                        "IncCommonRelationship(7, 0.9)"});
    Build();
    Play(1);
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), 2);
    EXPECT_EQ(Record().GetIndividualRelationshipSum(6), -2) << "actor 6.8 is 6, -2.9 is -2";
    EXPECT_EQ(Record().GetCommonRelationshipSum(7), 0) << "0.9 stores 0: the character now has a model";
}

TEST_F(RelationshipLuaTest, GetReadsTheSumsAndMinus999ForAnUntouchedCharacter) {
    // The reads come in a second script of the same conversation, so they see the value the first
    // one stored.
    AddConversation(1, {"IncCommonRelationship(5, 3)",
                        "Variable[\"common\"] = GetCommonRelationship(5.5)\n"
                        "Variable[\"individual\"] = GetIndividualRelationship(5)\n"
                        "Variable[\"other\"] = GetCommonRelationship(10)"});
    Build();
    Play(1);
    EXPECT_EQ(Number("common"), 3);
    // The individual value is still -999 although the character has a common one: each kind
    // decides for itself whether the character is untouched.
    EXPECT_EQ(Number("individual"), -999);
    EXPECT_EQ(Number("other"), -999);
    // Get needs no conversation.
    EXPECT_EQ(system.Lua().Evaluate("GetCommonRelationship(5)")->AsNumber(), 3);
}

TEST_F(RelationshipLuaTest, CommonAndIndividualValuesAreIndependent) {
    AddConversation(1, {"IncCommonRelationship(5, 3)", "IncIndividualRelationship(5, 1)",
                        "DecIndividualRelationship(5, 4)"});
    Build();
    Play(1);
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), 3);
    // The decrease replaces the earlier +1, giving -4 and not 1 - 4 = -3, while the common value
    // set in the same conversation stays 3.
    EXPECT_EQ(Record().GetIndividualRelationshipSum(5), -4);
    EXPECT_TRUE(Record().HasCommonRelationship(5, 1));
    EXPECT_TRUE(Record().HasIndividualRelationship(5, 1));
}

TEST_F(RelationshipLuaTest, FunctionsAreRegisteredOnlyWhileEnabled) {
    Build();
    const std::vector<std::string> calls {"IncCommonRelationship(5, 1)", "DecCommonRelationship(5, 1)",
                                          "GetCommonRelationship(5)",    "IncIndividualRelationship(5, 1)",
                                          "DecIndividualRelationship(5, 1)", "GetIndividualRelationship(5)"};
    functions->SetEnabled(false);
    {
        // This capture is confined to its own block, so it ends before the functions are enabled
        // again and the next capture opens.
        LogCapture log;
        for (const std::string& call : calls) EXPECT_FALSE(system.Lua().RunScript(call)) << call;
    }
    functions->SetEnabled(true);
    LogCapture log;
    // These calls run outside a conversation, so the Inc and Dec ones change nothing, but a
    // refusal is no script error and RunScript still succeeds. The check is only that the names
    // exist again.
    for (const std::string& call : calls) EXPECT_TRUE(system.Lua().RunScript(call)) << call;
}

TEST_F(RelationshipLuaTest, ChangesOutsideAConversationAreRefused) {
    Build();
    LogCapture log;
    // The refusal still returns a number, so a script that uses the result keeps working.
    EXPECT_EQ(system.Lua().Evaluate("IncCommonRelationship(5, 2)")->AsNumber(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "IncCommonRelationship was called outside a conversation; nothing changes."));
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), CharacterRelationshipRecord::NO_RELATIONSHIP);
}

TEST_F(RelationshipLuaTest, WithoutAControllerTheErrorIsLoggedAndScriptsGoOn) {
    AddConversation(1, {"Variable[\"inc\"] = IncCommonRelationship(5, 2)\n"
                        "Variable[\"get\"] = GetIndividualRelationship(5)"});
    // The capture has to open before Build, because the missing controller is reported there and
    // not when a function is called.
    LogCapture log;
    Build(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StoryCharacterRelationsihpController cannot be found, make sure "
                                                      "it exists in current scene."));
    Play(1);
    // Without a controller the functions return the same values as for a refused change and an
    // untouched character, 0 and -999. The second assignment in the script ran too, so the first
    // call did not abort it.
    EXPECT_EQ(Number("inc"), 0);
    EXPECT_EQ(Number("get"), -999);
    EXPECT_EQ(Record().GetCommonRelationshipSum(5), CharacterRelationshipRecord::NO_RELATIONSHIP);
}

} // namespace
