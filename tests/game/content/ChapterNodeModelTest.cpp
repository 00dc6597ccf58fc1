/*
 * Builds small graphs of ChapterNodeModel by hand and checks the lists that a walk from a node
 * returns, then the ending data and the mapping from chapters to characters. ChildNodes() is
 * filled with plain pointers, so the nodes must outlive the walk and stay at their addresses. The
 * later graphs hold a cycle, a null child and a great many shared children, which the walk must
 * survive without repeating a node.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/ChapterNodeModel.h"
#include "content/EndingInfo.h"
#include "content/GameSettingHelper.h"
#include "engine/storage/Json.h"

namespace {

// start (1,1) -> (1,2) and (1,3); both lead to (1,4); (1,4) leads to a good and a bad ending.
struct DiamondGraph {
    // The nodes are held by value and point at each other, so a copied graph would still point
    // into the one it was copied from.
    ChapterNodeModel start {ChapterID(1, 1), ChapterNodeType::Main};
    ChapterNodeModel left {ChapterID(1, 2), ChapterNodeType::Main};
    ChapterNodeModel right {ChapterID(1, 3), ChapterNodeType::Main};
    ChapterNodeModel join {ChapterID(1, 4), ChapterNodeType::Main};
    ChapterNodeModel good {ChapterID(1, 5), ChapterNodeType::Ending_Good};
    ChapterNodeModel bad {ChapterID(1, 6), ChapterNodeType::Ending_Bad};

    DiamondGraph() {
        // The order of the children sets the order of the results: left before right here, good
        // before bad below.
        start.ChildNodes() = {&left, &right};
        left.ChildNodes() = {&join};
        right.ChildNodes() = {&join};
        join.ChildNodes() = {&good, &bad};
    }
};

TEST(ChapterNodeModelTest, TraversalIsPreOrderAndListsASharedChildOnce) {
    DiamondGraph graph;
    std::vector<ChapterID> all = {ChapterID(1, 1), ChapterID(1, 2), ChapterID(1, 4), ChapterID(1, 5),
                                  ChapterID(1, 6), ChapterID(1, 3)};
    EXPECT_EQ(graph.start.GetAllChapters(), all);
    // The node type filters what is listed, from the same walk: (1,4) is followed by (1,3) because
    // the two endings between them drop out.
    std::vector<ChapterID> main = {ChapterID(1, 1), ChapterID(1, 2), ChapterID(1, 4), ChapterID(1, 3)};
    EXPECT_EQ(graph.start.GetMainChapters(), main);
    std::vector<ChapterID> endings = {ChapterID(1, 5), ChapterID(1, 6)};
    EXPECT_EQ(graph.start.GetEndingChapters(), endings);
    // From an inner node only what it reaches.
    EXPECT_EQ(graph.right.GetAllChapters(), (std::vector<ChapterID> {ChapterID(1, 3), ChapterID(1, 4), ChapterID(1, 5), ChapterID(1, 6)}));
}

TEST(ChapterNodeModelTest, TwoNodesWithEqualIdentifiersAreListedOnce) {
    ChapterNodeModel start {ChapterID(2, 1), ChapterNodeType::Main};
    // Two separate objects share the identifier (2,2), so duplicates are recognised by identifier
    // and not by address.
    ChapterNodeModel copyA {ChapterID(2, 2), ChapterNodeType::Main};
    ChapterNodeModel copyB {ChapterID(2, 2), ChapterNodeType::Main};
    start.ChildNodes() = {&copyA, &copyB};
    EXPECT_EQ(start.GetAllChapters(), (std::vector<ChapterID> {ChapterID(2, 1), ChapterID(2, 2)}));
}

TEST(ChapterNodeModelTest, AnEndingWithMinusOneInEitherNumberOpensNothing) {
    EXPECT_FALSE(EndingInfo("end", ChapterID(-1, 5), StoryEndingType::STAGE_CLEAR).HasNextChapter());
    EXPECT_FALSE(EndingInfo("end", ChapterID(5, -1), StoryEndingType::STAGE_CLEAR).HasNextChapter());
    EXPECT_TRUE(EndingInfo("end", ChapterID(5, 1), StoryEndingType::STAGE_CLEAR).HasNextChapter());
}

TEST(ChapterNodeModelTest, EndingInfoJsonWritesTheEnumerationAsItsNumber) {
    // GAME_OVER appears in the JSON as 1, the same number the chapter node texts use for
    // endingType.
    EndingInfo info("CP01_SE01_End", ChapterID(1, 2), StoryEndingType::GAME_OVER);
    EXPECT_EQ(engine::Json::Write(info),
              R"({"endingConversation":"CP01_SE01_End","nextChapter":{"chapter":1,"section":2},"endingType":1})");
}

TEST(GameSettingHelperTest, RouteChaptersBelongToTheirCharacters) {
    // The numbers follow no fixed offset: 11 to 13 give 5 to 7, but 14 gives 10. Chapters 10 and
    // 15 lie just outside the routes and give -1, as do the common and side chapters.
    const std::pair<ChapterID, int> cases[] = {
        {ChapterID(11, 1), 5}, {ChapterID(12, 7), 6}, {ChapterID(13, 1), 7}, {ChapterID(14, 18), 10},
        {ChapterID(1, 1), -1}, {ChapterID(15, 1), -1}, {ChapterID(20, 1), -1}, {ChapterID(10, 1), -1},
    };
    for (const auto& [id, character] : cases) EXPECT_EQ(GameSettingHelper::GetCharacterID(id), character) << id.Identifier();
    EXPECT_EQ(GameSettingHelper::GetCharacterIDs(), (std::vector<int> {5, 6, 7, 10}));
}

} // namespace

namespace {

TEST(ChapterNodeModelTest, ACycleInBadContentEndsTheWalk) {
    ChapterNodeModel a {ChapterID(5, 1), ChapterNodeType::Main};
    ChapterNodeModel b {ChapterID(5, 2), ChapterNodeType::Main};
    a.ChildNodes() = {&b};
    // The child pointing back to the start must not restart the walk, and the null entry must be
    // passed over.
    b.ChildNodes() = {&a, nullptr};
    EXPECT_EQ(a.GetAllChapters(), (std::vector<ChapterID> {ChapterID(5, 1), ChapterID(5, 2)}));
}

TEST(ChapterNodeModelTest, ManySharedChildrenAreWalkedInLinearTime) {
    // 40 diamonds in a row: 2^40 paths through 121 nodes.
    std::vector<std::unique_ptr<ChapterNodeModel>> nodes;
    // Each node has its own allocation, so the raw pointers stay valid when the vector grows and
    // moves its elements.
    ChapterNodeModel* join = nodes.emplace_back(std::make_unique<ChapterNodeModel>(ChapterID(1, 0), ChapterNodeType::Main)).get();
    for (int i = 0; i < 40; ++i) {
        // Left nodes use chapter 2, right nodes 3 and joins 1, which keeps all identifiers
        // distinct. Any repeat would be listed once and lower the final count.
        auto* left = nodes.emplace_back(std::make_unique<ChapterNodeModel>(ChapterID(2, i), ChapterNodeType::Main)).get();
        auto* right = nodes.emplace_back(std::make_unique<ChapterNodeModel>(ChapterID(3, i), ChapterNodeType::Main)).get();
        auto* next = nodes.emplace_back(std::make_unique<ChapterNodeModel>(ChapterID(1, i + 1), ChapterNodeType::Main)).get();
        join->ChildNodes() = {left, right};
        left->ChildNodes() = {next};
        right->ChildNodes() = {next};
        // The lower tip of this diamond becomes the upper tip of the next one.
        join = next;
    }
    // One first node and three more for each of 40 diamonds make 121.
    EXPECT_EQ(nodes.front()->GetAllChapters().size(), 121u);
}

} // namespace
