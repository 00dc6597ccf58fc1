/*
 * Builds small hierarchies in a test scene and checks local against world values, reparenting,
 * Euler angles, sibling order and active state. Tests set values through one side, local or world,
 * and read them back through the other, so both directions of the conversion are covered. Expected
 * numbers follow from applying scale, then rotation, then position.
 */
#include <gtest/gtest.h>

#include "CoreTestWorld.h"

using namespace engine;

namespace {
// The tolerance absorbs float rounding from the rotations; separate checks show which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
struct Transforms : CoreTestWorld {};
} // namespace

TEST_F(Transforms, WorldValuesComposeThroughParents) {
    Transform* parent = scene->CreateGameObject("P")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = parent->gameObject()->CreateChild("C")->transform();
    child->SetLocalPosition({1, 0, 0});
    // (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about Z to (0, 2, 0), then moved by 10
    // along X.
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->Position()), {1, 0, 0});

    // The way back: minus the parent's position gives (0, 4, 0), turned back (4, 0, 0), halved (2,
    // 0, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->LocalPosition(), {2, 0, 0});
    // The child keeps its local (2, 0, 0), so its world position follows the parent.
    parent->SetLocalPosition({0, 0, 0});
    ExpectNear(child->Position(), {0, 4, 0});
}

TEST_F(Transforms, ReparentingKeepsWorldOrLocalValues) {
    Transform* a = scene->CreateGameObject("A")->transform();
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({2, 2, 1});
    Transform* b = scene->CreateGameObject("B")->transform();
    b->SetLocalPosition({1, 1, 0});

    // Passing true keeps the world values and recomputes the local ones: (1 - 5) / 2 = -2, and
    // scale 1 / 2 = 0.5.
    b->SetParent(a, true);
    ExpectNear(b->Position(), {1, 1, 0});
    ExpectNear(b->LocalPosition(), {-2, -2, 0});
    ExpectNear(b->LocalScale(), {0.5f, 0.5f, 1});

    // Passing false keeps the local values, so (-2, -2, 0) now counts as the world position; back
    // under a it gives 5 + 2 * -2 = 1.
    b->SetParent(nullptr, false);
    ExpectNear(b->Position(), {-2, -2, 0});
    b->SetParent(a, false);
    ExpectNear(b->Position(), {1, 1, 0});
}

TEST_F(Transforms, EulerAnglesRoundTripAboutEveryAxis) {
    Transform* t = scene->CreateGameObject("T")->transform();
    // Angles must come back in the 0 to 360 form: 350 may not return as -10.
    const Vector3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 0, 0}, {0, 0, 270}, {10, 20, 30}, {350, 45, 5}};
    for (Vector3 angles : cases) {
        t->SetLocalEulerAngles(angles);
        ExpectNear(t->LocalEulerAngles(), angles);
    }
    t->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(t->TransformDirection({1, 0, 0}), {-1, 0, 0});
}

TEST_F(Transforms, SiblingOrderFindAndCycleGuard) {
    GameObject* root = scene->CreateGameObject("Root");
    Transform* first = root->CreateChild("First")->transform();
    Transform* second = root->CreateChild("Second")->transform();
    second->gameObject()->CreateChild("Leaf");
    second->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), second);
    EXPECT_EQ(first->GetSiblingIndex(), 1);
    first->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), first);
    EXPECT_NE(scene->Find("Root/Second/Leaf"), nullptr);
    EXPECT_EQ(scene->Find("Root/Missing"), nullptr);

    root->transform()->SetParent(second); // would be a cycle: refused
    EXPECT_EQ(root->transform()->Parent(), nullptr);
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDisablesTheChild) {
    GameObject* hidden = scene->CreateGameObject("Hidden");
    hidden->SetActive(false);
    GameObject* child = scene->CreateGameObject("Child");
    // The child's own active flag is not touched here; its state in the hierarchy follows the
    // parent and returns once it is detached.
    child->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->ActiveInHierarchy());
}
