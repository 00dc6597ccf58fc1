/*
 * Builds object trees from prefab functions and checks when their components wake, where the
 * copies are placed and how a replaced transform is handled. Each Part notes on waking whether its
 * sibling Face can already be found, which shows whether waking waited for the complete tree.
 * Prefabs can be made directly or through the global registry, which the fixture clears after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestWorld.h"
#include "engine/core/Prefab.h"

using namespace engine;

namespace {

std::vector<std::string> woken;

// Wakes reporting whether its sibling part already exists, as wiring in Awake needs.
class Part : public Component {
public:
    void Awake() override {
        // Logs "Body+face" when the parent already has a Face child, and plain "Body" when it does
        // not or when there is no parent.
        woken.push_back(gameObject()->Name() + (transform()->Parent() && transform()->Parent()->Find("Face") ? "+face" : ""));
    }
};

struct Prefabs : CoreTestWorld {
    void SetUp() override {
        CoreTestWorld::SetUp();
        woken.clear();
    }
    void TearDown() override {
        PrefabRegistry::Clear();
        CoreTestWorld::TearDown();
    }
};

void BuildFigure(GameObject& root) {
    // Body comes before Face on purpose: if it woke as soon as it was added, it would be logged
    // without its sibling.
    root.CreateChild("Body")->AddComponent<Part>();
    root.CreateChild("Face")->AddComponent<Part>();
}

} // namespace

TEST_F(Prefabs, CopiesWakeOnlyOnceTheWholeTreeIsBuilt) {
    Prefab figure("Figure", BuildFigure);
    GameObject* a = figure.Instantiate(*scene, nullptr, {3.0f, 1.0f, 0.0f});
    GameObject* b = figure.Instantiate(*scene);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->Name(), "Figure");
    EXPECT_EQ(a->transform()->Position(), (Vector3{3.0f, 1.0f, 0.0f}));
    EXPECT_EQ(woken, (std::vector<std::string>{"Body+face", "Face+face", "Body+face", "Face+face"}));
    EXPECT_TRUE(a->ActiveInHierarchy());
}

TEST_F(Prefabs, InactivePrefabsStayAsleepUntilShown) {
    // The last argument makes copies start inactive, so their parts wake only when the copy is
    // shown.
    auto prefab = PrefabRegistry::Register("Hidden", BuildFigure, false);
    EXPECT_EQ(PrefabRegistry::Find("Hidden"), prefab);
    EXPECT_EQ(PrefabRegistry::Find("Missing"), nullptr);
    GameObject* parent = scene->CreateGameObject("Root");
    parent->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    GameObject* copy = prefab->Instantiate(*parent->transform());
    EXPECT_EQ(copy->transform()->Parent(), parent->transform());
    // Placed relative to the parent: the local position is zero although the parent stands at x =
    // 5.
    EXPECT_EQ(copy->transform()->LocalPosition(), Vector3{});
    EXPECT_TRUE(woken.empty());
    copy->SetActive(true);
    EXPECT_EQ(woken.size(), 2u);
}

// A rect-transform-like replacement on a live object: the old transform must leave the
// frame's lists (this once left a freed transform in the update list).
namespace {
class WideTransform : public Transform {};
} // namespace

TEST_F(Prefabs, ReplacingTheTransformOfALiveObjectKeepsFramesSafe) {
    GameObject* object = scene->CreateGameObject("Live");
    object->AddComponent<Part>();
    GameObject* child = object->CreateChild("Face");
    // Adding a component derived from Transform replaces the existing one. The object and its
    // child must both point to the new transform, since the old one is gone.
    auto* replacement = object->AddComponent<WideTransform>();
    EXPECT_EQ(object->transform(), replacement);
    EXPECT_EQ(child->transform()->Parent(), replacement);
    // Two frames run over the update lists, which would reach the old transform if it were still
    // listed.
    Frame();
    Frame();
    EXPECT_TRUE(object->ActiveInHierarchy());
}

namespace {
// Parks itself when it wakes, as presenters do.
class Parker : public Component {
public:
    void Awake() override { transform()->SetLocalPosition({0.0f, -30.0f, 0.0f}); }
};
} // namespace

TEST_F(Prefabs, AwakeMayMoveTheCopyFromWhereItWasPlaced) {
    Prefab parked("Parked", [](GameObject& root) { root.AddComponent<Parker>(); });
    GameObject* parent = scene->CreateGameObject("Parent");
    parent->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    // The copy is placed first and woken afterwards. In the other order the placement would
    // overwrite the -30 set in Awake. With a parent the value is local, so the parent's height of
    // 2 does not show in it.
    EXPECT_EQ(parked.Instantiate(*parent->transform())->transform()->LocalPosition(), (Vector3{0.0f, -30.0f, 0.0f}));
    EXPECT_EQ(parked.Instantiate(*scene)->transform()->Position(), (Vector3{0.0f, -30.0f, 0.0f}));
}
