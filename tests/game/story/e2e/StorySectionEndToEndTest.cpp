#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "game/support/GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using game_process::GameExecutable;
using game_process::ReadLines;
using game_process::ReadText;

namespace {

// Runs the game on CP01_SE01 with its data in `folder`/data, the log in `folder`/log.txt;
// the exit status of std::system.
int PlayFirstSection(const fs::path&, const fs::path& folder, const std::string& flags,
                     const std::string& deviceLocale = "en_US.UTF-8") {
    return game_process::Run(folder, "--scene StoryScene --chapter CP01_SE01 " + flags, deviceLocale);
}

// The picture as 32-bit RGBA pixels, empty when it cannot be read.
std::vector<std::uint32_t> ReadPixels(const fs::path& png, int& width, int& height) {
    std::vector<std::uint32_t> pixels;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return pixels;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return pixels;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    SDL_FreeSurface(rgba);
    return pixels;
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

    // Only the transcript and the records are checked, so nothing needs drawing.
    const int status = PlayFirstSection(
        game, folder,
        "--language en --no-render --autoplay --transcript '" + transcript.string() + "' --fixed-dt 0.2 --frames 1300");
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
    // The section's conversation ends at its last entry, and nothing more is written.
    EXPECT_EQ(lines.back(), "FINISHED: CP01_SE01");

    const std::string record = ReadText(folder / "data" / "chapterRecord.dat");
    EXPECT_NE(record.find("\"cgRecordModels\":[{\"id\":\"CG_CP01_01\",\"isAvailable\":false}]"), std::string::npos)
        << record;
    EXPECT_FALSE(ReadText(folder / "data" / "dialogueDatabaseRecord.dat").empty());
    fs::remove_all(folder);
}

// The frames of a --no-render run are not drawn, except the one its screenshot
// captures: that picture is exactly the one a fully drawn run of the same frames
// leaves, and it shows the story (the stage and the first line), not a blank frame.
TEST(StorySectionEndToEndTest, NoRenderScreenshotMatchesAFullyDrawnRunOfTheStory) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) GTEST_SKIP() << "the game executable is not built: " << game;
    const fs::path folder = fs::temp_directory_path() / ("story-e2e-shot-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "drawn" / "data");
    fs::create_directories(folder / "undrawn" / "data");
    const std::string run = "--language en --fixed-dt 0.1 --frames 40 --seed 3 --screenshot ";
    const fs::path drawnShot = folder / "drawn.png";
    const fs::path undrawnShot = folder / "undrawn.png";
    int status = PlayFirstSection(game, folder / "drawn", "--headless " + run + "'" + drawnShot.string() + "'");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << folder / "drawn" / "log.txt";
    status = PlayFirstSection(game, folder / "undrawn", "--no-render " + run + "'" + undrawnShot.string() + "'");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << folder / "undrawn" / "log.txt";

    int width = 0, height = 0, undrawnWidth = 0, undrawnHeight = 0;
    const std::vector<std::uint32_t> drawn = ReadPixels(drawnShot, width, height);
    const std::vector<std::uint32_t> undrawn = ReadPixels(undrawnShot, undrawnWidth, undrawnHeight);
    ASSERT_FALSE(drawn.empty()) << drawnShot;
    ASSERT_EQ(width, 1920);
    ASSERT_EQ(height, 1080);
    ASSERT_EQ(undrawnWidth, width);
    ASSERT_EQ(undrawnHeight, height);

    // Not blank: many colours, none of them covering most of the frame.
    std::map<std::uint32_t, int> colours;
    for (std::uint32_t pixel : drawn) ++colours[pixel];
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    EXPECT_GE(colours.size(), 500u);
    EXPECT_LT(commonest, static_cast<int>(drawn.size()) / 2);
    // The dark dialogue box across the bottom, under the lit stage.
    auto brightness = [&](int top, int bottom) {
        double sum = 0.0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 200; x < 1700; ++x) {
                std::uint32_t p = drawn[static_cast<std::size_t>(y) * width + x];
                sum += (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF); // the channels' order does not matter
            }
        }
        return sum / ((bottom - top) * 1500.0 * 3.0);
    };
    EXPECT_LT(brightness(800, 1000), 0.5 * brightness(100, 500));

    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != undrawn[i];
    EXPECT_EQ(differing, 0u) << "pixels that differ from the fully drawn run";
    fs::remove_all(folder);
}

