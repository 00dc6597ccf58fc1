/*
 * Checks that a tween stops by itself when its target's life ends, without touching the target or
 * running callbacks. A probe counts accesses made after its death, and the fixture logs the
 * callbacks of the probe's tween. The tests cover death during play, before the start and inside a
 * sequence, as well as real destruction of a game object and killing by game object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransformFixture.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

// An object whose life can end while its memory stays readable, so the test can count
// every access a tween makes after the end.
struct Probe : Component {
    float value = 0.0f;
    int accessesAfterDeath = 0;
    float Get() {
        if (IsDestroyed()) ++accessesAfterDeath;
        return value;
    }
    void Set(float v) {
        if (IsDestroyed()) ++accessesAfterDeath;
        value = v;
    }
    // Ends the life but not the storage, so a late access is counted and does not read freed
    // memory.
    void Die() { ExpireLife(); }
};

struct TargetTest : TransformFixture {
    std::vector<std::string> events;

    ValueTweenPtr<float> ProbeTween(Probe& probe) {
        // The lambdas hold a bare reference to the probe and cannot tell whether it is alive.
        // Passing the probe as target ties the tween to its life.
        auto tween = Tweens::To([&probe] { return probe.Get(); }, [&probe](float v) { probe.Set(v); }, 1.0f, 1.0f,
                                &probe);
        tween->OnUpdate([this] { events.push_back("update"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
        return tween;
    }
};

} // namespace

TEST_F(TargetTest, ATweenOfADeadObjectNeverTouchesIt) {
    Probe probe;
    auto tween = ProbeTween(probe);
    Frame(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"update"}));
    probe.Die();
    Frame(0.25f);
    // Ending the tween by hand, or through the manager below, must be as silent as the frame
    // before.
    tween->Complete();
    TweenManager::KillAll(true);
    EXPECT_EQ(probe.accessesAfterDeath, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"update"})) << "no callback of any kind after the death";
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TargetTest, DestroyingAGameObjectStopsTheTweensOfItsTransformAndComponents) {
    GameObject* object = scene->CreateGameObject("Figure");
    Probe* probe = object->AddComponent<Probe>();
    auto fade = ProbeTween(*probe);
    auto move = Tweens::Move(*object->transform(), {5, 0, 0}, 1.0f);
    Frame(0.5f);
    GameObject::Destroy(object);
    // Destroy alone leaves the object to be removed here. From this point the object and probe
    // pointers dangle, so the test uses only the tween handles and the log.
    scenes.ProcessDestroys(); // the memory is gone: any access would be a use after free
    Frame(0.5f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"update"}));
}

TEST_F(TargetTest, EndingTweensWhoseTargetDiedBeforeTheyStartedRunsNothing) {
    Probe probe;
    auto completed = ProbeTween(probe);
    auto killed = ProbeTween(probe);
    // No frame has run, so neither tween has read its start value; ending them now must not fetch
    // it from the dead probe.
    probe.Die();
    completed->Complete();
    killed->Kill();
    TweenManager::KillAll(true);
    EXPECT_TRUE(events.empty()) << "not even OnKill";
    EXPECT_EQ(probe.accessesAfterDeath, 0);
    EXPECT_FALSE(completed->IsActive());
    EXPECT_FALSE(killed->IsActive());
}

TEST_F(TargetTest, ASequencePlaysOnWhenOneOfItsTargetsDies) {
    Transform& stays = Make("Stays");
    Probe probe;
    int done = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(*ProbeTween(probe)).Join(Tweens::LocalMoveX(stays, 2.0f, 1.0f)->SetEase(Ease::Linear));
    sequence->OnComplete([&] { ++done; });
    Frame(0.25f);
    probe.Die();
    // Brings the total to one second. The live tween reaches 2 and the sequence still reports
    // completion, though its other tween fell silent at 0.25 s.
    Frames(3, 0.25f);
    EXPECT_EQ(stays.LocalPosition().x, 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(probe.accessesAfterDeath, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"update"})) << "the dead target's tween runs no callback";
}

TEST_F(TargetTest, KillByGameObjectEndsTheTweensOfItsComponents) {
    GameObject* object = scene->CreateGameObject("Panel");
    Probe* probe = object->AddComponent<Probe>();
    auto scale = Tweens::Scale(*object->transform(), 2.0f, 1.0f);
    auto fade = ProbeTween(*probe);
    Transform& other = Make("Other");
    auto untouched = Tweens::Scale(other, 2.0f, 1.0f);
    EXPECT_TRUE(TweenManager::IsTweening(object));
    // Neither tween targets the game object itself: one has its transform as target, the other its
    // probe. Both count as belonging to it, while the transform of another object does not.
    EXPECT_EQ(TweenManager::Kill(object), 2);
    EXPECT_FALSE(scale->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(untouched->IsActive());
    // The scale tween has no callbacks, so the single entry comes from the probe's tween, and the
    // missing "complete" shows that Kill does not complete by default.
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}
