#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Every case runs against its own data folder and a store that has read nothing yet.
struct PreferenceStoreTest : ::testing::Test {
    data_tests::TempFolder folder;
    testing_support::LogCapture log;

    void SetUp() override {
        // The folder is set before Reload, so the first access of the case reads from it.
        DataFolder::SetPath(folder.Path());
        PreferenceStore::Reload();
    }
    void TearDown() override {
        // Reload comes before the override is cleared, because a change of folder makes the store
        // save pending values to the old one.
        PreferenceStore::Reload();
        DataFolder::SetPath({});
    }
    std::filesystem::path File() const { return folder / PreferenceStore::FILE_NAME; }
    // The folder's entries other than the preference file itself.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names = Files::List(folder.Path());
        std::erase(names, PreferenceStore::FILE_NAME);
        return names;
    }
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    PreferenceStore::SetInt("AUTO_DIALOGUE", 1);
    PreferenceStore::SetFloat("MUSIC_VOLUME", 0.3f);
    PreferenceStore::SetString("LAST_ASK_REVIEW_TIME", "2026-03-09 14:05");
    PreferenceStore::SetInt("First_Tutorial_Done", 1);
    // Deleted before the save, so the key must be missing from the file as well as from memory.
    PreferenceStore::DeleteKey("First_Tutorial_Done");
    ASSERT_TRUE(PreferenceStore::Save());

    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetInt("AUTO_DIALOGUE"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("MUSIC_VOLUME"), 0.3f);
    EXPECT_EQ(PreferenceStore::GetString("LAST_ASK_REVIEW_TIME"), "2026-03-09 14:05");
    EXPECT_FALSE(PreferenceStore::HasKey("First_Tutorial_Done"));
    // The file lists its keys alphabetically, not in the order they were set: LAST_ASK_REVIEW_TIME
    // comes before MUSIC_VOLUME although it was set after it.
    EXPECT_EQ(data_tests::TempFolder::Read(File()),
              R"({"AUTO_DIALOGUE":1,"LAST_ASK_REVIEW_TIME":"2026-03-09 14:05","MUSIC_VOLUME":0.3})");
}

TEST_F(PreferenceStoreTest, AValueOfAnotherKindReadsAsTheDefault) {
    PreferenceStore::SetString("SFX_VOLUME", "loud");
    PreferenceStore::SetInt("IS_REVIEWED", 1);
    // The defaults differ from what a conversion of "loud" might give, such as 0, so getting them
    // back proves the kind was checked.
    EXPECT_EQ(PreferenceStore::GetFloat("SFX_VOLUME", 0.8f), 0.8f);
    EXPECT_EQ(PreferenceStore::GetInt("SFX_VOLUME", 5), 5);
    EXPECT_EQ(PreferenceStore::GetFloat("IS_REVIEWED"), 1.0f) << "an integer reads as a float";
    EXPECT_EQ(PreferenceStore::GetString("IS_REVIEWED", "none"), "none");
    PreferenceStore::SetFloat("SFX_VOLUME", 0.25f); // replaces the text
    EXPECT_EQ(PreferenceStore::GetFloat("SFX_VOLUME"), 0.25f);
}

