/*
 * Runs whole engines without a window and checks the exit code, the number of frames, the
 * component callbacks and the screenshot file. A test sets options, registers a scene with a
 * function that fills it, and calls Run. Run builds the start scene, steps frames until the budget
 * is used up or a quit is requested, and returns 0, or 1 if the start scene is unknown. Components
 * report through a Journal that belongs to the test, so it can be read after Run has returned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Journal {
    std::vector<float> updateTimes;
    int starts = 0;
    int quits = 0;
};

class Recorder : public Component {
public:
    // Keeps a plain pointer and owns nothing, so the journal has to outlive the engine. The tests
    // declare it before the engine, which means it is destroyed after it.
    explicit Recorder(Journal* journal) : journal_(journal) {}
    void Start() override { ++journal_->starts; }
    void Update() override { journal_->updateTimes.push_back(Time::TimeSinceStart()); }
    void OnApplicationQuit() override { ++journal_->quits; }

private:
    Journal* journal_;
};

// Quits in the second frame, as a player closing the game would.
class Quitter : public Component {
public:
    void Update() override {
        // The request comes from inside an update, and the frame that makes it still counts:
        // FramesRun ends at 2.
        if (++frames_ == 2) Engine::Instance()->RequestQuit();
    }

private:
    int frames_ = 0;
};

// A step of 0.25 s is exact in binary, so the summed frame times can be compared for equality.
EngineOptions Headless(int frames) {
    EngineOptions options;
    options.headless = true;
    options.frames = frames;
    options.fixedDt = 0.25f;
    options.dataDir = (std::filesystem::temp_directory_path() / "engine-test-data").string();
    return options;
}

} // namespace

TEST(Engine, HeadlessRunStepsExactFramesAndQuitsOnce) {
    Journal journal;
    Engine engine(Headless(4));
    engine.SetRenderingEnabled(false);
    // The function is called later, when Run builds the scene, so the captured journal must still
    // exist then.
    engine.Scenes().RegisterScene("First", [&](Scene& scene) {
        scene.CreateGameObject("Probe")->AddComponent<Recorder>(&journal);
    });
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(engine.FramesRun(), 4);
    EXPECT_EQ(journal.starts, 1);
    EXPECT_EQ(journal.quits, 1);
    // The start scene is built before the first frame, which is a whole fixed step long.
    EXPECT_EQ(journal.updateTimes, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST(Engine, UnknownStartSceneFailsToStart) {
    EngineOptions options = Headless(1);
    // No scene is registered under this name. Run has to fail before the first frame and not fall
    // back on First.
    options.scene = "Missing";
    Engine engine(options);
    engine.SetRenderingEnabled(false);
    engine.Scenes().RegisterScene("First", [](Scene&) {});
    EXPECT_EQ(engine.Run(), 1);
    EXPECT_EQ(engine.FramesRun(), 0);
}

TEST(Engine, NoRenderRunStepsItsFramesAndStillWritesTheScreenshot) {
    auto path = std::filesystem::temp_directory_path() / "engine-test-no-render-shot.png";
    // A file left by an earlier run would let the final check pass without a screenshot being
    // written.
    std::filesystem::remove(path);
    Journal journal;
    EngineOptions options = Headless(3);
    options.noRender = true;
    options.screenshot = path.string();
    Engine engine(options);
    engine.Scenes().RegisterScene("First", [&](Scene& scene) {
        scene.CreateGameObject("Probe")->AddComponent<Recorder>(&journal);
    });
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(engine.FramesRun(), 3);
    EXPECT_EQ(journal.updateTimes, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(std::filesystem::exists(path)) << "the captured frame is drawn";
}

// A scene that quits before the frame budget is spent: its last frame was not drawn,
// so the engine draws the state it left for the screenshot.
TEST(Engine, NoRenderRunThatQuitsEarlyStillWritesTheScreenshot) {
    auto path = std::filesystem::temp_directory_path() / "engine-test-no-render-early.png";
    std::filesystem::remove(path);
    // The budget of 100 is not reached, because Quitter ends the run after two frames.
    EngineOptions options = Headless(100);
    options.noRender = true;
    options.screenshot = path.string();
    Engine engine(options);
    engine.Scenes().RegisterScene("First", [&](Scene& scene) { scene.CreateGameObject("Quit")->AddComponent<Quitter>(); });
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(engine.FramesRun(), 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(Engine, ScreenshotOfTheLastFrameIsWritten) {
    auto path = std::filesystem::temp_directory_path() / "engine-test-shot.png";
    std::filesystem::remove(path);
    EngineOptions options = Headless(2);
    options.screenshot = path.string();
    Engine engine(options);
    engine.Scenes().RegisterScene("Empty", [](Scene&) {});
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
}
