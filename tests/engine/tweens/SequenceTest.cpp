/*
 * Exercises sequences, which place tweens, intervals, callbacks and other sequences on one
 * timeline and play them as a unit. Tests build the timeline first, because additions after the
 * start are refused, then step frames and compare the floats a and b and the log of callback
 * names. They cover layout, looping, completing, killing, delays and nesting, and end with changes
 * made from inside callbacks and the release of a finished sequence. Times and frame lengths are
 * chosen so that expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

struct SequenceTest : TweenFixture {
    float a = 0.0f;
    float b = 0.0f;
    Events events;

    // Several tweens made here may share the field a in one sequence. Each reads its start value
    // when it first plays, so a later one continues from wherever the earlier one left off.
    ValueTweenPtr<float> TweenA(float end, float duration) {
        auto tween = Tweens::To([this] { return a; }, [this](float v) { a = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    ValueTweenPtr<float> TweenB(float end, float duration) {
        auto tween = Tweens::To([this] { return b; }, [this](float v) { b = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    Tween::Callback Note(std::string name) {
        // The name is captured by value, since the callback runs long after Note has returned.
        return [this, name] { events.push_back(name); };
    }
};

} // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenA(1.0f, 1.0f))   // a: 0 - 1
        .Join(TweenB(2.0f, 2.0f))           // b: 0 - 2
        .AppendInterval(0.5f)               // the end moves to 2.5
        .Append(TweenA(0.0f, 1.0f))         // a back: 2.5 - 3.5
        .Insert(3.0f, TweenB(0.0f, 1.0f));  // b back: 3 - 4
    // The last insert starts at 3 and lasts 1, so it stretches the sequence past the appended end
    // at 3.5.
    EXPECT_FLOAT_EQ(sequence->Duration(), 4.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u) << "the nested tweens belong to the sequence";

    struct Step {
        float dt, a, b;
    };
    // Each row gives a frame length, not a time; the trailing comments hold the running total. At
    // 3.5, a has finished its way back while b is halfway from 2 to 0.
    const Step steps[] = {
        {0.5f, 0.5f, 0.5f}, // 0.5
        {1.0f, 1.0f, 1.5f}, // 1.5
        {1.0f, 1.0f, 2.0f}, // 2.5: the second move of a starts where the first ended
        {0.5f, 0.5f, 2.0f}, // 3.0
        {0.5f, 0.0f, 1.0f}, // 3.5
        {0.5f, 0.0f, 0.0f}, // 4.0
    };
    for (const Step& step : steps) {
        Frame(step.dt);
        EXPECT_FLOAT_EQ(a, step.a) << sequence->Elapsed();
        EXPECT_FLOAT_EQ(b, step.b) << sequence->Elapsed();
    }
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    auto sequence = Tweens::NewSequence();
    // The prepended second moves the tween to 1 - 2 and the callback from 0.5 to 1.5, though both
    // were added before it.
    sequence->Append(TweenA(1.0f, 1.0f)).InsertCallback(0.5f, Note("half")).PrependInterval(1.0f);
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    Frame(1.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_TRUE(events.empty());
    // Lands exactly on 1.5: a callback runs when its time is reached, not only once it is passed.
    Frame(0.25f);
    EXPECT_EQ(events, (Events{"half"}));
}

TEST_F(SequenceTest, CallbacksRunOnceInTimeOrderThenCompletion) {
    auto sequence = Tweens::NewSequence();
    sequence->AppendCallback(Note("begin"))
        .Append(TweenA(1.0f, 1.0f))
        .InsertCallback(0.75f, Note("three quarters"))
        .InsertCallback(0.25f, Note("quarter"))
        .AppendCallback(Note("end"));
    sequence->OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame(0.1f);
    EXPECT_EQ(events, (Events{"begin"}));
    Frame(0.1f);
    EXPECT_EQ(events, (Events{"begin"}));
    Frame(5.0f); // one long frame passes the rest, in time order
    EXPECT_EQ(events, (Events{"begin", "quarter", "three quarters", "end", "complete", "kill"}));
}

TEST_F(SequenceTest, CompleteRunsEveryCallbackNotYetRunAndEndsEveryTween) {
    bool innerCompleted = false;
    auto sequence = Tweens::NewSequence();
    auto inner = TweenB(4.0f, 1.0f);
    inner->OnComplete([&] { innerCompleted = true; });
    sequence->Append(TweenA(1.0f, 1.0f))
        .InsertCallback(0.2f, Note("early"))
        .InsertCallback(1.5f, Note("late"))
        .Insert(1.0f, inner)
        .AppendInterval(1.0f);
    sequence->OnComplete(Note("complete"));
    Frame(0.5f);
    EXPECT_EQ(events, (Events{"early"}));
    // At 0.5 the inner tween has not begun, so completing must start it, take b to 4 and run its
    // own OnComplete, besides running the late callback.
    sequence->Complete();
    EXPECT_EQ(events, (Events{"early", "late", "complete"})) << "no callback runs twice";
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_TRUE(innerCompleted);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, KillRunsNoPendingCallbackAndLeavesValuesWhereTheyAre) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenA(1.0f, 1.0f)).InsertCallback(0.8f, Note("late"));
    sequence->OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame(0.5f);
    sequence->Kill();
    // Steps well beyond the callback's time and the end of the tween, to show that nothing wakes
    // up after the kill.
    Frames(3, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(events, (Events{"kill"}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEveryLoop) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenA(2.0f, 1.0f)).InsertCallback(0.5f, Note("mid"));
    sequence->SetLoops(3, LoopType::Restart);
    // One full loop and a quarter of the second: a quarter of the way from 0 to 2 is 0.5. Had the
    // second loop started from the current value 2, a would still be 2.
    Frame(1.25f);
    EXPECT_FLOAT_EQ(a, 0.5f) << "the nested tween restarts from its first start value";
    Frames(7, 0.25f); // 3.0
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(events, (Events{"mid", "mid", "mid"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsWithoutCallbacks) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenA(1.0f, 1.0f)).Append(TweenB(1.0f, 1.0f)).InsertCallback(1.0f, Note("between"));
    sequence->SetLoops(2, LoopType::Yoyo);
    Frame(2.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // At 2.5 s the timeline position is 1.5, as the second pass runs from 2 back to 0.
    Frame(0.5f); // backwards: b rewinds first
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(a, 1.0f);
    // The position goes from 1.5 to 0.5 and crosses the callback at 1, which must stay silent on
    // the way back.
    Frame(1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frame(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(events, (Events{"between"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, InfinitePunchLoopLikeTheTicketButton) {
    // punch, half punch, 2-second pause, looping forever
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenA(1.0f, 0.5f)).Append(TweenA(0.5f, 0.5f)).AppendInterval(2.0f);
    sequence->SetLoops(-1);
    // Quarters are exact in binary floating point, so the twelve steps add up to 3 without
    // rounding and the loop boundary is hit precisely.
    Frames(12, 0.25f); // exactly 3 s: one loop done, the next begun at 0
    EXPECT_EQ(sequence->CompletedLoops(), 1);
    Frame(0.25f);
    // Half of the first 0.5 s tween, from 0 to 1. Starting the new loop from the leftover 0.5
    // would give 0.75 instead.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(sequence->IsPlaying());
}

TEST_F(SequenceTest, NestedTweensRefuseControlAndLateAdditions) {
    auto sequence = Tweens::NewSequence();
    auto inner = TweenA(1.0f, 1.0f);
    sequence->Append(inner);
    inner->Kill();
    EXPECT_TRUE(inner->IsActive()) << "a nested tween is controlled through its sequence";
    Frame(0.5f);
    sequence->Append(TweenB(1.0f, 1.0f)); // started: refused
    EXPECT_EQ(sequence->ItemCount(), 1u);
    // Killing the sequence is what finally ends the inner tween, which ignored its own Kill above.
    sequence->Kill();
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::DelayedCall(1.0f, [&] { ++calls; });
    // The last argument makes this call follow unscaled time. Adding 10 instead of 1 shows in the
    // total which of the two calls ran.
    Tweens::DelayedCall(1.0f, [&] { calls += 10; }, true);
    Frames(3, 0.25f, 0.0f);
    // Completes four frames of 0.25 s in which scaled time stood still, so only the unscaled
    // second has passed.
    Frame(0.25f, 0.0f);
    EXPECT_EQ(calls, 10) << "only the unscaled call ran";
    // Two scaled seconds let the first call run; a total of 11 also shows that neither call
    // repeated.
    Frames(8, 0.25f);
    EXPECT_EQ(calls, 11);
}

TEST_F(SequenceTest, StaggeredChildrenWithDelaysCompletedAtOnce) {
    // A layout group's hide: child i moves at i * 0.1 and fades with a start delay of i * 0.1;
    // asked to be immediate, the whole sequence completes before its first update.
    float moves[3] = {0, 0, 0};
    float fades[3] = {1, 1, 1};
    auto sequence = Tweens::NewSequence();
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because it changes with each pass, while the arrays are
        // captured by reference and outlive the sequence's use of them.
        sequence->Insert(i * 0.1f, Tweens::To([&, i] { return moves[i]; }, [&, i](float v) { moves[i] = v; }, 5.0f, 0.3f));
        sequence->Insert(0.0f, Tweens::To([&, i] { return fades[i]; }, [&, i](float v) { fades[i] = v; }, 0.0f, 0.3f)
                                   ->SetDelay(i * 0.1f));
    }
    // The last child ends at 0.2 + 0.3 in both ways of staggering, so a nested tween's start delay
    // counts towards the sequence's length.
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
    sequence->OnComplete(Note("hidden"));
    sequence->Complete();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(moves[i], 5.0f);
        EXPECT_EQ(fades[i], 0.0f);
    }
    EXPECT_EQ(events, (Events{"hidden"}));
}

TEST_F(SequenceTest, StaggeredDelaysPlayInOrder) {
    float fades[2] = {1, 1};
    auto sequence = Tweens::NewSequence();
    for (int i = 0; i < 2; ++i) {
        sequence->Insert(0.0f, Tweens::To([&, i] { return fades[i]; }, [&, i](float v) { fades[i] = v; }, 0.0f, 1.0f)
                                   ->SetEase(Ease::Linear)
                                   .SetDelay(i * 0.5f));
    }
    Frame(0.5f);
    // The second tween's delay is just over at 0.5 s, so it still shows its start value while the
    // first is halfway.
    EXPECT_FLOAT_EQ(fades[0], 0.5f);
    EXPECT_EQ(fades[1], 1.0f);
    Frame(0.5f);
    EXPECT_EQ(fades[0], 0.0f);
    EXPECT_FLOAT_EQ(fades[1], 0.5f);
}

TEST_F(SequenceTest, SequencesNestInsideSequences) {
    // Built directly instead of through Tweens::NewSequence, then handed to the outer sequence,
    // which plays it from 0.5 to 1.5.
    auto inner = std::make_shared<Sequence>();
    inner->Append(TweenA(1.0f, 1.0f)).AppendCallback(Note("inner done"));
    auto outer = Tweens::NewSequence();
    outer->AppendInterval(0.5f).Append(inner).Append(TweenB(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(outer->Duration(), 2.5f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Reaches 2.0, crossing the inner sequence's end. Its callback runs once, and b has already
    // used the remaining half second.
    Frame(1.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(events, (Events{"inner done"}));
}

TEST_F(SequenceTest, KillAllFromACallbackDuringAnUpdate) {
    auto other = TweenA(1.0f, 1.0f);
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.5f).AppendCallback([] { TweenManager::KillAll(); }).Append(TweenB(1.0f, 1.0f));
    // This frame passes the callback at 0.5 with 0.25 s left over, which would move b to 0.25 if
    // the step went on after the kill.
    Frame(0.75f);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(b, 0.0f) << "the rest of the killed sequence's step is skipped";
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ACallbackHoldingItsOwnSequenceDoesNotLeakIt) {
    std::weak_ptr<Sequence> watch;
    {
        auto sequence = Tweens::NewSequence();
        // The sequence owns a callback that in turn owns the sequence, a cycle that shared
        // pointers cannot free by themselves. The callbacks have to be dropped when the sequence
        // ends.
        sequence->Append(TweenA(1.0f, 1.0f)).AppendCallback([sequence] { sequence->ItemCount(); });
        sequence->OnComplete([sequence] {});
        watch = sequence;
    }
    // The block above released the test's own pointer, so after the end only a leftover callback
    // could keep the sequence alive.
    Frame(2.0f);
    EXPECT_TRUE(watch.expired());
}
