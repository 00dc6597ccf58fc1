/*
 * Feeds catalogs to an AssetCatalog as JSON text, as files and as ready entries, then looks
 * entries up by address or label. Parsing has two levels of failure: an unusable entry is skipped
 * with a warning while its neighbours stay, but a malformed catalog is refused whole with one
 * error. The captured log is checked beside the return values, because a skipped or replaced entry
 * is reported there and not by the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/assets/AssetCatalog.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so entries added in one do not reach the next.
struct AssetCatalogTest : ::testing::Test {
    AssetCatalog catalog;
    testing_support::LogCapture log;
};

TEST_F(AssetCatalogTest, EntriesJoinTheirFileToTheContentRoot) {
    ASSERT_TRUE(catalog.AddText(R"({"version": 2, "assets": [
        {"address": "Assets/CG/Rooftop.asset", "type": "StoryCGModel", "file": "cg/rooftop.json",
         "labels": ["CG"], "comment": "unknown keys are ignored"}]})",
                                "/content", "test catalog"));
    const AssetCatalog::Entry* entry = catalog.Find("Assets/CG/Rooftop.asset");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, "StoryCGModel");
    EXPECT_EQ(entry->path, "/content/cg/rooftop.json");
    EXPECT_TRUE(entry->HasLabel("CG"));
    EXPECT_EQ(entry->source, "test catalog");
    EXPECT_EQ(catalog.Find("assets/cg/rooftop.asset"), nullptr) << "addresses are exact";
}

TEST_F(AssetCatalogTest, BadEntriesAreSkippedWithAWarningAndTheRestKept) {
    // Of the six entries, three lack a field, one path is absolute and one climbs out of the root.
    // The call still succeeds, since the document itself is well formed.
    ASSERT_TRUE(catalog.AddText(R"({"assets": [
        {"type": "T", "file": "no-address.json"},
        {"address": "noType", "file": "a.json"},
        {"address": "noFile", "type": "T"},
        {"address": "absolute", "type": "T", "file": "/etc/passwd"},
        {"address": "escapes", "type": "T", "file": "../../secret.json"},
        {"address": "good", "type": "T", "file": "sub/good.json"}]})",
                                "/content", "c"));
    EXPECT_EQ(catalog.Size(), 1u);
    EXPECT_NE(catalog.Find("good"), nullptr);
    std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 5u);
    // Entries are numbered from zero: the fifth one, "escapes", is entry 4.
    EXPECT_EQ(warnings[4], "Asset catalog c: entry 4 needs an address, a type and a relative file inside the content "
                           "folder; skipped");
}

TEST_F(AssetCatalogTest, ACatalogThatIsNotACatalogIsRejectedWhole) {
    // Broken JSON, an object where the list belongs, a list at the top, and a number as address. A
    // missing address costs just that entry, but one of the wrong type rejects the document.
    const std::vector<std::string> texts = {R"({"assets": [)", R"({"assets": {"address": "a"}})", R"([1, 2])",
                                            R"({"assets": [{"address": 5, "type": "T", "file": "f"}]})"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Captured lines pile up over the rounds, and the count of one below needs a clean start.
        log.lines.clear();
        EXPECT_FALSE(catalog.AddText(text, "/content", "bad"));
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.Texts(LogLevel::Error)[0].starts_with("Asset catalog bad is not valid: "));
    }
    // The catalog is not cleared between rounds, so zero here covers the four texts together.
    EXPECT_EQ(catalog.Size(), 0u);
}

TEST_F(AssetCatalogTest, ALaterEntryReplacesAnAddressInPlace) {
    catalog.Add({"x", "T", "/one/x.json", {"L"}, "first"});
    catalog.Add({"y", "T", "/one/y.json", {"L"}, "first"});
    // The third Add reuses the address x: the size stays 2 and the path changes, but x still comes
    // before y under the label.
    catalog.Add({"x", "T", "/two/x.json", {"L"}, "second"});
    ASSERT_EQ(catalog.Size(), 2u);
    EXPECT_EQ(catalog.Find("x")->path, "/two/x.json");
    std::vector<const AssetCatalog::Entry*> label = catalog.WithLabel("L");
    ASSERT_EQ(label.size(), 2u);
    EXPECT_EQ(label[0]->address, "x") << "the replaced entry keeps its place in label order";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Asset address \"x\" from second replaces the one from first"));
}

TEST_F(AssetCatalogTest, FilesAreRelativeToTheCatalogFolderUnlessARootIsGiven) {
    data_tests::TempFolder folder;
    std::filesystem::path file =
        folder.Write("story/catalog.json", R"({"assets": [{"address": "a", "type": "T", "file": "a.json"}]})");
    // With no root given, "a.json" is joined to the folder that holds the catalog, here story.
    ASSERT_TRUE(catalog.AddFile(file));
    EXPECT_EQ(catalog.Find("a")->path, folder / "story/a.json");
    // Adding the same file again replaces the entry "a", so Find now shows the path under the
    // given root.
    ASSERT_TRUE(catalog.AddFile(file, "/elsewhere"));
    EXPECT_EQ(catalog.Find("a")->path, "/elsewhere/a.json");

    EXPECT_FALSE(catalog.AddFile(folder / "none.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset catalog " + (folder / "none.json").string() + " cannot be read"));
}

} // namespace
