/*
 * Checks the time arithmetic behind playback: sampling a track's keys, collecting the cues between
 * two play times, and turning play time into clip time. Tracks and clips are built directly in
 * code, so no animator, scene or JSON takes part and a failure here points at the arithmetic
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimationTrack.h"

using namespace engine;

namespace {

// Two keys share time 1, so x climbs from 0 to 100, jumps to 200 and falls back to 0 at time 3.
// The second component tells apart mistakes that mix up the two numbers.
AnimationTrack Track(AnimationInterpolation mode) {
    AnimationTrack track;
    track.components = 2;
    track.interpolation = mode;
    track.keys = {{0.0f, {0, 10}}, {1.0f, {100, 20}}, {1.0f, {200, 30}}, {3.0f, {0, 30}}};
    return track;
}

struct SampleCase {
    AnimationInterpolation mode;
    bool discrete;
    float time;
    float x;
    float y;
};

} // namespace

TEST(AnimationTrackTest, SamplesKeysByInterpolation) {
    // Linear at 2.0 is halfway between the keys at 1 and 3, so x is 100. Step at 2.9 still holds
    // the key at 1, and of the two there the later one counts. Smooth at 0.25 has the weight
    // 0.1875 - 0.03125 = 0.15625, so y is 10 + 1.5625.
    const SampleCase cases[] = {
        {AnimationInterpolation::Linear, false, -1.0f, 0, 10},  // before the first key: held
        {AnimationInterpolation::Linear, false, 0.25f, 25, 12.5f},
        {AnimationInterpolation::Linear, false, 1.0f, 200, 30}, // two keys at one time: a jump to the later
        {AnimationInterpolation::Linear, false, 2.0f, 100, 30},
        {AnimationInterpolation::Linear, false, 9.0f, 0, 30},   // after the last key: held
        {AnimationInterpolation::Step, false, 0.75f, 0, 10},
        {AnimationInterpolation::Step, false, 2.9f, 200, 30},
        {AnimationInterpolation::Smooth, false, 0.25f, 15.625f, 11.5625f}, // 3w^2 - 2w^3 at w = 0.25
        {AnimationInterpolation::Smooth, false, 0.5f, 50, 15},
        {AnimationInterpolation::Linear, true, 0.75f, 0, 10},   // discrete properties always step
    };
    for (const SampleCase& c : cases) {
        auto value = Track(c.mode).Sample(c.time, c.discrete);
        EXPECT_FLOAT_EQ(value[0], c.x) << "t=" << c.time << " mode=" << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(value[1], c.y) << "t=" << c.time << " mode=" << static_cast<int>(c.mode);
    }
}

namespace {

AnimationClip CueClip(bool loop) {
    AnimationClip clip;
    clip.length = 1.0f;
    clip.loop = loop;
    clip.cues = {{0.0f, "start"}, {0.5f, "middle"}, {1.0f, "end"}};
    return clip;
}

// The times are play times that keep growing over the loops, not times within the clip.
std::vector<std::string> Reached(const AnimationClip& clip, double from, double to, bool includeFrom) {
    std::vector<AnimationClip::ReachedCue> reached;
    clip.CollectCues(from, to, includeFrom, reached);
    std::vector<std::string> names;
    for (auto& r : reached) names.push_back(r.cue->function);
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(AnimationClipTest, CuesAreReachedOnceInTheHalfOpenInterval) {
    AnimationClip once = CueClip(false);
    // The start is left out and the end counts, so steps that join, such as 0 to 0.5 and 0.5 to
    // 0.75, report the cue at 0.5 once. A cue at the very start needs includeFrom.
    EXPECT_EQ(Reached(once, 0.0, 0.5, false), (Names {"middle"}));
    EXPECT_EQ(Reached(once, 0.0, 0.5, true), (Names {"start", "middle"}));
    EXPECT_EQ(Reached(once, 0.5, 0.75, false), Names {});
    EXPECT_EQ(Reached(once, 0.75, 5.0, false), (Names {"end"}));
    EXPECT_EQ(Reached(once, 1.0, 5.0, false), Names {}); // a clip that does not loop never repeats

    AnimationClip loop = CueClip(true);
    EXPECT_EQ(Reached(loop, 0.75, 1.25, false), (Names {"start", "end"})); // 1.0 is both the end and the next start
    EXPECT_EQ(Reached(loop, 2.6, 3.4, false), (Names {"start", "end"}));
    EXPECT_EQ(Reached(loop, 0.1, 7.9, false), (Names {"start", "middle", "end"})); // once each, however many loops
    // An interval of no length still reports a cue lying exactly on it when the start is included:
    // 2.5 is 0.5 into the third loop.
    EXPECT_EQ(Reached(loop, 2.5, 2.5, true), (Names {"middle"}));
}

TEST(AnimationClipTest, ClipTimeWrapsWhenLoopingAndHoldsOtherwise) {
    AnimationClip once = CueClip(false);
    AnimationClip loop = CueClip(true);
    EXPECT_FLOAT_EQ(once.ClipTime(0.25), 0.25f);
    // Past its end the clip holds at its length of 1, while the looping one at 3.25 stands 0.25
    // into its fourth loop.
    EXPECT_FLOAT_EQ(once.ClipTime(3.5), 1.0f);
    EXPECT_FLOAT_EQ(loop.ClipTime(3.25), 0.25f);
    EXPECT_FLOAT_EQ(loop.ClipTime(-1.0), 0.0f);
}
