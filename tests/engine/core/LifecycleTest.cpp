/*
 * Records the callbacks that components receive and compares their exact order with the engine's
 * rules for waking, enabling, updating and destroying. Recorder components append tagged names to
 * one shared list, and tests clear it once their setup is done, so the comparison covers only the
 * step of interest. Some calls act at once, such as activation, while Start, destruction and
 * asynchronous loads wait for a stepped frame. The last tests cover application events, kept
 * objects and scene changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestWorld.h"

using namespace engine;

namespace {

// Shared by the recorders of a test and by the scene builders, which add their own marks to show
// where building ends and waking begins. It outlives a single test, so the fixture has to empty
// it.
std::vector<std::string> calls;

// Logs its callbacks as tag plus name, so one list shows how the calls of several objects
// interleave.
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
    void OnApplicationFocus(bool focus) override { calls.push_back(tag_ + (focus ? ".Focus" : ".FocusLost")); }
    void OnApplicationQuit() override { calls.push_back(tag_ + ".Quit"); }

private:
    std::string tag_;
};

struct Lifecycle : CoreTestWorld {
    void SetUp() override {
        CoreTestWorld::SetUp();
        calls.clear();
    }
};

} // namespace

TEST_F(Lifecycle, SceneBuildDefersAwakeUntilTheWholeSceneExists) {
    scenes.RegisterScene("A", [](Scene& s) {
        GameObject* root = s.CreateGameObject("Root");
        root->AddComponent<Recorder>("root");
        calls.push_back("built root");
        root->CreateChild("Child")->AddComponent<Recorder>("child");
        calls.push_back("built child");
    });
    scenes.LoadScene("A");
    Frame();
    // Both build marks come before the first Awake. Awake and OnEnable then run as a pair for one
    // object before the next object wakes, whereas Start, Update and LateUpdate each finish for
    // both objects before the next phase begins.
    std::vector<std::string> expected = {"built root",  "built child",    "root.Awake",      "root.OnEnable",
                                         "child.Awake", "child.OnEnable", "root.Start",      "child.Start",
                                         "root.Update", "child.Update",   "root.LateUpdate", "child.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, ObjectKeptWhileItsSceneIsBuiltWakesWithTheScene) {
    scenes.RegisterScene("A", [](Scene& s) {
        GameObject* app = s.CreateGameObject("App");
        app->AddComponent<Recorder>("app");
        // Called while the scene is still being built, before the object has woken. The move to
        // the persistent scene must neither wake it early nor lose its Awake, and it puts App
        // behind Other although App was created first.
        GameObject::DontDestroyOnLoad(app);
        s.CreateGameObject("Other")->AddComponent<Recorder>("other");
        calls.push_back("built");
    });
    scenes.LoadScene("A");
    Frame();
    // The loaded scene runs before the kept one, as for any frame.
    std::vector<std::string> expected = {"built",        "other.Awake",      "other.OnEnable", "app.Awake",
                                         "app.OnEnable", "other.Start",      "app.Start",      "other.Update",
                                         "app.Update",   "other.LateUpdate", "app.LateUpdate"};
    EXPECT_EQ(calls, expected);
    EXPECT_NE(scenes.PersistentScene()->Find("App"), nullptr);
}

TEST_F(Lifecycle, ComponentAddedAtRuntimeStartsNextFrame) {
    GameObject* object = scene->CreateGameObject("A");
    object->AddComponent<Recorder>("a");
    // Outside a scene build, AddComponent itself runs Awake and OnEnable before it returns. Start
    // is left to the next frame, where it comes just ahead of the first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndChildrenFollowParent) {
    GameObject* parent = scene->CreateGameObject("P");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("C");
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty());
    // The child's own flag is still set; only its parent keeps it from being active in the
    // hierarchy, and that is enough to hold back Awake.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake runs once in a component's life, so switching the parent off and on again repeats only
    // OnDisable and OnEnable.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwakeButNeitherEnabledNorUpdated) {
    GameObject* object = scene->CreateGameObject("A");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>("a");
    // Disabled while the object is still inactive, so the component wakes without ever having been
    // enabled.
    recorder->SetEnabled(false);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
    calls.clear();
    recorder->SetEnabled(true);
    Frame();
    // Start was held back along with the updates and runs on the first frame after enabling, not
    // on the first frame after Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    GameObject* parent = scene->CreateGameObject("P");
    parent->AddComponent<Recorder>("p");
    parent->CreateChild("C")->AddComponent<Recorder>("c");
    Frame();
    calls.clear();
    // The token expires when the object is really freed, so it tells an object that is only marked
    // for destruction from one that is gone.
    auto token = parent->LifeToken();
    GameObject::Destroy(parent);
    EXPECT_FALSE(token.expired());
    EXPECT_EQ(scene->ObjectCount(), 2u);
    Frame();
    // A doomed object still gets its full last frame. OnDisable then goes from parent to child,
    // but OnDestroy goes from child to parent, so a parent is still there while its children are
    // torn down.
    std::vector<std::string> expected = {"p.Update",    "c.Update",    "p.LateUpdate", "c.LateUpdate",
                                         "p.OnDisable", "c.OnDisable", "c.OnDestroy",  "p.OnDestroy"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(Lifecycle, SelfDestroyInUpdateAndComponentDestroy) {
    // Asks for its own destruction while the updates are running. The object must survive until
    // they are over, or the frame would go on with a freed component.
    struct SelfDestroyer : Component {
        void Update() override { GameObject::Destroy(gameObject()); }
    };
    GameObject* a = scene->CreateGameObject("A");
    a->AddComponent<SelfDestroyer>();
    GameObject* b = scene->CreateGameObject("B");
    auto* recorder = b->AddComponent<Recorder>("b");
    Frame();
    EXPECT_EQ(scene->ObjectCount(), 1u);
    calls.clear();
    // Given a component instead of an object, Destroy removes just that component at the end of
    // the frame, after a last update. The object stays, so the lookup below finds it without a
    // recorder.
    GameObject::Destroy(recorder);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(b->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, FocusAndQuitReachActiveObjectsIncludingDisabledComponents) {
    GameObject* a = scene->CreateGameObject("A");
    // Being disabled blocks updates but not application events; what counts for those is that the
    // object is active.
    a->AddComponent<Recorder>("a")->SetEnabled(false);
    GameObject* kept = scene->CreateGameObject("Kept");
    kept->AddComponent<Recorder>("kept");
    GameObject::DontDestroyOnLoad(kept);
    calls.clear();
    scenes.SendApplicationFocus(false);
    scenes.SendApplicationQuit();
    // Each event goes through the active scene before the persistent one, and the focus event
    // reaches both objects before quit is sent.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.FocusLost", "kept.FocusLost", "a.Quit", "kept.Quit"}));
}

TEST_F(Lifecycle, AsyncLoadHoldsActivationReportsProgressAndKeepsPersistentObjects) {
    GameObject* kept = scene->CreateGameObject("Kept");
    kept->AddComponent<Recorder>("kept");
    GameObject::DontDestroyOnLoad(kept);
    scene->CreateGameObject("Old")->AddComponent<Recorder>("old");
    scenes.RegisterScene("Next", [](Scene& s) { s.CreateGameObject("New")->AddComponent<Recorder>("new"); });
    std::vector<std::string> loaded;
    auto connection = SceneManager::OnSceneLoaded().Subscribe([&](Scene* s) { loaded.push_back(s->Name()); });

    auto operation = scenes.LoadSceneAsync("Next");
    // Holds the finished load back. Five frames are then more than enough to load, yet progress
    // stops at 0.9, the old scene stays and no loaded event is sent.
    operation->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(loaded.empty());

    calls.clear();
    operation->SetAllowSceneActivation(true);
    // Activation takes place inside a frame, so the permission given above has no visible effect
    // until this one has run.
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Next"}));
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Next");
    EXPECT_NE(scenes.ActiveScene()->Find("New"), nullptr);
    EXPECT_EQ(scenes.PersistentScene()->Find("Kept"), kept);
    // The recorders of New and Kept; the one on Old went with its scene.
    EXPECT_EQ(scenes.FindObjectsOfType<Recorder>().size(), 2u);
    // The old scene went away with its callbacks; the kept object was left alone.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "old.OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "kept.OnDisable"), calls.end());
}

TEST_F(Lifecycle, LoadingAnUnknownSceneFailsAtOnce) {
    auto operation = scenes.LoadSceneAsync("Nowhere");
    // A failed operation also counts as done, so code that waits for the end does not hang and has
    // to ask Failed for the outcome. The current scene stays active.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Failed());
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Test");
}
