/*
 * Checks a banner that stays hidden, with its animator off, until it is prepared, and a coroutine
 * wait that ends when the animator reaches a named state. A small controller written as JSON
 * supplies the states, so the tests depend on no asset. Calls go in the order Prepare(), Show(),
 * then frames: the first switches the parts on, the second asks for the transition, and the
 * animator carries it out as frames pass.
 */
#include "UIWorld.h"

#include <memory>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorJson.h"
#include "ui/SimpleShowHideAnimatorState.h"
#include "ui/UIShowHideBehaviour.h"
#include "ui/WaitForAnimatorState.h"

using namespace engine;

namespace {

// Start --Show--> Show (0.5 s) --> Loop, as the game-over banner is authored.
constexpr const char* BANNER = R"({
  "parameters": [{"name": "Show", "type": "trigger"}],
  "defaultState": "Start",
  "states": [
    {"name": "Start"},
    {"name": "Show", "clip": {"length": 0.5, "tracks": []}},
    {"name": "Loop", "clip": {"length": 1, "loop": true, "tracks": []}}
  ],
  "transitions": [
    {"from": "Start", "to": "Show", "conditions": [{"parameter": "Show"}]},
    {"from": "Show", "to": "Loop", "exitTime": 1}
  ]
})";

// Waits for the banner's loop state, as the game-over sequence does.
class BannerWaiter : public Component {
public:
    Animator* animator = nullptr;
    // Set once the wait returns, for whatever reason; it does not by itself prove that the loop
    // state was reached.
    bool reached = false;
    long reachedFrame = -1;
    // The wait begins with the waiter's first frame, not when the component is added.
    void Start() override { StartRoutine(Wait()); }
    Routine Wait() {
        co_await WaitForAnimatorState(animator, StateName(SimpleShowHideAnimatorState::Loop));
        reached = true;
        reachedFrame = Time::FrameCount();
    }
};

} // namespace

struct ShowHideAnimatorTest : UIWorld {
    Animator* animator = nullptr;
    GameObject* root = nullptr;
    UIShowHideBehaviour* banner = nullptr;

    void SetUp() override {
        UIWorld::SetUp();
        std::string problem;
        std::shared_ptr<AnimatorController> controller = AnimatorJson::ReadController(BANNER, problem);
        // A controller that fails to parse ends the set-up here and prints the reader's message.
        ASSERT_TRUE(controller) << problem;
        GameObject* object = MakeInactive("GameOverBanner");
        // A separate child, so the banner can switch its visuals off while its own object stays
        // active.
        root = object->CreateChild("Root");
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        banner = object->AddComponent<UIShowHideBehaviour>();
        banner->uiRoot = root;
        banner->animator = animator;
        object->SetActive(true);
    }
};

TEST_F(ShowHideAnimatorTest, HiddenAndStillUntilPreparedThenShown) {
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(root->ActiveSelf());
    banner->Prepare();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(animator->IsInState("Start"));
    banner->Show();
    // Show() only requests the change; the animator leaves "Start" when it next updates.
    Frame();
    EXPECT_TRUE(animator->IsInState("Show"));
}

TEST_F(ShowHideAnimatorTest, WaitEndsInTheFrameTheLoopStateIsReached) {
    auto* waiter = scene->CreateGameObject("Waiter")->AddComponent<BannerWaiter>();
    waiter->animator = animator;
    banner->Prepare();
    banner->Show();
    Frames(4); // 0.4 s: still showing
    EXPECT_FALSE(waiter->reached);
    // 0.7 s in total. The "Show" clip lasts 0.5 s and its exit time of 1 means the whole clip, so
    // "Loop" has begun by now.
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Loop"));
    EXPECT_TRUE(waiter->reached);
}

TEST_F(ShowHideAnimatorTest, WaitOnAnAnimatorThatGoesAwayEnds) {
    auto* waiter = scene->CreateGameObject("Waiter")->AddComponent<BannerWaiter>();
    waiter->animator = animator;
    // Gives the waiter its Start(), so the coroutine is already waiting when the animator is
    // destroyed.
    Frame();
    GameObject::Destroy(banner->gameObject());
    Frames(2);
    // The banner was never prepared or shown, so the loop state was out of reach and the wait can
    // have ended only because the animator went.
    EXPECT_TRUE(waiter->reached);
}
