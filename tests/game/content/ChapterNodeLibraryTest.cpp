/*
 * Feeds JSON texts to a ChapterNodeLibrary and checks the node graph it builds. AddText() stores
 * the nodes of one text, child identifiers become pointers between stored nodes, and Find() hands
 * out a node or null. A text of the wrong shape is refused with an error, while odd values inside
 * a usable text cost a warning and leave the rest in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/ChapterNodeLibrary.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// Chapter 1 in two texts: the start node names its children before they are known.
const char* START = R"([{"chapterID":{"chapter":1,"section":1},"childNodes":["CP01_SE02","CP01_SE03"],"nodeType":0,)"
                    R"("endingInfos":[{"endingConversation":"CP01_SE01_End","nextChapter":{"chapter":1,"section":2},"endingType":0},)"
                    R"({"endingConversation":"CP01_SE01_Over","nextChapter":{"chapter":-1,"section":-1},"endingType":1}]}])";
// The nodes (1,2) and (1,3) give no nodeType and count as no endings; (1,4) with type 1 does.
const char* REST = R"([{"chapterID":{"chapter":1,"section":2},"childNodes":["CP01_SE04"]},)"
                   R"({"chapterID":{"chapter":1,"section":3},"childNodes":["CP01_SE04"]},)"
                   R"({"chapterID":{"chapter":1,"section":4},"nodeType":1}])";

TEST(ChapterNodeLibraryTest, NodesFromSeveralTextsAreLinkedByIdentifier) {
    ChapterNodeLibrary library;
    ASSERT_TRUE(library.AddText(START, "start.json"));
    ASSERT_TRUE(library.AddText(REST, "rest.json"));
    EXPECT_EQ(library.Size(), 4u);
    const ChapterNodeModel* start = library.Find(ChapterID(1, 1));
    ASSERT_NE(start, nullptr);
    // The walk goes down the first child before the second, so (1,4) is listed under (1,2) and not
    // repeated after (1,3).
    EXPECT_EQ(start->GetAllChapters(), (std::vector<ChapterID> {ChapterID(1, 1), ChapterID(1, 2), ChapterID(1, 4), ChapterID(1, 3)}));
    EXPECT_EQ(start->GetEndingChapters(), std::vector<ChapterID> {ChapterID(1, 4)});
    ASSERT_EQ(start->EndingInfos().size(), 2u);
    EXPECT_EQ(start->EndingInfos()[1].EndingType(), StoryEndingType::GAME_OVER);
    EXPECT_FALSE(start->EndingInfos()[1].HasNextChapter());
    // Comparing pointers proves that the child is the stored node itself, not an equal copy.
    EXPECT_EQ(library.Find(ChapterID(1, 2))->ChildNodes().front(), library.Find(ChapterID(1, 4)));
    EXPECT_EQ(library.Find(ChapterID(9, 9)), nullptr);
}

TEST(ChapterNodeLibraryTest, BadContentIsLoggedAndSkipped) {
    LogCapture log;
    ChapterNodeLibrary library;
    EXPECT_FALSE(library.AddText("{\"not\":\"a list\"}", "bad.json"));
    // In this format a chapterID must be an object, so the text form is refused and nothing is
    // stored.
    EXPECT_FALSE(library.AddText("[{\"chapterID\":\"CP01_SE01\"}]", "bad.json"));
    EXPECT_EQ(library.Size(), 0u);
    // The unknown type 7 falls back to Main. The second node has type 2, so finding Main below
    // also shows that it did not replace the first.
    ASSERT_TRUE(library.AddText(R"([{"chapterID":{"chapter":2,"section":1},"childNodes":["CP09_SE09","nonsense"],"nodeType":7},)"
                                R"({"chapterID":{"chapter":2,"section":1},"nodeType":2}])",
                                "odd.json"));
    EXPECT_EQ(library.Size(), 1u);
    const ChapterNodeModel* node = library.Find(ChapterID(2, 1));
    EXPECT_EQ(node->NodeType(), ChapterNodeType::Main);
    EXPECT_TRUE(node->ChildNodes().empty());
    // Both errors stem from the two refused texts; odd.json adds warnings alone.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "odd.json holds a second node for CP02_SE01; the first one is kept."));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 4u); // node type, second node, two unknown children
}

TEST(ChapterNodeLibraryTest, AddressIsBuiltFromTheIdentifier) {
    EXPECT_EQ(ChapterNodeModel::Address(ChapterID(3, 1)),
              "Assets/ScriptableObjects/Story/ChapterNodelModels/ChapterNodeModel_CP03_SE01.asset");
}

} // namespace
