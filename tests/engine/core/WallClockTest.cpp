/*
 * Checks a clock that can follow the machine, run at an offset from it, or stand still at a fixed
 * value. The local and universal readings are taken from the same state, so the tests change that
 * state and compare either reading with one machine time taken at the start. Readings that follow
 * the machine are compared with a tolerance, fixed ones exactly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/WallClock.h"

using namespace std::chrono;
using engine::WallClock;

namespace {

struct WallClockTest : ::testing::Test {
    // Offset and fixed value belong to the class, not to an object, and would carry over into the
    // next test.
    void TearDown() override { WallClock::Reset(); }
};

// Within a few seconds of the machine's own reading (the test may straddle a second).
void ExpectNear(local_seconds actual, local_seconds expected) {
    EXPECT_LE(abs((actual - expected).count()), 5) << (actual - expected).count();
}

} // namespace

TEST_F(WallClockTest, ReadsTheMachinesLocalTimeMovedByTheOffsetOrTheFixedValue) {
    const local_seconds machine = WallClock::ToLocal(floor<seconds>(system_clock::now()));
    ExpectNear(WallClock::LocalNow(), machine);

    WallClock::SetOffset(hours{-30});
    ExpectNear(WallClock::LocalNow(), machine - hours{30});
    // Advance adds to the offset in force: -30 + 24 leaves -6 hours.
    WallClock::Advance(hours{24});
    ExpectNear(WallClock::LocalNow(), machine - hours{6});

    const local_seconds christmasEve = local_days{year{2026} / December / 24} + hours{23} + minutes{59};
    WallClock::SetFixed(christmasEve);
    EXPECT_EQ(WallClock::LocalNow(), christmasEve);
    // 23:59 plus two minutes crosses midnight to 00:01 on the 25th, so the date has to roll over
    // too.
    WallClock::Advance(minutes{2});
    EXPECT_EQ(WallClock::LocalNow(), christmasEve + minutes{2}) << "a fixed clock moves only when told";
    WallClock::Advance(-days{3});
    EXPECT_EQ(WallClock::LocalNow(), christmasEve + minutes{2} - days{3});

    WallClock::Reset();
    ExpectNear(WallClock::LocalNow(), machine);
}

TEST_F(WallClockTest, TheUniversalReadingMovesWithTheSameOffsetAndMatchesTheFixedLocalValue) {
    const sys_seconds machine = floor<seconds>(system_clock::now());
    // ExpectNear takes local time, and sys_seconds is a different type that does not convert to
    // it.
    auto near = [](sys_seconds actual, sys_seconds expected) {
        EXPECT_LE(abs((actual - expected).count()), 5) << (actual - expected).count();
    };
    near(WallClock::UniversalNow(), machine);
    WallClock::SetOffset(hours{3});
    near(WallClock::UniversalNow(), machine + hours{3});
    // SetOffset replaces the earlier offset: the result is 90 minutes behind the machine, not 3
    // hours less 90 minutes ahead.
    WallClock::SetOffset(-minutes{90});
    near(WallClock::UniversalNow(), machine - minutes{90});
    // Both readings describe the same moment, whatever the zone.
    EXPECT_LE(abs((WallClock::LocalNow() - WallClock::ToLocal(WallClock::UniversalNow())).count()), 1);

    const local_seconds noon = local_days{year{2026} / July / 1} + hours{12};
    WallClock::SetFixed(noon);
    // Converting back to local time keeps the expected value independent of the machine's time
    // zone.
    EXPECT_EQ(WallClock::ToLocal(WallClock::UniversalNow()), noon);
    WallClock::Advance(hours{5});
    EXPECT_EQ(WallClock::ToLocal(WallClock::UniversalNow()), noon + hours{5});
}
