#pragma once

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs this build's game executable as a player would, for the end-to-end tests: headless
// drivers, the device's language from the locale variables, the data in `folder`/data and
// everything the game prints in `folder`/log.txt.
namespace game_process {

namespace fs = std::filesystem;

// The game executable of this build: apps/game beside the tests folder.
inline fs::path GameExecutable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path().parent_path() / "apps" / "game";
}

inline std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exit status of std::system (test it with WIFEXITED / WEXITSTATUS). `environment`
// goes in front of the command ("GAME_CONTENT_DIR='...'").
inline int Run(const fs::path& folder, const std::string& flags, const std::string& deviceLocale = "en_US.UTF-8",
               const std::string& environment = "") {
    const std::string command = environment + " LANG=" + deviceLocale + " LC_ALL= LANGUAGE= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                GameExecutable().string() + "' --data-dir '" + (folder / "data").string() + "' " + flags +
                                " > '" + (folder / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
}

inline bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// A new player's first visit, as taps: the start screen, the menu's tour (its notices and
// next buttons), the start button and the loading screen's continue, which starts
// CP01_SE01.
inline const std::string NEW_PLAYER_TOUR =
    "--tap StartButton@8 --tap ConfirmButton@12 --tap ConfirmButton@13 --tap TutorialNextButton@14 "
    "--tap ConfirmButton@15 --tap ConfirmButton@16 --tap TutorialNextButton@17 --tap ConfirmButton@18 "
    "--tap TutorialNextButton@19 --tap StartGameButton@21 --tap ContinueButton@25 ";

// Each of `lines` appears in `log`, in this order (others may stand between them).
inline void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    auto at = log.begin();
    for (const std::string& line : lines) {
        at = std::find(at, log.end(), line);
        ASSERT_NE(at, log.end()) << "in order: " << line;
        ++at;
    }
}

inline void ExpectNoErrors(const std::vector<std::string>& log) {
    for (const std::string& line : log) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace game_process
