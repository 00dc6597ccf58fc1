/*
 * Loads the general scene model from the built content folder and goes through its locations and
 * audio clips. The fixture sets up the asset system for each test, with the content root and story
 * types in place before the load and an audio system that has a null backend. LogCapture matters
 * as much as the model, because entries dropped during loading show up as warnings and not in the
 * lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/story/StoryContentTypes.h"
#include "content/story/StorySceneModel.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"

// The shipped general scene model, read from the built content folder: the places and clips
// every section shares must all be there, or a section shows an empty stage or plays silence.
struct ShippedGeneralModelTest : ::testing::Test {
    static constexpr const char* GENERAL = "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_General.asset";
    std::unique_ptr<engine::AudioSystem> audio;
    testing_support::LogCapture log;

    void SetUp() override {
        const std::filesystem::path shipped = engine::Assets::ContentDirFromEnvironment();
        if (shipped.empty() || !std::filesystem::exists(shipped / "art/story/locations")) {
            // Skipping in SetUp() keeps the test body from running, but TearDown() still runs,
            // with audio possibly null; resetting a null pointer does nothing.
            GTEST_SKIP() << "no story art in the content folder";
        }
        engine::Assets::Reset();
        // A fatal assertion, since every later load depends on this root.
        ASSERT_TRUE(engine::Assets::System().SetContentRoot(shipped));
        RegisterStoryContentTypes(engine::Assets::System());
        audio = std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
    }
    void TearDown() override {
        // The audio system goes before the assets are reset, the reverse of the order in SetUp().
        audio.reset();
        engine::Assets::Reset();
    }
};

TEST_F(ShippedGeneralModelTest, EveryLocationHasItsOwnIdAndAFullSizeBackground) {
    auto general = engine::Assets::LoadNow<StorySceneModel>(GENERAL);
    ASSERT_TRUE(general);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(general->StoryLocationModels().empty());
    std::set<int> ids;
    for (const auto& location : general->StoryLocationModels()) {
        // insert() reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(location->Id()).second) << "location " << location->Id() << " is listed twice";
        auto background = location->BackgroundSprite().Get();
        // This has to be fatal, as the size checks below dereference the picture.
        ASSERT_NE(background, nullptr) << location->LocationName() << " has no picture";
        EXPECT_EQ(background->PixelRect().width, 1920.0f) << location->LocationName();
        EXPECT_EQ(background->PixelRect().height, 1080.0f) << location->LocationName();
    }
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
}

TEST_F(ShippedGeneralModelTest, EveryAudioClipIsCataloguedAndItsFileIsThere) {
    auto general = engine::Assets::LoadNow<StorySceneModel>(GENERAL);
    ASSERT_TRUE(general);
    // A clip the catalog lacks is left out of the model with a warning at load.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
    ASSERT_FALSE(general->AudioClips().empty());
    for (const StoryAudioClip& clip : general->AudioClips()) {
        // A non-fatal check lets one run name every clip that fails to load.
        EXPECT_NE(clip.Get(), nullptr) << clip.Address() << " does not load";
    }
}
