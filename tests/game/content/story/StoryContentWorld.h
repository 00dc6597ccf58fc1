/*
 * Gives a test a throwaway content folder and a freshly reset asset system that reads from it.
 * Setup copies the fixtures, adds the pictures and clips, and points the asset system at the
 * folder before the story types are registered. The asset system and the clock are shared by the
 * whole process, so both are reset before and after a test. Test bodies load by address, step time
 * with Frame() and look at the captured warnings.
 */
#pragma once

#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/story/StoryContentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"

// A content folder made from the fixtures next to this file, with the pictures they
// name drawn as small solid PNGs (the rooftop backdrop 16x9, everything else 4x4) and
// silent clips, loaded by the process's asset system with the story types registered
// and a null audio system open. Frames are stepped by hand.
struct StoryContentWorld : ::testing::Test {
    // Written out as text, so a test can hold it against what StorySceneModel::Address builds for
    // chapter 3, section 1.
    static constexpr const char* SCENE_CP03_SE01 =
        "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP03_SE01.asset";
    static constexpr const char* SCENE_CP03_SE02 =
        "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP03_SE02.asset";
    static constexpr const char* JUNE = "Assets/ScriptableObjects/Story/Characters/StoryCharacterModel_June.asset";

    std::filesystem::path content;
    std::unique_ptr<engine::AudioSystem> audio;
    testing_support::LogCapture log;

    void SetUp() override {
        // mkdtemp overwrites the six X characters in this buffer, so the string has to be writable
        // and holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "story-content-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        content = pattern;
        std::filesystem::copy(Fixtures(), content, std::filesystem::copy_options::recursive);
        for (const char* picture : PICTURES) Picture(picture, 4, 4);
        // Drawn apart from the 4x4 loop: its own size lets a test tell it from
        // pictures/cg/rooftop.png, which has the same file name.
        Picture("pictures/locations/rooftop.png", 16, 9);
        for (const char* clip : {"audio/Story_Daily.wav", "audio/Door.wav"}) Write(clip, "RIFF");
        engine::Assets::Reset();
        engine::Time::Reset();
        ASSERT_TRUE(engine::Assets::System().SetContentRoot(content));
        RegisterStoryContentTypes(engine::Assets::System());
        audio = std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
    }
    void TearDown() override {
        audio.reset();
        engine::Assets::Reset();
        engine::Time::Reset();
        // The error_code overload does not throw on filesystem errors, so a leftover folder cannot
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(content, ignored);
    }

    // The next frame, as the frame loop runs it.
    static void Frame() {
        // The clock has to move first: a load requested in one frame is delivered by an Update()
        // in a later one, so Update() alone would not deliver it.
        engine::Time::BeginFrame(0.1f);
        engine::Assets::Update();
    }

    static std::filesystem::path Fixtures() {
        const char* source = std::getenv("GAME_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "tests/game/content/story/fixtures";
    }
    void Write(const std::string& relative, const std::string& text) const {
        // relative must not begin with a slash, since joining an absolute path would drop the
        // content folder.
        std::filesystem::create_directories((content / relative).parent_path());
        std::ofstream(content / relative, std::ios::binary) << text;
    }
    void Picture(const std::string& relative, int width, int height) const {
        std::filesystem::create_directories((content / relative).parent_path());
        auto texture = engine::Texture::CreateSolid(width, height, {1, 0.5f, 0.25f, 1});
        ASSERT_EQ(IMG_SavePNG(texture->Surface(), (content / relative).string().c_str()), 0);
    }
    std::vector<std::string> Warnings() const { return log.Texts(engine::LogLevel::Warning); }

    // talk_mouth_1 is drawn as a PNG although June's data names an .svg; the SVG test relies on
    // finding this one.
    static constexpr const char* PICTURES[] = {
        "pictures/june/outlook_main_head.png",       "pictures/june/outlook_main_body.png",
        "pictures/june/outlook_casual_head.png",     "pictures/june/outlook_casual_body.png",
        "pictures/june/expression_Normal_01_eyes.png", "pictures/june/expression_Normal_01_mouth.png",
        "pictures/june/expression_Happy_01_eyes.png",  "pictures/june/expression_Happy_01_mouth.png",
        "pictures/june/expression_Happy_01_blush.png", "pictures/june/blink_eyes.png",
        "pictures/june/talk_mouth_0.png",            "pictures/june/talk_mouth_1.png",
        "pictures/june/nose.png",                    "pictures/june/extra.png",
        "pictures/locations/classroom.png",          "pictures/cg/rooftop.png",
        "pictures/comics/panel.png",                 "pictures/items/letter.png",
        "pictures/ui/june_happy.png",                "pictures/ui/june_sad.png",
        "pictures/ui/june_portrait.png",             "pictures/ui/june_head.png",
    };
};