// The story follows the language in force: one asked for on the command line, else the
// player's stored choice, else the device's. The first lines of the section, without
// drawing.
TEST(StorySectionEndToEndTest, TheStoryPlaysInTheLanguageInForce) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) GTEST_SKIP() << "the game executable is not built: " << game;
    struct Case {
        const char* name;
        const char* flags;
        const char* storedLanguage;
        const char* deviceLocale;
        const char* firstLine;
        const char* warning = nullptr; // a line the log must hold
    };
    const Case cases[] = {
        {"asked zh-TW", "--language zh-TW", nullptr, "en_US.UTF-8", "旁白: 傍晚。九號公路，第一百一十二哩。"},
        {"asked zh-CN", "--language zh-CN", nullptr, "en_US.UTF-8", "旁白: 傍晚。九号公路，第一百一十二英里处。"},
        {"asked en", "--language en", "zh-TW", "zh_TW.UTF-8", "Narrator: Evening. Highway 9, mile marker 112."},
        {"stored zh-TW", "", "zh-TW", "en_US.UTF-8", "旁白: 傍晚。九號公路，第一百一十二哩。"},
        {"device English", "", nullptr, "en_US.UTF-8", "Narrator: Evening. Highway 9, mile marker 112."},
        {"device Simplified", "", nullptr, "zh_CN.UTF-8", "旁白: 傍晚。九号公路，第一百一十二英里处。"},
        // A language the game does not offer is named with the offered ones, and the run
        // chooses as without it (here the stored choice).
        {"asked a language not offered", "--language xx-YY", "zh-TW", "en_US.UTF-8", "旁白: 傍晚。九號公路，第一百一十二哩。",
         "--language xx-YY is not a language the game offers (en, zh-TW, zh-CN); the language is chosen as if it had "
         "not been given."},
    };
    const fs::path root = fs::temp_directory_path() / ("story-e2e-language-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        const fs::path folder = root / c.name;
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        if (c.storedLanguage) {
            std::ofstream(folder / "data" / "preferences.json") << "{\"LANGUAGE\":\"" << c.storedLanguage << "\"}";
        }
        const fs::path transcript = folder / "transcript.txt";
        const int status = PlayFirstSection(game, folder,
                                            std::string(c.flags) + " --no-render --autoplay --transcript '" +
                                                transcript.string() + "' --fixed-dt 0.2 --frames 30",
                                            c.deviceLocale);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": see " << folder / "log.txt";
        const std::vector<std::string> lines = ReadLines(transcript);
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines[0], c.firstLine) << c.name;
        if (c.warning) {
            EXPECT_NE(ReadText(folder / "log.txt").find(c.warning), std::string::npos) << c.name;
        }
    }
    fs::remove_all(root);
}

// What a run was asked to write but could not is an error and a failed run, never a
// quiet success.
TEST(StorySectionEndToEndTest, ATranscriptOrScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) GTEST_SKIP() << "the game executable is not built: " << game;
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    struct Case {
        const char* name;
        const char* flags;
        const char* error;
    };
    const Case cases[] = {
        {"transcript", "--autoplay --transcript /dev/full --frames 30", "The story transcript /dev/full cannot be written."},
        {"screenshot", "--frames 3 --screenshot /dev/full", "The screenshot could not be written to /dev/full"},
    };
    const fs::path root = fs::temp_directory_path() / ("story-e2e-full-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        const fs::path folder = root / c.name;
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        const int status = PlayFirstSection(game, folder, std::string("--language en --no-render --fixed-dt 0.2 ") + c.flags);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.name << ": see " << folder / "log.txt";
        EXPECT_NE(ReadText(folder / "log.txt").find(c.error), std::string::npos) << c.name << ": see " << folder / "log.txt";
    }
    fs::remove_all(root);
}

} // namespace

namespace {

// A section cut off at quit is STOPPED in the transcript, never FINISHED; with
// --exit-at-end the run plays the section to its end, shows the next-section offer and
// quits on its own with status 0.
TEST(StorySectionEndToEndTest, TheTranscriptTellsASectionCutOffFromOnePlayedToItsEnd) {
    const fs::path game = GameExecutable();
    if (!fs::exists(game)) GTEST_SKIP() << "the game executable is not built: " << game;
    struct Case {
        const char* name;
        const char* flags;
        const char* lastLine;
        bool exitsAtEnd;
    };
    const Case cases[] = {
        {"quit mid-scene", "--frames 60", "STOPPED: CP01_SE01", false},
        {"exit at end", "--exit-at-end --frames 20000", "FINISHED: CP01_SE01", true},
    };
    const fs::path root = fs::temp_directory_path() / ("story-e2e-stopped-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        const fs::path folder = root / c.name;
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        const fs::path transcript = folder / "transcript.txt";
        const int status = PlayFirstSection(game, folder,
                                            std::string("--language en --no-render --autoplay --fixed-dt 0.2 --transcript '") +
                                                transcript.string() + "' " + c.flags);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": see " << folder / "log.txt";
        const std::vector<std::string> lines = ReadLines(transcript);
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines.back(), c.lastLine) << c.name;
        const std::string log = ReadText(folder / "log.txt");
        EXPECT_EQ(log.find("--exit-at-end: the story has ended and its follow-up dialog shows; quitting.") != std::string::npos,
                  c.exitsAtEnd)
            << c.name;
        if (c.exitsAtEnd) {
            const std::string record = ReadText(folder / "data" / "chapterRecord.dat");
            EXPECT_NE(record.find("{\"chapterID\":{\"chapter\":1,\"section\":2},\"isAvailable\":true"), std::string::npos)
                << record;
        }
    }
    fs::remove_all(root);
}

} // namespace
