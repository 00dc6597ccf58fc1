#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game executable of this build: apps/game beside the tests folder.
fs::path GameExecutable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path().parent_path() / "apps" / "game";
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Chapter 1, section 1 played headless from its first line to its end, as a designer
// would: auto-advance on, the first response taken at every menu, every shown line in
// the transcript; then the player quits and the records are saved.
TEST(StorySectionEndToEndTest, CP01SE01PlaysToItsEndAndUnlocksItsCG) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) GTEST_SKIP() << "the game executable is not built: " << game;
    const fs::path folder = fs::temp_directory_path() / ("story-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const fs::path transcript = folder / "transcript.txt";

    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + game.string() +
                                "' --headless --data-dir '" + (folder / "data").string() +
                                "' --language en --scene StoryScene --chapter CP01_SE01 --autoplay --transcript '" + transcript.string() +
                                "' --fixed-dt 0.2 --frames 1300 > '" + (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not exit normally; see " << folder / "log.txt";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::vector<std::string> lines = ReadLines(transcript);
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Narrator: Evening. Highway 9, mile marker 112.");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "June: Hello? Is anybody... oh. Oh, wow."), lines.end());
    int menus = 0;
    for (const std::string& line : lines) {
        if (line.rfind("MENU: ", 0) != 0) continue;
        ++menus;
        EXPECT_NE(line.find(" => 1"), std::string::npos) << "autoplay takes the first response: " << line;
    }
    EXPECT_GE(menus, 1);
    // The section's conversation ends at its last entry, and the scene waits there.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "FINISHED: CP01_SE01");
    EXPECT_EQ(lines.back(), "END: CP01_SE01");

    const std::string record = ReadText(folder / "data" / "chapterRecord.dat");
    EXPECT_NE(record.find("\"cgRecordModels\":[{\"id\":\"CG_CP01_01\",\"isAvailable\":false}]"), std::string::npos)
        << record;
    EXPECT_FALSE(ReadText(folder / "data" / "dialogueDatabaseRecord.dat").empty());
    fs::remove_all(folder);
}

} // namespace
