/*
 * Runs the real programs as separate processes and judges them by their exit status and the text
 * they leave behind. One test feeds a password to storytool and checks the printed hash with
 * libsodium. The other plays the game through timed taps and typing, then reads its log.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test processes that run side by side apart. A folder already there under
// the same name is removed first, so a second call with one name discards the first call's files.
fs::path DesignerEntranceFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("designer-entrance-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// `storytool password` with `input` on its standard input; its standard output.
std::string DesignerEntranceHashOf(const std::string& input, int& status) {
    const fs::path tool = game_process::GameExecutable().parent_path() / "storytool";
    const fs::path folder = DesignerEntranceFolder("storytool");
    {
        // The file is closed before the tool starts, since the text may otherwise still sit in the
        // stream's buffer.
        std::FILE* file = std::fopen((folder / "in.txt").c_str(), "w");
        std::fputs(input.c_str(), file);
        std::fclose(file);
    }
    // std::system gives a wait status, not a bare exit code, so callers pass it to ExitedCleanly
    // as it is.
    status = std::system(("'" + tool.string() + "' password < '" + (folder / "in.txt").string() + "' > '" +
                          (folder / "out.txt").string() + "' 2>/dev/null")
                             .c_str());
    std::string out = game_process::ReadText(folder / "out.txt");
    fs::remove_all(folder);
    return out;
}

TEST(DesignerEntranceEndToEndTest, StorytoolPasswordPrintsAHashThatVerifies) {
    ASSERT_GE(sodium_init(), 0);
    int status = 0;
    std::string out = DesignerEntranceHashOf("a new designer password\n", status);
    ASSERT_TRUE(game_process::ExitedCleanly(status));
    ASSERT_FALSE(out.empty());
    ASSERT_EQ(out.back(), '\n');
    const std::string hash = out.substr(0, out.size() - 1);
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
    // The tool was given this password with a newline after it, so the hash matches only if the
    // line end was left out.
    const std::string right = "a new designer password";
    const std::string wrong = "a new designer passwort";
    EXPECT_EQ(crypto_pwhash_str_verify(hash.c_str(), right.data(), right.size()), 0);
    EXPECT_NE(crypto_pwhash_str_verify(hash.c_str(), wrong.data(), wrong.size()), 0);
    EXPECT_EQ(out.find(right), std::string::npos) << "the password is never printed";

    // Salted: the same password hashes differently each time.
    EXPECT_NE(DesignerEntranceHashOf("a new designer password\n", status), out);
    // No password, no hash.
    EXPECT_EQ(DesignerEntranceHashOf("", status), "");
    // `status` was overwritten by the call just above, so this judges the run with empty input.
    EXPECT_FALSE(game_process::ExitedCleanly(status));
}

TEST(DesignerEntranceEndToEndTest, EightLogoTapsAndThePasswordLoadTheDesignerScene) {
#if !GAME_DESIGNER_ENTRANCE
    GTEST_SKIP() << "this build leaves the designer entrance out";
#endif
    const fs::path folder = DesignerEntranceFolder("game");
    std::string taps;
    // All eight taps share the mark 21, ahead of the tap on DesignButton at 21.5, which needs the
    // button already revealed.
    for (int i = 0; i < 8; ++i) taps += "--tap LogoButton@21 ";
    // The new player's tour first (its last step points at the start button), then the entrance.
    // The password is checked on a worker while frames go on, so the run lasts well past the last tap.
    const std::string flags =
        "--no-render --language en --tap StartButton@8 --tap ConfirmButton@12 --tap ConfirmButton@13 "
        "--tap TutorialNextButton@14 --tap ConfirmButton@15 --tap ConfirmButton@16 --tap TutorialNextButton@17 "
        "--tap ConfirmButton@18 --tap TutorialNextButton@19 " +
        taps +
        "--tap DesignButton@21.5 --type DesignerPasswordInput=wrong@22 --tap DesignerPasswordConfirmButton@22.5 "
        "--type 'DesignerPasswordInput=dusk-designer@23.5' --tap DesignerPasswordConfirmButton@24 --frames 3600";
    ASSERT_TRUE(game_process::ExitedCleanly(game_process::Run(folder, flags)));
    const std::string log = game_process::ReadText(folder / "log.txt");
    const std::vector<std::string> lines = game_process::ReadLines(folder / "log.txt");
    // The warning about the first password has to come before the line about the right one, which
    // shows that a wrong try does not stop the next from loading the scene.
    game_process::ExpectInOrder(lines, {"[info] MainMenuScene loaded.", "[info] Tapping DesignButton.",
                                        "[warning] A wrong designer password was given (1 in a row).",
                                        "[info] The designer password is right; loading DesignerScene.",
                                        "[info] DesignerScene loaded."});
    EXPECT_FALSE(game_process::Has(log, "dusk-designer")) << "the password is never logged";
    fs::remove_all(folder);
}

} // namespace
