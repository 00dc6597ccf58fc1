/*
 * Checks that the data folder comes from XDG_DATA_HOME when that is absolute, from HOME otherwise,
 * and from SetPath when an override is given. Environment and override belong to the whole
 * process, so both are put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"

using namespace engine;

namespace {

// Sets an environment variable for one case and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a bare pointer, so the name must outlive this object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultFollowsTheUsersDataFolder) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::DefaultPath(), "/data/xdg/heartline");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/heartline") << "a relative one is invalid";
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/heartline");
}

TEST(DataFolderTest, AnOverrideIsMadeAbsoluteAndCanBeCleared) {
    DataFolder::SetPath("saves/../run1");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::current_path() / "run1");
    EXPECT_EQ(DataFolder::FilePath("chapterRecord.dat"), std::filesystem::current_path() / "run1/chapterRecord.dat");
    // An empty path removes the override, so later cases do not inherit run1.
    DataFolder::SetPath({});
    EXPECT_NE(DataFolder::Path(), std::filesystem::current_path() / "run1");
}

} // namespace
