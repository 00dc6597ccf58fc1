/*
 * Runs the game loop headless, twice on one data folder, to check that progress reaches the disk
 * at quit and comes back at the next start. RunGame builds an engine whose start scene holds the
 * record store, and the test then reads the files and the record assets. The assets are made
 * outside the engine, so their state can still be examined after it is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordTestFolder.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "records/GameRecordAssets.h"

namespace {

// Plays a little: finishes the first section when the scene starts.
class FinishFirstSection : public engine::Component {
public:
    explicit FinishFirstSection(ChapterRecordAsset* asset) : asset_(asset) {}
    void Start() override { asset_->ChapterRecord().FinishChapter(ChapterID(1, 1)); }

private:
    // Borrowed: the caller's GameRecordAssets outlives the engine and its scenes.
    ChapterRecordAsset* asset_;
};

// One process of the game as `game --headless --data-dir D --frames 2` runs it: the
// record store sits on the app root of the first scene.
void RunGame(const std::filesystem::path& dataDir, GameRecordAssets& assets, bool play) {
    // The flag is static, so a value left by an earlier run in this process would carry over into
    // this one.
    PlayerPersistentData::isLoaded = false;
    engine::EngineOptions options;
    options.headless = true;
    options.frames = 2;
    options.dataDir = dataDir.string();
    engine::Engine engine(options);
    engine.SetRenderingEnabled(false);
    engine.Scenes().RegisterScene("Start", [&](engine::Scene& scene) {
        engine::GameObject* root = scene.CreateGameObject("MainApp");
        AddPlayerPersistentData(*root, assets);
        if (play) root->AddComponent<FinishFirstSection>(&assets.chapterRecordAsset);
    });
    ASSERT_EQ(engine.Run(), 0);
}

using HeadlessRunTest = RecordTestFolder;

TEST_F(HeadlessRunTest, TwoFramesLoadAtStartWriteEveryRecordFileAtQuitAndTheNextRunContinues) {
    {
        GameRecordAssets assets(ContentFolder());
        RunGame(folder, assets, true);
    }
    std::vector<std::string> saves;
    for (const auto& name : engine::Files::List(folder)) {
        if (name.ends_with(".dat")) saves.push_back(name);
    }
    EXPECT_EQ(saves, (std::vector<std::string> {"breedingOperationRecord.dat", "chapterRecord.dat", "characterGiftingRecord.dat",
                                                "characterRelationshipRecord.dat", "dialogueDatabaseRecord.dat", "playerAcRecord.dat",
                                                "storyResumeRecord.dat"}));
    EXPECT_NE(Text("chapterRecord.dat").find(R"("isFinish":true)"), std::string::npos);

    // Fresh assets and no FinishFirstSection in this run: a finished chapter can only have come
    // from the file.
    GameRecordAssets nextRun(ContentFolder());
    RunGame(folder, nextRun, false);
    EXPECT_TRUE(nextRun.chapterRecordAsset.ChapterRecord().GetSavedChapter(ChapterID(1, 1))->IsFinish());
    EXPECT_NE(Text("chapterRecord.dat").find(R"("isFinish":true)"), std::string::npos);
}

} // namespace