TEST_F(PreferenceStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    PreferenceStore::Flush();
    EXPECT_EQ(PreferenceStore::GetInt("AUTO_DIALOGUE", 3), 3);
    // The store has been read by now, unlike at the first Flush, and still has nothing to write.
    PreferenceStore::Flush();
    EXPECT_FALSE(Files::Exists(File())) << "reading alone writes nothing";

    // Zero is also what a missing integer might read as, yet a key that was absent still counts as
    // a change.
    PreferenceStore::SetInt("AUTO_DIALOGUE", 0);
    EXPECT_TRUE(PreferenceStore::HasUnsavedChanges());
    PreferenceStore::Flush();
    EXPECT_FALSE(PreferenceStore::HasUnsavedChanges());
    EXPECT_TRUE(Files::Exists(File()));

    PreferenceStore::Reload();
    // Set right after Reload, so the store must compare with the value in the file, not with an
    // empty state.
    PreferenceStore::SetInt("AUTO_DIALOGUE", 0); // the same value
    EXPECT_FALSE(PreferenceStore::HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, ANonFiniteFloatIsRefused) {
    PreferenceStore::SetFloat("MUSIC_VOLUME", 0.5f);
    // JSON has no number for NaN. The call leaves the old 0.5 in place and logs one warning, so
    // the file written below stays valid.
    PreferenceStore::SetFloat("MUSIC_VOLUME", std::nanf(""));
    EXPECT_EQ(PreferenceStore::GetFloat("MUSIC_VOLUME"), 0.5f);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetFloat("MUSIC_VOLUME"), 0.5f) << "the file stays readable";
}

TEST_F(PreferenceStoreTest, ABadFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> badFiles = {
        R"({"AUTO_DIALOGUE": 1, )",            // cut short
        R"([1, 2])",                           // not an object
        R"({"AUTO_DIALOGUE": true})",          // a kind the store never writes
        R"({"MUSIC_VOLUME": {"value": 0.3}})", // nested
        R"({"AUTO_DIALOGUE": 99999999999})",   // out of range
    };
    for (const std::string& bad : badFiles) {
        SCOPED_TRACE(bad);
        // Each text gets its own folder, so the listing below holds the one renamed file and
        // nothing from an earlier round.
        data_tests::TempFolder own;
        DataFolder::SetPath(own.Path());
        own.Write(PreferenceStore::FILE_NAME, bad);
        log.lines.clear();

        // This first access triggers the read, which logs the error and moves the file. No part of
        // a bad file is kept, even when its key is AUTO_DIALOGUE.
        EXPECT_FALSE(PreferenceStore::HasKey("AUTO_DIALOGUE"));
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.Texts(LogLevel::Error)[0].starts_with("The preference file " +
                                                              (own / PreferenceStore::FILE_NAME).string() +
                                                              " cannot be read ("));
        std::vector<std::string> names = Files::List(own.Path());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("preferences.json.corrupt-")) << names[0];
        EXPECT_EQ(data_tests::TempFolder::Read(own / names[0]), bad) << "the bad file is kept as it was";

        // After a bad file the store must still be able to write a new one under the normal name
        // and read it back.
        PreferenceStore::SetInt("AUTO_DIALOGUE", 1);
        ASSERT_TRUE(PreferenceStore::Save());
        PreferenceStore::Reload();
        EXPECT_EQ(PreferenceStore::GetInt("AUTO_DIALOGUE"), 1);
        PreferenceStore::Reload();
    }
    // The last temporary folder is gone, so the store is pointed back at the fixture's own.
    DataFolder::SetPath(folder.Path());
}

TEST_F(PreferenceStoreTest, ChangingTheDataFolderSavesToTheOldOneAndReadsTheNewOne) {
    PreferenceStore::SetInt("IS_REVIEWED", 1);
    data_tests::TempFolder other;
    other.Write(PreferenceStore::FILE_NAME, R"({"IS_REVIEWED": 0})");
    // IS_REVIEWED was never saved explicitly; the change of folder must write it to the old one.
    DataFolder::SetPath(other.Path());
    // The default 7 tells a missing key from the stored 0.
    EXPECT_EQ(PreferenceStore::GetInt("IS_REVIEWED", 7), 0);
    EXPECT_EQ(data_tests::TempFolder::Read(File()), R"({"IS_REVIEWED":1})");
    // Switching back before "other" is destroyed keeps the store from pointing at a deleted
    // folder.
    DataFolder::SetPath(folder.Path());
    EXPECT_EQ(PreferenceStore::GetInt("IS_REVIEWED", 7), 1);
    EXPECT_TRUE(OtherFiles().empty());
}

} // namespace
