/*
 * Feeds argument lists to CommandLine::Parse and checks the options, or the refusal, that come
 * back. Engine flags fill named fields, while a game registers its own flags with AddFlag before
 * parsing and reads them back by name. A refusal is an empty optional with a message in error;
 * --help also gives an empty optional but leaves the message empty, which is how a caller tells
 * the two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

using namespace engine;

namespace {

// Puts a program name in front, as in a real argv, where the first entry is not a flag. The list
// is taken by value, so the insertion leaves the caller's arguments unchanged.
std::optional<EngineOptions> ParseArgs(const CommandLine& commandLine, std::vector<const char*> args,
                                       std::string& error) {
    args.insert(args.begin(), "game");
    return commandLine.Parse(static_cast<int>(args.size()), args.data(), error);
}

} // namespace

TEST(CommandLine, ReadsEngineFlags) {
    CommandLine commandLine;
    std::string error;
    auto options = ParseArgs(commandLine,
                             {"--headless", "--frames", "12", "--fixed-dt", "0.5", "--screenshot", "a.png",
                              "--data-dir", "/tmp/d", "--scene", "Menu", "--seed", "7", "--size", "800x600",
                              "--present-log", "presents.txt"},
                             error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 12);
    EXPECT_FLOAT_EQ(options->fixedDt, 0.5f);
    EXPECT_EQ(options->screenshot, "a.png");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->scene, "Menu");
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    EXPECT_EQ(options->presentLog, "presents.txt");
}

TEST(CommandLine, GameFlagsAreKeptByName) {
    CommandLine commandLine;
    // The second argument says whether the flag takes a value: --chapter uses up the argument
    // after it, while --skip-intro stands alone.
    commandLine.AddFlag("--chapter", true, "open a chapter");
    commandLine.AddFlag("--skip-intro", false, "no intro video");
    std::string error;
    auto options = ParseArgs(commandLine, {"--chapter", "CP01_SE02", "--skip-intro"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->Get("--chapter"), "CP01_SE02");
    EXPECT_TRUE(options->Has("--skip-intro"));
    EXPECT_FALSE(options->Has("--other"));
    EXPECT_NE(commandLine.Usage("game").find("--chapter"), std::string::npos);

    // A repeated flag keeps every value in order; the plain lookup gives the last.
    commandLine.AddFlag("--tap", true, "press a button");
    // The same CommandLine parses again. Registered flags stay known, but values belong to the
    // options of a single parse, so --chapter has none this time.
    options = ParseArgs(commandLine, {"--tap", "StartButton@20", "--tap", "StartGameButton@40"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->GetAll("--tap"), (std::vector<std::string>{"StartButton@20", "StartGameButton@40"}));
    EXPECT_EQ(options->Get("--tap"), "StartGameButton@40");
    EXPECT_TRUE(options->GetAll("--chapter").empty());
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    // In order: an unknown flag, a missing value, a value that is not a number, a step of zero, a
    // size without a height, a negative seed and a number with text after it.
    const std::vector<std::vector<const char*>> bad = {
        {"--nope"}, {"--frames"}, {"--frames", "many"}, {"--fixed-dt", "0"}, {"--size", "800"},
        {"--seed", "-1"}, {"--frames", "12x"},
    };
    CommandLine commandLine;
    for (const auto& args : bad) {
        // A new string for each case, so that a message from the case before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ParseArgs(commandLine, args, error)) << args.front();
        EXPECT_FALSE(error.empty()) << args.front();
    }
}

TEST(CommandLine, NoRenderIsAHeadlessRunThatCanStillCaptureItsLastFrame) {
    CommandLine commandLine;
    std::string error;
    auto options = ParseArgs(commandLine, {"--no-render", "--frames", "3", "--screenshot", "a.png"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->noRender);
    EXPECT_TRUE(options->headless) << "nothing is drawn, so no window is opened";
    EXPECT_FALSE(ParseArgs(commandLine, {"--frames", "3"}, error)->noRender);

    // Without a frame budget there is no known last frame to draw for the screenshot.
    EXPECT_FALSE(ParseArgs(commandLine, {"--no-render", "--screenshot", "a.png"}, error));
    // The message has to name the flag that is missing, so the user knows what to add.
    EXPECT_NE(error.find("--frames"), std::string::npos) << error;
}

TEST(CommandLine, HelpIsNotAnError) {
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(ParseArgs(commandLine, {"--help"}, error));
    EXPECT_TRUE(error.empty());
}
