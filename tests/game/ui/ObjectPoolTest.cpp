/*
 * Checks how an object pool hands out, takes back and forgets copies. The template function builds
 * inactive, numbered copies and counts them, which lets the tests tell a reused copy from a new
 * one. Copies return to the pool by being deactivated, either directly or a frame after Recycle.
 */
#include "UIWorld.h"

#include "support/LogCapture.h"
#include "ui/ObjectPool.h"
#include "ui/Poolable.h"
#include "ui/UIDialog_Notice.h"

using namespace engine;

struct ObjectPoolTest : UIWorld {
    ObjectPool* pool = nullptr;
    int built = 0;

    void SetUp() override {
        UIWorld::SetUp();
        pool = scene->CreateGameObject("Pool")->AddComponent<ObjectPool>();
        pool->templateObject = [this](Transform* parent) {
            GameObject* copy = parent->gameObject()->CreateChild("Copy" + std::to_string(built++));
            copy->SetActive(false);
            copy->AddComponent<RectTransform>();
            return copy;
        };
    }
    Poolable* TakeOne() { return pool->Take<Poolable>(); }
};

TEST_F(ObjectPoolTest, ReusesTheMostRecentlyFreedCopyFirst) {
    Poolable* a = TakeOne();
    Poolable* b = TakeOne();
    Poolable* c = TakeOne();
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool->InUseCount(), 3u);
    // Freed as a, c, b, they must come back as b, c, a. That differs from both the build order and
    // its reverse, so neither can pass by accident.
    for (Poolable* copy : {a, c, b}) copy->gameObject()->SetActive(false);
    EXPECT_EQ(pool->FreeCount(), 3u);

    EXPECT_EQ(TakeOne(), b);
    EXPECT_EQ(TakeOne(), c);
    EXPECT_EQ(TakeOne(), a);
    EXPECT_EQ(built, 3) << "no copy was made while free ones were there";
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    // Numbering starts at 0 and three copies exist, so the fourth is Copy3.
    EXPECT_EQ(TakeOne()->gameObject()->Name(), "Copy3");
}

TEST_F(ObjectPoolTest, RecycleDeactivatesOneFrameLater) {
    Poolable* copy = TakeOne();
    int recycled = 0;
    Connection onRecycle = copy->OnRecycle.Subscribe([&] { ++recycled; });
    copy->Recycle();
    EXPECT_TRUE(copy->gameObject()->ActiveSelf());
    Frame();
    EXPECT_FALSE(copy->gameObject()->ActiveSelf());
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_EQ(pool->InUseCount(), 0u);
}

TEST_F(ObjectPoolTest, ForgetsCopiesDestroyedBySomeoneElse) {
    Poolable* kept = TakeOne();
    Poolable* lost = TakeOne();
    // Kept is freed last and would be handed out next. Once it is destroyed, the pool must drop it
    // and return lost.
    lost->gameObject()->SetActive(false);
    kept->gameObject()->SetActive(false);
    GameObject::Destroy(kept->gameObject());
    Frame();
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_EQ(TakeOne(), lost);
}

TEST_F(ObjectPoolTest, ATemplateWithoutTheComponentIsLogged) {
    testing_support::LogCapture log;
    // The template adds no notice component, so Take gives null and logs one warning.
    EXPECT_EQ(pool->Take<UIDialog_Notice>(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}
