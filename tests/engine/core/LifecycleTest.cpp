#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationQuit() override { calls.push_back(tag_ + ".Quit"); }

private:
    std::string tag_;
};

struct CoreWorld : ::testing::Test {
    SceneManager scenes;
    void SetUp() override {
        calls.clear();
        Time::Reset();
    }
    void Frame() {
        Time::BeginFrame(0.1f);
        scenes.RunStarts();
        scenes.RunUpdates();
        scenes.RunLateUpdates();
        scenes.ProcessDestroys();
        scenes.ProcessLoads();
    }
};

} // namespace

TEST_F(CoreWorld, SceneBuildDefersAwakeUntilTheWholeSceneExists) {
    scenes.RegisterScene("A", [](Scene& scene) {
        GameObject* root = scene.CreateGameObject("Root");
        root->AddComponent<Recorder>("root");
        calls.push_back("built root");
        GameObject* child = root->CreateChild("Child");
        child->AddComponent<Recorder>("child");
        calls.push_back("built child");
    });
    scenes.LoadScene("A");
    Frame();
    std::vector<std::string> expected = {"built root",   "built child", "root.Awake",  "root.OnEnable",
                                         "child.Awake",  "child.OnEnable", "root.Start", "child.Start",
                                         "root.Update",  "child.Update", "root.LateUpdate", "child.LateUpdate"};
    EXPECT_EQ(calls, expected);
}
